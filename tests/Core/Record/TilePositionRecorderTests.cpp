/*
 * Checks how the arrangement of tiles in a rack is saved for a game and restored later. A recorder
 * has to be given its game first; saving then stores the cell of each tile under a key made from
 * game and user, and notes that key as the last one saved. Restoring looks up the same key, puts
 * the known tiles back and finds cells for the others, or calls the failure callback and leaves
 * the rack as it was. The recorders share a real store in a temporary folder, so a second recorder
 * can play a later run.
 */
#include "Core/Preferences/BinaryPrefs.h"
#include "Core/Preferences/EmptyFileSystemSyncer.h"
#include "Core/Record/IRestoredRack.h"
#include "Core/Record/TilePositionRecorder.h"
#include "Core/Record/TilePositionRecorderDisk.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

// Counts the notice that follows a successful restore, and lets a test take the view away.
class FakeRack final : public IRestoredRack
{
public:
    void OnSavedTilesRetrievedFromDisk() override { ++Retrieved; }
    bool HasView() const override { return View; }

    int Retrieved = 0;
    bool View = true;
};

class RecorderTest : public testing::Test
{
protected:
    RecorderTest() : _prefs(std::make_shared<BinaryPrefs>(_folder.Path(), std::make_shared<EmptyFileSystemSyncer>())) {}

    static TilePtr Make(int id) { return std::make_shared<Tile>(id); }

    /// The ids of the rack, row by row; 0 for an empty cell.
    static std::vector<int> Ids(const RackList& rack)
    {
        std::vector<int> ids;
        for (const auto& tile : rack)
            ids.push_back(tile ? tile->Id() : 0);
        return ids;
    }

    // Declared before the store, because members are initialized in this order and the store needs
    // the path of the folder.
    TemporaryFolder _folder;
    std::shared_ptr<BinaryPrefs> _prefs;
    FakeRack _rack;
    int _failures = 0;
    std::function<void()> _onFailed = [this] { ++_failures; };
};

TEST_F(RecorderTest, KeysNameTheGameAndTheUser)
{
    EXPECT_EQ((GameStartData{7, "u"}).ToString(), "G7Uu");
    // An absent user leaves the U bare, so the key still names the game.
    EXPECT_EQ((GameStartData{7, std::nullopt}).ToString(), "G7U");
    EXPECT_EQ(GameStartData::GetTutorial().ToString(), "G0U");
    // The default is not simply game 0 without a user, so it can stand for having no game.
    EXPECT_NE((GameStartData{0, std::nullopt}), GameStartData::GetDefault());
}

TEST_F(RecorderTest, ARecorderWithoutAGameNeitherSavesNorRestores)
{
    TilePositionRecorderDisk recorder(_prefs);
    RackList rack(3, 1, {Make(1)});
    recorder.SaveTilePositions(rack);
    // Without a game this is no failure: the call returns and the callback stays silent.
    recorder.MoveRemainingTilesToSavedIndices(rack, &_rack, _onFailed);
    EXPECT_TRUE(_prefs->GetAllKeys().empty());
    EXPECT_EQ(_failures, 0);
}

TEST_F(RecorderTest, OneGameIsRecordedPerDevice)
{
    TilePositionRecorderDisk recorder(_prefs);
    RackList rack(4, 2);
    // Cells are given as column, then row: this is the last column of the second row, stored as
    // {3, 1}.
    rack(3, 1) = Make(9);
    rack(0, 0) = Make(5);
    recorder.UpdateGameData({7, "u"});
    recorder.SaveTilePositions(rack);
    EXPECT_EQ(_prefs->GetData("G7Uu", RackLayoutMap{}), (RackLayoutMap{{5, {0, 0}}, {9, {3, 1}}}));
    EXPECT_EQ(_prefs->GetString("TilePositionRecorder", ""), "G7Uu");

    recorder.UpdateGameData({8, "u"});
    // Saving the second game also removes the layout of the first, so the store does not grow with
    // each game.
    recorder.SaveTilePositions(rack);
    // A second store on the same folder shows that the removal reached the file.
    const BinaryPrefs reloaded(_folder.Path(), std::make_shared<EmptyFileSystemSyncer>());
    EXPECT_THAT(reloaded.GetAllKeys(), testing::UnorderedElementsAre("G8Uu", "TilePositionRecorder"));
    EXPECT_EQ(reloaded.GetString("TilePositionRecorder", ""), "G8Uu");
}

// A tile that the record does not place stands apart from the restored ones while a cell with empty neighbours in its
// row is left, and otherwise takes the first empty cell.
TEST_F(RecorderTest, RestorePutsRecordedTilesBackAndNewOnesApartFromThem)
{
    RackList arranged(4, 2);
    arranged(0, 0) = Make(1);
    arranged(1, 0) = Make(2);
    arranged(3, 0) = Make(5);
    arranged(0, 1) = Make(6);
    TilePositionRecorderDisk recorder(_prefs);
    recorder.UpdateGameData({7, "u"});
    recorder.SaveTilePositions(arranged);

    TilePositionRecorderDisk later(_prefs);
    // Equal game data gives the same key, which is all that links this recorder to the earlier
    // one.
    later.UpdateGameData({7, "u"});
    RackList dealt(4, 2, {Make(2), Make(3), Make(1), Make(4), Make(5), Make(6)});
    later.MoveRemainingTilesToSavedIndices(dealt, &_rack, _onFailed);
    EXPECT_EQ(_failures, 0);
    EXPECT_EQ(_rack.Retrieved, 1);
    // The record leaves 1 2 _ 5 above 6 _ _ _. Tile 3 comes first and takes the third cell of the
    // second row, the only one with empty neighbours. No such cell is left for tile 4, so it gets
    // the first empty one, between 2 and 5.
    EXPECT_EQ(Ids(dealt), (std::vector<int>{1, 2, 4, 5, 6, 0, 3, 0}))
        << "the gap between 2 and 5 is taken only once no cell apart is left";
}

TEST_F(RecorderTest, RestoreRefusesWhatItCannotUseAndLeavesTheRack)
{
    RackList arranged(3, 1, {Make(1), Make(2)});
    TilePositionRecorderDisk recorder(_prefs);
    recorder.UpdateGameData({7, "u"});
    recorder.SaveTilePositions(arranged);

    // A record that is not the last one saved.
    _prefs->SetString("TilePositionRecorder", "G6Uu");
    RackList dealt(3, 1, {Make(2), Make(1)});
    recorder.MoveRemainingTilesToSavedIndices(dealt, &_rack, _onFailed);
    EXPECT_EQ(_failures, 1);
    // Put right again, so that the next two refusals are due to the rack alone.
    _prefs->SetString("TilePositionRecorder", "G7Uu");

    // No rack, or no view of it.
    recorder.MoveRemainingTilesToSavedIndices(dealt, nullptr, _onFailed);
    _rack.View = false;
    recorder.MoveRemainingTilesToSavedIndices(dealt, &_rack, _onFailed);
    // The count runs on: one failure from the wrong key and two from the rack.
    EXPECT_EQ(_failures, 3);
    EXPECT_EQ(Ids(dealt), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(_rack.Retrieved, 0);
}

TEST_F(RecorderTest, AFailedRestoreGivesBackEveryTile)
{
    // The cell {5, 3} lies outside the rack of three columns and one row. Tile 1 could be placed,
    // but one unusable cell makes the whole restore fail.
    _prefs->SetData("G7Uu", RackLayoutMap{{1, {0, 0}}, {2, {5, 3}}});
    _prefs->SetString("TilePositionRecorder", "G7Uu");
    TilePositionRecorderDisk recorder(_prefs);
    recorder.UpdateGameData({7, "u"});
    RackList dealt(3, 1, {Make(2), Make(1), Make(3)});
    recorder.MoveRemainingTilesToSavedIndices(dealt, &_rack, _onFailed);
    EXPECT_EQ(_failures, 1);
    // The dealt order is back, including tile 3, which the record does not mention.
    EXPECT_EQ(Ids(dealt), (std::vector<int>{2, 1, 3}));
}

TEST_F(RecorderTest, ADuplicateTileIsRecordedOnce)
{
    TilePositions positions;
    positions.Add({4, {1, 0}});
    positions.Add({4, {2, 1}});
    EXPECT_EQ(positions.GetCount(), 1);
    // The first cell stays; the second entry for the same tile is ignored.
    EXPECT_EQ(positions.GetTilePosition(4), (Index2D{1, 0}));
    // An unknown tile gives {0, 0}, which is also a real cell, so the result alone does not tell
    // whether the tile was recorded.
    EXPECT_EQ(positions.GetTilePosition(5), (Index2D{0, 0}));
}

} // namespace
