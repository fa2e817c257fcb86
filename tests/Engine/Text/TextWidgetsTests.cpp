/*
 * Runs the components for number fields, links, blinking labels and countdowns, and checks what is
 * shown and what the events report. Tests move time on with Step and AdvanceSeconds, and the
 * countdown is read a little past a whole second, such as 3.05 s for three ticks, so that the
 * frame which crosses it has run. A second fixture provides an application whose pause notices a
 * countdown must take into account.
 */
#include "Engine/Text/BlinkText.h"
#include "Engine/Text/InputFieldFormatter.h"
#include "Engine/Text/RichTextLinkOpener.h"
#include "Engine/Text/TimerComponent.h"
#include "Engine/WidgetTest.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

// The amount and notice properties on the root hand the field and the label to Item, which finds
// them by name.
class TextWidgetsTest : public WidgetTest
{
protected:
    TextWidgetsTest()
    {
        LoadPanel(R"(
Item {
    property Item amount: field
    property Item notice: label
    width: 600; height: 200
    TextInput { id: field; width: 400; height: 60; font.pixelSize: 40 }
    Label { id: label; y: 100; text: "Tap to continue" }
})");
    }

    QString Text() { return Item("amount").property("text").toString(); }
};

TEST_F(TextWidgetsTest, ANumberFieldGroupsTheDigitsAndKeepsItsLimitsAtTheEndOfAnEdit)
{
    auto& formatter = _view->Add<InputFieldFormatter>(Item("amount"));
    std::vector<std::int64_t> heard;
    formatter.OnNumberChanged.Add([&](std::int64_t value) { heard.push_back(value); });

    Item("amount").setProperty("text", "1234567");
    EXPECT_EQ(Text(), "1,234,567");
    Step();
    // The cursor belongs after the last digit, and 1,234,567 is 9 characters long with its commas.
    EXPECT_EQ(Item("amount").property("cursorPosition").toInt(), 9);

    Item("amount").setProperty("text", "99999999999999999999"); // beyond 64 bits
    EXPECT_EQ(Text(), "999,999,999");

    formatter.OnEndEdit("50");
    formatter.OnEndEdit("");
    // The grouping commas are accepted in the input, and the value is cut to nine nines.
    formatter.OnEndEdit("2,000,000,000");
    EXPECT_EQ(heard, (std::vector<std::int64_t>{99, 99, 999999999}));
    EXPECT_EQ(Text(), "999,999,999");
}

TEST_F(TextWidgetsTest, OnlyWebAndMailLinksAreOpened)
{
    for (const auto& [link, openable] : {std::pair{"https://quadrel.example/help", true},
                                         {"http://quadrel.example", true},
                                         {"mailto:help@quadrel.example", true},
                                         {"file:///etc/passwd", false},
                                         {"javascript:alert(1)", false},
                                         {"intent://scan/#Intent;end", false},
                                         {"help", false}})
        EXPECT_EQ(RichTextLinkOpener::IsOpenable(link), openable) << link;
}

TEST_F(TextWidgetsTest, ABlinkingLabelShowsFullyForTheMiddleThirdOfEachCycle)
{
    _view->Add<BlinkText>(Item("notice"), 1.5);
    const auto opacity = [&] { return Item("notice").opacity(); };
    EXPECT_EQ(opacity(), 0);
    // With a cycle of 1.5 s the middle third runs from 0.5 to 1.0 s; the checks fall at 0.6, 0.95,
    // 1.51 and 2.11 s.
    AdvanceSeconds(0.6);
    EXPECT_NEAR(opacity(), 1, 1e-6);
    AdvanceSeconds(0.35);
    EXPECT_NEAR(opacity(), 1, 1e-6);
    AdvanceSeconds(0.56);
    EXPECT_NEAR(opacity(), 0, 0.05);
    AdvanceSeconds(0.6);
    EXPECT_NEAR(opacity(), 1, 1e-6) << "the next cycle";
    _view->SetActive(false);
    EXPECT_EQ(opacity(), 0);
}

TEST_F(TextWidgetsTest, ACountdownTicksEachIntervalAndThenEnds)
{
    auto& timer = _view->Add<TimerComponent>();
    std::vector<std::string> heard;
    timer.OnTick.Add([&](int remaining, int) { heard.push_back(std::to_string(remaining)); });
    timer.OnComplete.Add([&] { heard.push_back("done"); });
    // Zero seconds end at once, with no tick before.
    timer.StartTimer(0);
    EXPECT_EQ(heard, std::vector<std::string>{"done"});
    heard.clear();
    timer.StartTimer(3);
    AdvanceSeconds(3.05);
    // The first tick comes a second after the start, so 3 itself is not reported, and 0 comes
    // before the end.
    EXPECT_EQ(heard, (std::vector<std::string>{"2", "1", "0", "done"}));

    heard.clear();
    timer.StartTimer(5);
    AdvanceSeconds(1.05);
    timer.Pause();
    AdvanceSeconds(3);
    EXPECT_EQ(heard, std::vector<std::string>{"4"});
    EXPECT_EQ(timer.RemainingTime(), 4);
}

/// A countdown in a scene that hears the app go away and come back.
class AwayTest : public WidgetTest
{
protected:
    AwayTest() { Platform::Provide<Platform::Application>(application); }

    // Must stay above `application`, whose initialiser reads the folder's path: members are built
    // in the order they are declared.
    TemporaryFolder _data;
    std::shared_ptr<Platform::Application> application =
        std::make_shared<Platform::Application>(_data.Path(), _data.Path());
    std::shared_ptr<Platform::Node> _node = Platform::Node::Create("countdown");
};

TEST_F(AwayTest, TimeAwayFromTheAppIsTakenOffACountdownOnceWhetherOrNotFramesRanMeanwhile)
{
    auto& timer = _node->Add<TimerComponent>();
    Step();
    timer.StartTimer(30);
    AdvanceSeconds(1.05);
    ASSERT_EQ(timer.RemainingTime(), 29);
    // Minimised: the desktop window still runs frames for 21.7 s.
    application->NotifyPause(true);
    AdvanceSeconds(21.7);
    application->NotifyPause(false);
    // 29 less 21.7 s leaves 7.3, read as 7; taking off both the frames and the time away would
    // leave nothing.
    EXPECT_EQ(timer.RemainingTime(), 7);
    AdvanceSeconds(2.05);
    EXPECT_EQ(timer.RemainingTime(), 5) << "the countdown goes on after the return";

    // A countdown that was stopped before the app went away stays stopped.
    timer.Pause();
    application->NotifyPause(true);
    AdvanceSeconds(3);
    application->NotifyPause(false);
    AdvanceSeconds(2);
    // The 3 s away still come off, 5 to 2, but the 2 s after the return do not, since the
    // countdown is not running.
    EXPECT_EQ(timer.RemainingTime(), 2);
}

} // namespace
