/*
 * Loads one small file from a temporary folder to check the loader's sharing, counting and path
 * rules. A load finishes on the loop, so the tests wait for its task, and an asset is held until
 * every load has been matched by a release.
 */
#include "Platform/Assets/AssetLoader.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

#include <fstream>

using namespace Platform;
using testing::HasSubstr;

namespace {

class AssetLoaderTest : public LoopTest
{
protected:
    AssetLoaderTest()
    {
        std::filesystem::create_directories(_folder.Path() / "Art");
        std::ofstream(_folder.Path() / "Art" / "Tile.svg") << "<svg/>";
    }

    std::string ErrorOf(const Task<std::shared_ptr<const Asset>>& task)
    {
        // Runs the loop until the task is done, as its result is read next. Exceptions other than
        // AssetException escape and fail the test.
        RunUntil([&] { return task.IsCompleted(); });
        try {
            task.Result();
        } catch (const AssetException& error) {
            return error.Message();
        }
        return "no error";
    }

    TemporaryFolder _folder;
    std::shared_ptr<AssetLoader> _assets = New<AssetLoader>(_folder.Path());
};

TEST_F(AssetLoaderTest, LoadsShareOneCopyUntilTheLastIsReleased)
{
    const auto first = _assets->Load("Art/Tile.svg");
    const auto second = _assets->Load("Art/Tile.svg");
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(Await(first)->Bytes, "<svg/>");
    // Compares pointers: both loads give the same object, not equal copies.
    EXPECT_EQ(Await(second), first.Result());
    _assets->Release("Art/Tile.svg");
    EXPECT_EQ(_assets->HeldCount(), 1u);
    _assets->Release("Art/Tile.svg");
    // One release more than there were loads; it must change nothing.
    _assets->Release("Art/Tile.svg");
    EXPECT_EQ(_assets->HeldCount(), 0u);

    const auto again = _assets->Load("Art/Tile.svg");
    // Nothing was held any more, so the file is read anew.
    EXPECT_FALSE(again.IsCompleted());
    EXPECT_NE(Await(again), nullptr);
}

TEST_F(AssetLoaderTest, AMissingAssetFailsWithItsNameAndHoldsNothing)
{
    EXPECT_THAT(ErrorOf(_assets->Load("Art/Missing.svg")), HasSubstr("Art/Missing.svg"));
    EXPECT_EQ(_assets->HeldCount(), 0u);
}

TEST_F(AssetLoaderTest, AReferenceCannotLeaveTheAssetsFolder)
{
    for (const char* reference : {"../secret", "/etc/passwd", "Art/../../secret", "", "Art\\Tile.svg"})
        EXPECT_THAT(ErrorOf(_assets->Load(reference)), testing::Not("no error")) << reference;
    EXPECT_EQ(_assets->PathOf("Art/./Tile.svg"), _folder.Path() / "Art" / "Tile.svg");
}

} // namespace
