#include "HandlerTest.h"

#include "Core/Model/Vured/VuredModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/Vured/IVuredPopupService.h"
#include "Core/Service/Vured/IVuredTimeManager.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>
#include <limits>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

// Popups are compared by these words in the order shown. Callbacks handed to a popup are dropped,
// so no choice of the user is played through.
class RecordingVuredPopups final : public IVuredPopupService
{
public:
    void ShowEnterErrorPopup(int errorCode) override { Shown.push_back(Format("enter {0}", errorCode)); }
    void ShowClosedTablePopup() override { Shown.push_back("closed"); }
    void ShowVuredEndInfoPopup() override { Shown.push_back("end"); }
    void ShowOutOfChipsPopup(std::int64_t) override { Shown.push_back("chips"); }
    void ShowTooGoodPopup(std::function<void()>, std::function<void()>) override { Shown.push_back("too good"); }
    void ShowGenericErrorPopup() override { Shown.push_back("generic"); }
    void SetContext(Handle<IContext>) override {}

    std::vector<std::string> Shown;
};

// Keeps the times as one text per call, in the order current end, upcoming start, upcoming end.
class RecordingSchedule final : public IVuredTimeManager
{
public:
    VuredState State() const override { return VuredState::Passive; }
    const std::string& TimeLeft() const override { return _text; }
    void SetTimeData(std::int64_t currentEnd, std::int64_t upComingStart, std::int64_t upComingEnd) override
    {
        Calls.push_back(Format("{0} {1} {2}", currentEnd, upComingStart, upComingEnd));
    }
    Event<const std::string&>& OnVuredTick() override { return _tick; }
    Event<VuredState>& OnVuredTickEnd() override { return _tickEnd; }

    std::vector<std::string> Calls;

private:
    std::string _text;
    Event<const std::string&> _tick;
    Event<VuredState> _tickEnd;
};

// Shares the base fixture's Prefs and Game with the model and the tile helper.
class VuredCommandsTest : public HandlerTest
{
protected:
    VuredCommandsTest()
    {
        Services->Add<VuredModel>(Vured);
        Services->Add<VuredTileHelper>(VuredTiles);
        Services->Add<IVuredPopupService>(VuredPopups);
        Services->Add<IVuredTimeManager>(Schedule);
    }

    std::shared_ptr<VuredModel> Vured = New<VuredModel>(Prefs);
    std::shared_ptr<VuredTileHelper> VuredTiles = New<VuredTileHelper>(Game);
    std::shared_ptr<RecordingVuredPopups> VuredPopups = New<RecordingVuredPopups>();
    std::shared_ptr<RecordingSchedule> Schedule = New<RecordingSchedule>();
};

TEST_F(VuredCommandsTest, PlayNowAndCancelSwitchMatchmakingAndShowTheirRefusals)
{
    struct Case
    {
        int Command;
        int Code;
        bool Matchmaking;
        std::vector<std::string> Shown;
    };
    // A refused start ends matchmaking, while a cancel ends it whatever the code. Code 3 shows
    // "closed" for a start but nothing for a cancel, and an unlisted code such as 7 is silent.
    const std::vector<Case> cases = {
        {MessageId::VuredPlayNow, 0, true, {}},
        {MessageId::VuredPlayNow, 1, false, {"generic"}},
        {MessageId::VuredPlayNow, 2, false, {"end"}},
        {MessageId::VuredPlayNow, 3, false, {"closed"}},
        {MessageId::VuredPlayNow, 4, false, {"generic"}},
        {MessageId::VuredPlayNow, 7, false, {}},
        {MessageId::VuredCancelPlayNow, 0, false, {}},
        {MessageId::VuredCancelPlayNow, 1, false, {"generic"}},
        {MessageId::VuredCancelPlayNow, 2, false, {"end"}},
        {MessageId::VuredCancelPlayNow, 3, false, {}},
    };
    for (const Case& c : cases) {
        // Starts from the opposite value, so a handler that never writes the flag fails the case.
        Vured->IsMatchmaking.SetValue(!c.Matchmaking);
        // The list is shared by all cases and would otherwise still hold the last one's popup.
        VuredPopups->Shown.clear();
        ASSERT_TRUE(Receive(Format(R"({{"command":{0},"resultCode":{1}}})", c.Command, c.Code)));
        // Command and code are added to the message because every case fails on the same line.
        EXPECT_EQ(Vured->IsMatchmaking.Value(), c.Matchmaking) << c.Command << " code " << c.Code;
        EXPECT_EQ(VuredPopups->Shown, c.Shown) << c.Command << " code " << c.Code;
    }
}

TEST_F(VuredCommandsTest, EnteringTakesThePeriodsTablesOrShowsWhyNot)
{
    // The table in the refused reply must not open the period.
    Receive(MessageText(MessageId::VuredEnter, R"({"resultCode":2,"tableDataList":[{"id":1,"bet":100}]})"));
    EXPECT_THAT(VuredPopups->Shown, ElementsAre("enter 2"));
    EXPECT_FALSE(Vured->IsActive);

    // Accepted, but without tables there is nothing to enter: the commission of 15 is not taken
    // over and no click is counted.
    Receive(MessageText(MessageId::VuredEnter, R"({"commission":15,"id":4,"tableDataList":[]})"));
    EXPECT_FALSE(Vured->IsActive);
    EXPECT_EQ(Vured->Commission(), VuredModel::DefaultCommission);
    EXPECT_TRUE(Tracking->Counters.empty());

    // The second table has a bet beyond the range of a 32-bit integer and no maxEntry.
    Receive(
        MessageText(MessageId::VuredEnter,
                    R"({"commission":15,"id":4,"tableDataList":[)"
                    R"({"id":7,"bet":100,"minEntry":1000,"maxEntry":5000},{"id":8,"bet":5000000000,"minEntry":1}]})"));
    EXPECT_TRUE(Vured->IsActive);
    EXPECT_EQ(Vured->Id, "4");
    EXPECT_EQ(Vured->Commission(), 15);
    ASSERT_TRUE(Vured->VuredTables);
    // The model's fields run id, bet, highest entry, lowest entry, so 5000 stands before 1000. The
    // missing maxEntry becomes 0.
    EXPECT_THAT(*Vured->VuredTables,
                ElementsAre(VuredTableModel{7, 100, 5000, 1000}, VuredTableModel{8, 5'000'000'000, 0, 1}));
    EXPECT_THAT(Tracking->Counters, ElementsAre("risky"));

    // Leaving drops the tables as well, not just the active flag.
    Receive(MessageText(MessageId::VuredLeave));
    EXPECT_FALSE(Vured->IsActive);
    EXPECT_FALSE(Vured->VuredTables);
}

class VuredGameEndTest : public VuredCommandsTest
{
protected:
    VuredGameEndTest()
    {
        SitAtTable(4);
        // Seat 1 is the bot with id -1. Its 1000 chips are fewer than the 1500 it loses below.
        Game->GetPlayers()[1]->Chips = 1'000;
        Game->GetPlayers()[1]->IsGoingDouble = true;
        Game->IsGameActive = true;
    }
};

TEST_F(VuredGameEndTest, SeatsTakeTheirChipChangeHeldAtZeroAndTheMultipliersAddUp)
{
    // Player -2 has no experience and chip changes come for two of the four seats, so the handler
    // has to cope with gaps.
    ASSERT_TRUE(Receive(MessageText(
        MessageId::VuredGameEnd,
        R"({"winnerUid":-1,"lastThrown":33,"winnerHand":[[1,2,3]],"thrownMultiplier":2,)"
        R"("tableMultiplier":5,"winnerHandMultiplier":3,"resultDataList":[{"uid":-1,"chipChange":-1500},)"
        R"({"uid":1001,"chipChange":2500}],"players":[{"uid":1001,"experience":{"level":3,"totalExp":70,"exp":4}},)"
        R"({"uid":-2}]})")));
    const TablePlayerPtr bot = Game->GetPlayers()[1];
    // 1000 - 1500 would be -500 and is held at 0, while ChipChange keeps the full loss.
    EXPECT_EQ(bot->Chips, 0);
    EXPECT_EQ(bot->ChipChange, -1'500);
    EXPECT_EQ(Game->GetPlayers()[0]->Chips, 7'500);
    // The account takes the seat's new total of 7500. It does not add the 2500 to its own 10000.
    EXPECT_EQ(User->Chips(), 7'500);
    // The gain is the new total of 70 less the seat's earlier 40; the exp of 4 in the message is
    // not the gain.
    EXPECT_EQ(Game->GetPlayers()[0]->GainedExperienceAmount, 30);
    EXPECT_EQ(Game->GetPlayers()[0]->Level, 3);
    ASSERT_EQ(Level->Updates.size(), 1U);
    EXPECT_EQ(Level->Updates[0].TotalExp, 70);

    // 2 + 5 + 3 = 10: the three multipliers are added, not multiplied. Multiplier keeps the
    // table's 5 alone.
    EXPECT_EQ(Game->TotalMultiplier, 10);
    EXPECT_EQ(Game->Multiplier, 5);
    EXPECT_FALSE(Game->IsGameActive);
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Ending);
    // Ends the test before the lines below dereference the winner data.
    ASSERT_TRUE(Game->LastWinnerData);
    EXPECT_EQ(Game->LastWinnerData->Winner, bot);
    EXPECT_TRUE(Game->LastWinnerData->IsFinishedWithTarvo);
    // The message has no field for a double; the fixture marked this seat as going double.
    EXPECT_TRUE(Game->LastWinnerData->IsDouble);
    EXPECT_EQ(Game->LastWinnerData->LastThrownTile, 33);
    EXPECT_EQ(Services->Get<ISessionService>()->LastPlayedMode(), ActiveGameModel::GameMode::Vured);
}

TEST_F(VuredGameEndTest, WithoutAWinnerTheHandEndsWithoutWinnerDataAndARefusalChangesNothing)
{
    // Refused, so the 100 chips are not taken and the hand goes on.
    Receive(
        MessageText(MessageId::VuredGameEnd, R"({"resultCode":3,"resultDataList":[{"uid":1001,"chipChange":-100}]})"));
    EXPECT_TRUE(Game->IsGameActive);
    EXPECT_EQ(User->Chips(), 10'000);

    int ended = 0;
    Game->OnGameEnd.Add([&] { ++ended; });
    // With no winnerUid the end is still announced and the table's multiplier is stored, but there
    // is no winner to describe.
    Receive(MessageText(MessageId::VuredGameEnd, R"({"tableMultiplier":4})"));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Game->LastWinnerData);
    EXPECT_EQ(Game->Multiplier, 4);

    // Multipliers beyond any table's add up to the largest one rather than wrap around.
    Receive(MessageText(MessageId::VuredGameEnd,
                        R"({"tableMultiplier":2147483647,"winnerHandMultiplier":2147483647,"thrownMultiplier":2})"));
    // The sum is 2147483647 + 2147483647 + 2 = 4294967296, which would wrap to 0 in 32 bits.
    EXPECT_EQ(Game->TotalMultiplier, std::numeric_limits<int>::max());
}

TEST_F(VuredCommandsTest, TheSignInFillsTheScheduleTheTablesAndTheCurrentTable)
{
    constexpr std::string_view account = R"("status":{"chips":1},"experience":{"level":1},"durationState":{})";
    // The period's id and the table's id are separate fields: 5 becomes the model's Id, and 8
    // picks the current table from the list.
    Receive(
        MessageText(MessageId::Authenticate,
                    Format(R"({{{0},"zadevi_current_end":-1,"zadevi_upcoming_start":90,)"
                           R"("zadevi_upcoming_end":3690,"commission":12,"vured_table_id":8,"vured_time_period_id":5,)"
                           R"("gosterge":7,"tableDataList":[{{"id":7,"bet":100}},{{"id":8,"bet":500}}]}})",
                           account)));
    // The -1 is passed on as it came; the handler does not turn it into another value.
    EXPECT_THAT(Schedule->Calls, ElementsAre("-1 90 3690"));
    EXPECT_EQ(Vured->Commission(), 12);
    EXPECT_EQ(Vured->Id, "5");
    EXPECT_EQ(Vured->CurrentTable.Id, 8);
    EXPECT_TRUE(Vured->IsActive);
    // Checked first because the next line dereferences the tile.
    ASSERT_NE(VuredTiles->VuredTile(), nullptr);
    // The message names tile 7, and the helper must hold the one that follows it.
    EXPECT_EQ(VuredTiles->VuredTile()->Id(), Tile::Successor(7));
}

} // namespace
} // namespace Quadrel::Core::Testing
