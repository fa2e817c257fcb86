/*
 * Checks the schedule that turns three second counts into a passive, upcoming or active window,
 * and the popups of the same mode. The schedule counts down on the shared timer, sends a text per
 * tick and announces its state when a countdown starts or ends, moving to the next window by
 * itself. The popup tests catch the models instead of showing them and press the buttons by
 * calling their actions. Both fixtures first provide their own English texts, which the expected
 * strings come from.
 */
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/Service/Vured/VuredPopupService.h"
#include "Core/Service/Vured/VuredTimeManager.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

/// English texts of the schedule and the popups, under a language of their own.
class VuredTexts
{
public:
    // The text file is written before the localization is set to "en", and the result is provided
    // to the services as the localization they look up.
    VuredTexts()
    {
        std::filesystem::create_directories(_folder.Path() / "en");
        std::ofstream(_folder.Path() / "en" / "Vured.json")
            << R"({"vured_soon": "Soon", "maincard_timer_to_start_text": "Starts in",
                  "maincard_timer_to_end_text": "Ends in", "vured_error_2": "Not your level",
                  "chip_room_reject": "You need {0} chips", "buy_now": "Buy", "play_now": "Play"})";
        _localization = std::make_shared<Platform::Localization>(_folder.Path());
        _localization->SetCurrentLanguageCode("en");
        Platform::Provide<Platform::Localization>(_localization);
    }

private:
    // Declared before the localization, so the folder is destroyed after it.
    TemporaryFolder _folder;
    std::shared_ptr<Platform::Localization> _localization;
};

class VuredTimeManagerTest : public LoopTest
{
protected:
    VuredTimeManagerTest()
    {
        _schedule->OnVuredTick().AddForEventLifetime([this](const std::string& text) { Texts.push_back(text); });
        _schedule->OnVuredTickEnd().AddForEventLifetime([this](VuredState state) { Ends.push_back(state); });
        Step();
    }

    /// Runs whole seconds of the timer rhythm, one beat at a time, since a long stall makes up no beats.
    void Seconds(int count)
    {
        for (int second = 0; second < count; ++second)
            Advance(TimerManager::TickInterval);
    }

    // Members are built in this order, so the texts are in place before the schedule is made.
    VuredTexts _texts;
    std::shared_ptr<TimerManager> _timers = New<TimerManager>();
    std::shared_ptr<VuredTimeManager> _schedule = New<VuredTimeManager>(_timers);
    std::vector<std::string> Texts;
    std::vector<VuredState> Ends;
};

TEST_F(VuredTimeManagerTest, NoWindowIsPassiveWithoutEventOrCountdown)
{
    // The three numbers are the seconds to the end of the open window, the seconds to the next
    // start, and that next window's length counted from its start; -1 means none.
    _schedule->SetTimeData(-1, -1, -1);
    EXPECT_EQ(_schedule->State(), VuredState::Passive);
    EXPECT_EQ(_schedule->TimeLeft(), "Soon");
    EXPECT_TRUE(Ends.empty());
    EXPECT_FALSE(_timers->IsRunning(VuredTimeManager::TimerKey));
}

TEST_F(VuredTimeManagerTest, AnUpcomingWindowOpensThenCloses)
{
    _schedule->SetTimeData(-1, 90, 3690);
    EXPECT_EQ(_schedule->State(), VuredState::Upcoming);
    EXPECT_THAT(Ends, ElementsAre(VuredState::Upcoming));
    ASSERT_FALSE(Texts.empty());
    // The first text comes at once and shows zero, before any beat has been counted; one beat
    // later 90 - 1 = 89 seconds reads 01:29.
    EXPECT_EQ(Texts.front(), "Starts in: 00:00");
    Seconds(1);
    EXPECT_EQ(Texts.back(), "Starts in: 01:29");

    // A countdown ends one beat after it reaches zero, so 90 seconds need 91 beats: the one above
    // and these 90.
    Seconds(90);
    EXPECT_EQ(_schedule->State(), VuredState::Active);
    EXPECT_EQ(Texts.back(), "Ends in: 00:00");
    Seconds(1);
    // The closing time runs from the opening: 3690 - 1 = 3689 seconds, which is 1 hour, 1 minute
    // and 29 seconds.
    EXPECT_EQ(Texts.back(), "Ends in: 01:01:29");
    // One opening announces Active twice, so a listener must accept the same state again.
    EXPECT_THAT(Ends, ElementsAre(VuredState::Upcoming, VuredState::Active, VuredState::Active));
}

TEST_F(VuredTimeManagerTest, AnOpenWindowIsFollowedByTheUpcomingOneCountedFromItsStartThenNothing)
{
    _schedule->SetTimeData(6, 30, 66);
    EXPECT_EQ(_schedule->State(), VuredState::Active);
    // Each stage takes its seconds plus one beat: 7 for 6, 31 for 30, and 60 + 7 for the last 66.
    Seconds(7);
    EXPECT_EQ(_schedule->State(), VuredState::Upcoming);
    Seconds(31);
    EXPECT_EQ(_schedule->State(), VuredState::Active);
    Seconds(60);
    EXPECT_EQ(_schedule->State(), VuredState::Active);
    Seconds(7);
    EXPECT_EQ(_schedule->State(), VuredState::Passive);
    EXPECT_EQ(_schedule->TimeLeft(), "Soon");
    EXPECT_EQ(Ends.back(), VuredState::Passive);
}

TEST_F(VuredTimeManagerTest, DaysShowInTheCountdownAndANewScheduleReplacesTheOld)
{
    // 90062 seconds are one day (86400) and 3662 more, so after one beat 1 day, 1 hour, 1 minute
    // and 1 second remain.
    _schedule->SetTimeData(90'062, -1, -1);
    Seconds(1);
    EXPECT_EQ(Texts.back(), "Ends in: 01:01:01:01");

    _schedule->SetTimeData(-1, 5, 10);
    // Drops the announcement made by setting the new schedule, so anything that turns up later
    // could come from a countdown.
    Ends.clear();
    Seconds(3);
    EXPECT_EQ(_schedule->State(), VuredState::Upcoming) << "the replaced countdown does not finish";
    EXPECT_TRUE(Ends.empty());
}

TEST_F(VuredTimeManagerTest, ANegativeCountdownNeitherTicksNorEnds)
{
    // An end without a start still counts as upcoming, but a countdown of -1 is never run, so no
    // text follows and the state holds.
    _schedule->SetTimeData(-1, -1, 500);
    EXPECT_EQ(_schedule->State(), VuredState::Upcoming);
    const std::size_t texts = Texts.size();
    Seconds(5);
    EXPECT_EQ(Texts.size(), texts);
    EXPECT_EQ(_schedule->State(), VuredState::Upcoming);
}

TEST_F(VuredTimeManagerTest, ClearStopsTheCountdownAndKeepsTheState)
{
    _schedule->SetTimeData(10, -1, -1);
    _schedule->Clear();
    // Twelve beats would be enough to finish the countdown of ten, yet no end is announced and the
    // state stays Active.
    Seconds(12);
    EXPECT_EQ(_schedule->State(), VuredState::Active);
    EXPECT_THAT(Ends, ElementsAre(VuredState::Active));
}

// Keeps the models in the order they are created and ignores the second argument, so a test can
// press a button by running its ButtonAction.
class RecordingPopupManager final : public IBasicPopupManager
{
public:
    void CreateBasicPopup(std::shared_ptr<BasicPopupModel> model, bool) override { Popups.push_back(std::move(model)); }
    void Dispose() override {}

    std::vector<std::shared_ptr<BasicPopupModel>> Popups;
};

class VuredPopupServiceTest : public testing::Test
{
protected:
    VuredTexts _texts;
    std::shared_ptr<RecordingPopupManager> Popups = New<RecordingPopupManager>();
    std::shared_ptr<Testing::RecordingRequests> Requests = New<Testing::RecordingRequests>();
    // Declared ahead of the service, whose store callback writes into it.
    std::vector<VuredStoreEntry> StoreOpened;
    std::shared_ptr<VuredPopupService> Service = New<VuredPopupService>(
        Popups, Requests, [this](const VuredStoreEntry& entry) { StoreOpened.push_back(entry); });
};

TEST_F(VuredPopupServiceTest, EnterErrorsShowTheTextOfTheirCode)
{
    // The code becomes part of the text key: 2 picks "vured_error_2".
    Service->ShowEnterErrorPopup(2);
    ASSERT_EQ(Popups->Popups.size(), 1U);
    const BasicPopupModel& popup = *Popups->Popups[0];
    EXPECT_EQ(popup.Message, "Not your level");
    EXPECT_EQ(popup.Type, PopupType::Default);
    ASSERT_TRUE(popup.RightButton);
    EXPECT_EQ(popup.RightButton->Type, PopupButtonType::Close);
    EXPECT_FALSE(popup.LeftButton);
}

TEST_F(VuredPopupServiceTest, TheBuyButtonOpensTheStoreWithTheTableCostAsReason)
{
    Service->ShowOutOfChipsPopup(25'000);
    ASSERT_EQ(Popups->Popups.size(), 1U);
    const BasicPopupModel& popup = *Popups->Popups[0];
    // The message groups the digits, while the reason given to the store below keeps the plain
    // number, "risky:25000".
    EXPECT_EQ(popup.Message, "You need 25,000 chips");
    EXPECT_EQ(popup.Type, PopupType::Vured);
    EXPECT_TRUE(popup.CanShowBackground);
    ASSERT_TRUE(popup.RightButton);
    EXPECT_EQ(popup.RightButton->ButtonText, "Buy");
    popup.RightButton->ButtonAction();
    ASSERT_EQ(StoreOpened.size(), 1U);
    EXPECT_EQ(StoreOpened[0].Source, "not_enough");
    EXPECT_EQ(StoreOpened[0].NotEnoughReason, "risky:25000");

    // The store callback is optional; without it the popup still appears, only without a button
    // that could lead nowhere.
    const auto withoutStore = New<VuredPopupService>(Popups, Requests);
    withoutStore->ShowOutOfChipsPopup(100);
    EXPECT_FALSE(Popups->Popups.back()->RightButton) << "no store, no buy button";
}

TEST_F(VuredPopupServiceTest, TheEndOfTheWindowLeavesTheModeAndTooGoodRunsTheChosenAction)
{
    Service->ShowVuredEndInfoPopup();
    // The leave request is sent by the button, not by showing the popup.
    Popups->Popups.back()->RightButton->ButtonAction();
    EXPECT_THAT(Requests->Sent, ElementsAre("VuredLeave"));

    std::vector<std::string> ran;
    // The first action belongs to the right button and the second to the left.
    Service->ShowTooGoodPopup([&] { ran.push_back("play"); }, [&] { ran.push_back("closed"); });
    const BasicPopupModel& popup = *Popups->Popups.back();
    EXPECT_EQ(popup.RightButton->ButtonText, "Play");
    popup.RightButton->ButtonAction();
    popup.LeftButton->ButtonAction();
    EXPECT_THAT(ran, ElementsAre("play", "closed"));
}

} // namespace
