/*
 * Checks that a user's click on a toggle notifies listeners before the sprite changes, while
 * setting the value from code changes the sprite silently.
 */
#include "Engine/Buttons/TogglesTest.h"
#include "Engine/Buttons/UiToggleButton.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(TogglesTest, AToggleTellsItsNewStateBeforeItShowsItAndSettingItTellsNobody)
{
    auto& toggle = UiToggleButton::Attach(*_view, Item("sound"));
    toggle.OffImage = "Art/Buttons/Gray.svg";
    std::vector<std::string> heard;
    toggle.OnToggle.AddForEventLifetime([&](bool on) {
        heard.push_back(std::string(on ? "on " : "off ") + Item("sound").property("sprite").toString().toStdString());
    });
    Step();
    Click(Item("sound"));
    EXPECT_EQ(heard, std::vector<std::string>{"off Art/Buttons/Green.svg"});
    EXPECT_EQ(Item("sound").property("sprite").toString(), "Art/Buttons/Gray.svg");
    // The sprite turns green again although the list still holds one entry, so code can restore a
    // state without setting off its listeners.
    toggle.SetValue(true);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Item("sound").property("sprite").toString(), "Art/Buttons/Green.svg");
}

} // namespace
