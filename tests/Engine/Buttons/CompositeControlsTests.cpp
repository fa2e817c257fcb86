/*
 * Loads one QML panel with a switch, two tabs with their pages and a value picker, and attaches
 * the engine's controls to its items. Each test attaches only the controls it needs, drives them
 * by clicks or calls, and reads back both the control's state and the QML properties. Some state
 * is ready only after a Step, such as the switch's measured positions and the section that the
 * tabs open at the start.
 */
#include "Engine/Buttons/UiSwitchButton.h"
#include "Engine/Buttons/UiTabButton.h"
#include "Engine/UI/TabView.h"
#include "Engine/UI/TwoButtonField.h"
#include "Engine/WidgetTest.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

class CompositeControlsTest : public WidgetTest
{
protected:
    CompositeControlsTest()
    {
        // The tests look items up by the property names of the root, so a name declared here has
        // to match the one passed to Item.
        LoadPanel(R"(
Item {
    property Item toggle: sw
    property Item firstTab: tab0
    property Item secondTab: tab1
    property Item firstPage: page0
    property Item secondPage: page1
    property Item leftArrowButton: leftArrow
    property Item rightArrowButton: rightArrow
    property Item value: label
    width: 1000; height: 600
    Switch { id: sw; x: 40; y: 40 }
    Row {
        x: 40; y: 160; spacing: 20
        UiButton { id: tab0; text: "Chips" }
        UiButton { id: tab1; text: "Tickets" }
    }
    Item { id: page0 }
    Item { id: page1 }
    Row {
        x: 40; y: 400; spacing: 20
        UiButton { id: leftArrow; text: "<" }
        Label { id: label; width: 200 }
        UiButton { id: rightArrow; text: ">" }
    }
})");
    }
};

TEST_F(CompositeControlsTest, ASwitchWritesItsMarksInTheCurrentLanguageAndFollowsAChange)
{
    // No language is chosen at first, so the first marks expected below are in Turkish, the one
    // Localization starts with.
    const auto localization = std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts");
    Provide<Localization>(localization);
    UiSwitchButton::Attach(*_view, Item("toggle"));
    // Reads the text anew on each call, so that the same helper sees the marks after every change
    // of language.
    const auto mark = [&](const char* part) {
        return qvariant_cast<QQuickItem*>(Item("toggle").property(part))->property("text").toString().toStdString();
    };
    EXPECT_EQ(mark("switchOnImage"), "AÇIK");
    EXPECT_EQ(mark("switchOffImage"), "KAPALI");
    localization->SetCurrentLanguageCode("en");
    EXPECT_EQ(mark("switchOnImage"), "ON");
    EXPECT_EQ(mark("switchOffImage"), "OFF");

    // The mark reads OFF when the view is hidden, so a switch that missed the change would still
    // show the English word afterwards.
    _view->SetActive(false);
    localization->SetCurrentLanguageCode("tr");
    _view->SetActive(true);
    EXPECT_EQ(mark("switchOffImage"), "KAPALI") << "a change while hidden shows once the switch is back";
    EXPECT_TRUE(localization->MissingTerms().empty());
}

TEST_F(CompositeControlsTest, ASwitchSetBeforeItsMeasurementMovesOnceMeasuredAlsoAfterBeingSwitchedOff)
{
    auto& toggle = UiSwitchButton::Attach(*_view, Item("toggle"));
    std::vector<bool> heard;
    int ons = 0;
    toggle.ValueChanged([&](bool on) { heard.push_back(on); });
    toggle.OnSwitchOnEvent.AddForEventLifetime([&] { ++ons; });
    _view->SetActive(false); // before the end of its first frame
    // The second argument asks for the callback, which is where the single entry in heard comes
    // from.
    toggle.SetToggle(true, true);
    Step();
    _view->SetActive(true);
    EXPECT_TRUE(toggle.IsOn());
    // The value is taken at once, but the Step made while the view was inactive measured nothing.
    // The knob can move only after the next one.
    EXPECT_FALSE(toggle.IsMeasured());
    Step();
    ASSERT_TRUE(toggle.IsMeasured());
    EXPECT_EQ(toggle.IndicatorOffX(), -41);
    EXPECT_EQ(toggle.IndicatorOnX(), 41);
    EXPECT_EQ(heard, std::vector{true});
    AdvanceSeconds(0.3);
    // The event for switching on is counted after the knob has had 0.3 seconds to arrive, while
    // ValueChanged was already heard before that time passed.
    EXPECT_EQ(ons, 1);
    QQuickItem& knob = *qvariant_cast<QQuickItem*>(Item("toggle").property("toggleIndicator"));
    // The measured offsets count from the middle and the knob's own x from the left edge, 45
    // apart: 41 + 45 = 86 when on, -41 + 45 = 4 when off.
    EXPECT_EQ(knob.x(), 86);

    toggle.SetToggleImmediate(false, false);
    EXPECT_EQ(knob.x(), 4);
    EXPECT_EQ(heard, std::vector{true}) << "no callback without notify";
    Click(Item("toggle"));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(heard, (std::vector{true, true}));
    AdvanceSeconds(0.3);
    if (const char* folder = std::getenv("QUADREL_SHOTS"))
        _window->Grab().save(QString(folder) + "/switch-and-tabs.png");
}

TEST_F(CompositeControlsTest, TabsOpenOneSectionAtATimeAndTheOpenTabCannotBeClicked)
{
    auto& first = UiTabButton::Attach(*_view, Item("firstTab"));
    auto& second = UiTabButton::Attach(*_view, Item("secondTab"));
    first.ActiveSprite = second.ActiveSprite = "Art/Buttons/Green.svg";
    first.InactiveSprite = second.InactiveSprite = "Art/Buttons/Gray.svg";
    // The last argument is the section open at the start, so the second tab begins as the open one
    // and the first page begins hidden.
    auto& tabs = _view->Add<TabView>(
        std::vector<TabSection>{{0, "chips", &Item("firstPage"), &first}, {1, "tickets", &Item("secondPage"), &second}},
        1);
    std::vector<std::string> opened;
    tabs.OnSectionOpened.AddForEventLifetime([&](int, const std::string& name) { opened.push_back(name); });
    Step();
    EXPECT_EQ(tabs.OpenSection(), 1);
    EXPECT_TRUE(opened.empty()) << "the start opens its section quietly";
    EXPECT_FALSE(Item("firstPage").isVisible());
    EXPECT_FALSE(second.IsInteractable());

    // The open tab is clicked first and must report nothing, so "chips" is the only name in opened
    // after both clicks.
    Click(Item("secondTab"));
    Click(Item("firstTab"));
    EXPECT_EQ(opened, std::vector<std::string>{"chips"});
    EXPECT_TRUE(Item("firstPage").isVisible());
    EXPECT_TRUE(second.IsInteractable());
    EXPECT_EQ(Item("firstTab").property("sprite").toString(), "Art/Buttons/Green.svg");

    // Disabled from outside, not by being open: selecting the tab afterwards must neither mark it
    // as selected nor make it usable.
    second.SetInteractable(false, true);
    second.SetSelected(true);
    EXPECT_FALSE(second.IsSelected()) << "a disabled tab only stays unusable";
    EXPECT_FALSE(second.IsInteractable());
}

TEST_F(CompositeControlsTest, AValuePickerOffersAnArrowOnlyWhereThereIsAValueBeyondIt)
{
    auto& left = UiButton::Attach(*_view, Item("leftArrowButton"));
    auto& right = UiButton::Attach(*_view, Item("rightArrowButton"));
    auto& picker = _view->Add<TwoButtonField>(&Item("value"), nullptr, left, right);
    // The values are plain words and not keys of the localized texts, so they go to the label as
    // they are.
    picker.Localize = false;
    std::vector<int> selected;
    picker.OnSelected.AddForEventLifetime([&](int index) { selected.push_back(index); });
    EXPECT_TRUE(left.IsInteractable()) << "an empty list draws nothing";

    // A single value has no neighbour on either side, so both arrows are switched off.
    picker.SetValues({{"Easy", ""}});
    EXPECT_FALSE(left.IsInteractable());
    EXPECT_FALSE(right.IsInteractable());

    picker.SetValues({{"Easy", ""}, {"Normal", ""}, {"Hard", ""}});
    Step();
    Click(Item("rightArrowButton"));
    Click(Item("rightArrowButton"));
    // The second click reached index 2, the last value, and switched this arrow off. The third
    // click therefore reports nothing, and selected holds 1 and 2.
    Click(Item("rightArrowButton"));
    EXPECT_EQ(selected, (std::vector{1, 2}));
    EXPECT_EQ(Item("value").property("text").toString(), "Hard");
    EXPECT_TRUE(left.IsInteractable());
    EXPECT_FALSE(right.IsInteractable());
    // Setting the index from code moves the value and updates the arrows, but does not raise
    // OnSelected.
    picker.SetIndex(0);
    EXPECT_EQ(selected, (std::vector{1, 2}));
    EXPECT_FALSE(left.IsInteractable());
}

} // namespace
