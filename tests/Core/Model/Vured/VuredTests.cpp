/*
 * Checks the Vured lobby model, the helper that picks a table for a number of chips, and the
 * helper that marks wild tiles. The model keeps its commission in an injected preference store,
 * while tables and matchmaking state live in memory and can be cleared without touching it. The
 * table helper works on plain lists and needs no model. The tile helper needs an indicator first,
 * taken from the game or set directly; it then marks the tiles handed to it and remembers used
 * ones until it is reset.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Vured/VuredHelper.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

// The fields run id, bet, maximum entry, minimum entry. The maximum of 0 in the third table means
// no upper limit, which is why 500000 chips lead to it below.
std::vector<VuredTableModel> ThreeTables()
{
    return {{1, 100, 5000, 1000}, {2, 500, 20000, 5000}, {3, 2000, 0, 20000}};
}

} // namespace

TEST(VuredModelTest, CommissionOutlivesARunAndIgnoresZeroAndRepeats)
{
    auto prefs = std::make_shared<Testing::MemoryPrefs>();
    EXPECT_EQ(VuredModel(prefs).Commission(), VuredModel::DefaultCommission);
    {
        // The model dies at the end of this block, so the 25 read afterwards can only come from
        // the store.
        VuredModel model(prefs);
        model.SetCommission(25);
    }
    VuredModel restarted(prefs);
    EXPECT_EQ(restarted.Commission(), 25);
    restarted.SetCommission(0);
    EXPECT_EQ(restarted.Commission(), 25);
    // Changes the store behind the model's back. If the repeated 25 were written, it would replace
    // this 7.
    prefs->SetInt(VuredModel::CommissionKey, 7);
    restarted.SetCommission(25);
    EXPECT_EQ(prefs->GetInt(VuredModel::CommissionKey, 0), 7) << "an unchanged value is not written again";
}

TEST(VuredModelTest, LobbyStateAndMatchmakingClear)
{
    VuredModel model(std::make_shared<Testing::MemoryPrefs>());
    int raised = 0;
    model.OnLobbyStateChanged.AddForEventLifetime([&] { ++raised; });
    model.SetTablesData(ThreeTables());
    EXPECT_TRUE(model.IsActive);
    ASSERT_TRUE(model.VuredTables);
    EXPECT_EQ(model.VuredTables->size(), 3U);
    model.Reset();
    EXPECT_FALSE(model.IsActive);
    EXPECT_FALSE(model.VuredTables);
    // One event for setting the tables and one for Reset.
    EXPECT_EQ(raised, 2);

    std::vector<bool> heard;
    Runtime::Subscriptions scope;
    model.IsMatchmaking.Subscribe(scope, [&](bool value) { heard.push_back(value); });
    // The flag is already false, so clearing it notifies nobody. Subscribing did not report the
    // current value either, as the list is still empty.
    model.ContextClear();
    EXPECT_TRUE(heard.empty());
    model.IsMatchmaking.SetValue(true);
    model.ContextClear();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(VuredModelTest, ASignOutForgetsTheLobbyOfThePlayerButNotTheCommission)
{
    VuredModel model(std::make_shared<Testing::MemoryPrefs>());
    model.SetCommission(25);
    model.Id = "41";
    model.SetTablesData(ThreeTables());
    model.CurrentTable = ThreeTables()[1];
    model.ShouldStartMatchmaking = true;
    model.IsMatchmaking.SetValue(true);
    // Attached after the setup, so it counts only what Clear raises. Clear is silent, unlike Reset
    // in the test above.
    int raised = 0;
    model.OnLobbyStateChanged.AddForEventLifetime([&] { ++raised; });

    model.Clear();
    EXPECT_FALSE(model.IsActive) << "the menu of the next account does not open this lobby";
    EXPECT_FALSE(model.VuredTables);
    EXPECT_EQ(model.CurrentTable, VuredTableModel{});
    EXPECT_TRUE(model.Id.empty());
    EXPECT_FALSE(model.ShouldStartMatchmaking);
    EXPECT_FALSE(model.IsMatchmaking.Value());
    EXPECT_EQ(model.Commission(), 25);
    EXPECT_EQ(raised, 0);
}

TEST(VuredHelperTest, SuggestsTheHighestEligibleStakeElseTheFirst)
{
    const auto tables = ThreeTables();
    // Where several tables fit, the last one wins: 5000 chips reach the maximum of the first table
    // and the minimum of the second, giving index 1. With 20000 the second and third both fit,
    // giving 2. With 100 none fits and the index falls back to 0.
    const std::pair<std::int64_t, int> cases[] = {{5000, 1}, {500000, 2}, {100, 0}, {1000, 0}, {20000, 2}, {19999, 1}};
    for (const auto& [chips, index] : cases)
        EXPECT_EQ(VuredHelper::GetEligibleTableIndexForUser(tables, chips), index) << chips;
    // An empty list gives 0 as well, so a caller has to check the list before indexing with the
    // result.
    EXPECT_EQ(VuredHelper::GetEligibleTableIndexForUser({}, 5000), 0);

    // Both ends of the range from 1000 to 5000 are included.
    EXPECT_TRUE(VuredHelper::IsUserEligible(tables[0], 1000));
    EXPECT_TRUE(VuredHelper::IsUserEligible(tables[0], 5000));
    EXPECT_FALSE(VuredHelper::IsUserEligible(tables[0], 5001));
    EXPECT_FALSE(VuredHelper::IsUserEligible(tables[0], 999));
}

TEST(VuredHelperTest, ShowsEveryTableAndFindsById)
{
    const auto tables = ThreeTables();
    int count = -1;
    // One chip is below the minimum of each table, yet the whole list comes back: this call does
    // not filter by chips. The count starts at -1 to show that it is written.
    EXPECT_EQ(VuredHelper::GetEligibleTables(tables, 1, count), tables);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(VuredHelper::GetEligibleTables({}, 1, count).empty());
    EXPECT_EQ(count, 0);

    EXPECT_EQ(VuredHelper::GetTableById(tables, 2), tables[1]);
    EXPECT_FALSE(VuredHelper::GetTableById(tables, 9));
    EXPECT_EQ(tables[2].ToString(), "Id:3, Bet:2000, MinEntry:20000, MaxEntry:0");
}

TEST(VuredTileHelperTest, FollowsTheIndicatorToTheWildTile)
{
    auto game = std::make_shared<ActiveGameModel>();
    VuredTileHelper helper(game);
    // The wild tile is the next id within a run of 13. Id 5 leads to 6, while 12 and 64 end their
    // runs and wrap to the first ids, 0 and 52, instead of going on to 13 and 65.
    const std::pair<int, int> cases[] = {{12, 0}, {64, 52}, {5, 6}};
    for (const auto& [indicator, vured] : cases) {
        game->SetTrump(indicator);
        ASSERT_TRUE(helper.VuredTile());
        EXPECT_EQ(helper.VuredTile()->Id(), vured) << indicator;
    }
}

TEST(VuredTileHelperTest, MarksTilesOfTheWildNumberAndFakeJokersUntilUsed)
{
    auto game = std::make_shared<ActiveGameModel>();
    VuredTileHelper helper(game);

    // The mark is set beforehand because a new tile might be unmarked anyway; only a mark that
    // stays shows that the helper left the tile alone.
    Tile early(6);
    early.SetIsVured(true);
    helper.SetIsVured(early);
    EXPECT_TRUE(early.IsVured()) << "no indicator yet: unchanged";

    helper.SetIndicator(5); // the wild tile is red 7
    Tile yellowSecond(7, TileColor::Yellow, true);
    Tile yellowFirst(7, TileColor::Yellow, false);
    Tile redEight(8, TileColor::Red, false);
    Tile faceDown(Tile::PooledTileId);
    Tile fakeJoker(Tile::FirstFakeJokerId);
    for (Tile* tile : {&yellowSecond, &yellowFirst, &redEight, &faceDown, &fakeJoker})
        helper.SetIsVured(*tile);
    // The number decides and not the colour: both yellow sevens are wild beside the red one, and
    // the red eight is not.
    EXPECT_TRUE(yellowSecond.IsVured());
    EXPECT_TRUE(yellowFirst.IsVured());
    EXPECT_FALSE(redEight.IsVured());
    EXPECT_FALSE(faceDown.IsVured());
    EXPECT_TRUE(fakeJoker.IsVured());

    // Using a tile removes its mark and records its id. A new object with that id is therefore
    // refused below, while the other yellow seven, with an id of its own, can still be marked.
    helper.UpdateUsedVured(yellowSecond);
    helper.UpdateUsedVured(fakeJoker);
    EXPECT_FALSE(yellowSecond.IsVured());
    Tile sameId(yellowSecond.Id());
    Tile sameJoker(Tile::FirstFakeJokerId);
    helper.SetIsVured(sameId);
    helper.SetIsVured(sameJoker);
    helper.SetIsVured(yellowFirst);
    EXPECT_FALSE(sameId.IsVured());
    EXPECT_FALSE(sameJoker.IsVured());
    EXPECT_TRUE(yellowFirst.IsVured());

    // Reset forgets the used ids but not the indicator, so the same tile is marked again without
    // another SetIndicator call.
    helper.Reset();
    helper.SetIsVured(sameId);
    EXPECT_TRUE(sameId.IsVured()) << "the Vured tile outlives a reset";
}

TEST(VuredTileHelperTest, ReconnectRackTilesTakeTheServersVerdict)
{
    auto game = std::make_shared<ActiveGameModel>();
    VuredTileHelper helper(game);
    helper.SetIndicator(5);
    // Id 19 is 13 + 6, the same number as the wild id 6 in the next run of ids.
    helper.UpdateReconnectActiveVuredTiles(19);

    Tile listed(19);
    Tile unlisted(6); // red 7, of the wild number, yet not listed by the server
    for (Tile* tile : {&listed, &unlisted}) {
        tile->SetIsReconnectRackTile(true);
        helper.SetIsVured(*tile);
        // The first SetIsVured call consumes the flag, so the server's list decides once per tile
        // object.
        EXPECT_FALSE(tile->IsReconnectRackTile());
    }
    EXPECT_TRUE(listed.IsVured());
    EXPECT_FALSE(unlisted.IsVured());
    // This tile is not flagged as a rack tile, so its refusal comes from the used ids, where the
    // unlisted tile with id 6 was entered above.
    Tile again(6);
    helper.SetIsVured(again);
    EXPECT_FALSE(again.IsVured()) << "an unlisted rack tile counts as used";
}
