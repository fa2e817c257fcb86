/*
 * Checks, on one loaded panel, a toggle that reports its state and a button that answers presses
 * outside given rectangles. Input goes through the simulated pointer, frames are advanced with
 * Step, and listeners record what they hear.
 */
#include "Engine/Buttons/UIComplementButton.h"
#include "Engine/Buttons/UiToggleButton.h"
#include "Engine/WidgetTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

class TogglesTest : public WidgetTest
{
protected:
    TogglesTest()
    {
        LoadPanel(R"(
Item {
    property Item sound: toggle
    property Item menu: panel
    width: 800; height: 400
    UiButton { id: toggle; sprite: "Art/Buttons/Green.svg" }
    Rectangle { id: panel; x: 400; width: 300; height: 300; color: "gold" }
})");
    }
};

TEST_F(TogglesTest, AToggleTellsItsNewStateBeforeItShowsItAndSettingItTellsNobody)
{
    auto& toggle = UiToggleButton::Attach(*_view, Item("sound"));
    toggle.OffImage = "Art/Buttons/Gray.svg";
    std::vector<std::string> heard;
    // The listener reads the sprite while it is being called, so each entry pairs the new state
    // with the picture still on show: "off" arrives with the green sprite, and gray follows
    // afterwards.
    toggle.OnToggle.Add([&](bool on) {
        heard.push_back(std::string(on ? "on " : "off ") + Item("sound").property("sprite").toString().toStdString());
    });
    Step();
    Click(Item("sound"));
    EXPECT_EQ(heard, std::vector<std::string>{"off Art/Buttons/Green.svg"});
    EXPECT_EQ(Item("sound").property("sprite").toString(), "Art/Buttons/Gray.svg");
    toggle.SetValue(true);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Item("sound").property("sprite").toString(), "Art/Buttons/Green.svg");
}

TEST_F(TogglesTest, APressHeldOutsideTheRectanglesIsReportedEveryFrame)
{
    auto& outside = _view->Add<UIComplementButton>(std::vector<QPointer<QQuickItem>>{&Item("menu")});
    int clicks = 0;
    outside.OnClick.Add([&] { ++clicks; });
    World().Pointer().Press(Centre(Item("menu")));
    Step(3);
    EXPECT_EQ(clicks, 0);
    World().Pointer().Release(Centre(Item("menu")));
    World().Pointer().Press({5, 5});
    // One press held for three frames gives three clicks, and the frame after the release adds
    // none.
    Step(3);
    EXPECT_EQ(clicks, 3);
    World().Pointer().Release({5, 5});
    Step();
    EXPECT_EQ(clicks, 3);
}

} // namespace
