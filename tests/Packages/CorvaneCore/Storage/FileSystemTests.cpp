#include "Packages/CorvaneCore/Storage/FileSystem.h"
#include "Packages/CorvaneCore/Storage/FileSystemInMemory.h"
#include "Packages/CorvaneCore/Storage/FileUtil.h"
#include "Packages/CorvaneCore/Storage/IFileStreamWrapper.h"
#include "Packages/CorvaneCore/Storage/IFileSystem.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Corvane::Core;

namespace {

TEST(FileSystem, ReadsSizesAndRecursesTheRealFiles)
{
    const TemporaryFolder folder;
    FileSystem files;
    const std::string root = folder.Path().string();
    // One call creates both levels, which the writes below rely on.
    files.Directory().CreateDirectory(root + "/sub/deeper");
    files.File().WriteAllText(root + "/b.txt", "bee");
    files.File().WriteAllText(root + "/sub/a.log", "a");
    files.File().WriteAllText(root + "/sub/deeper/c.txt", "c");
    EXPECT_EQ(files.File().Size(root + "/b.txt"), 3);
    // A missing file has size 0 instead of raising an error.
    EXPECT_EQ(files.File().Size(root + "/missing"), 0);

    std::vector<std::string> seen;
    // The pattern is searched in the path, so a.log is skipped. Cutting off the root keeps the
    // expected paths free of the temporary folder's name.
    const auto result = FileUtil::RecurseFiles(
        root, std::string(R"(\.txt$)"), [&](const std::string& path) { seen.push_back(path.substr(root.size())); });
    EXPECT_TRUE(result.IsSuccessful());
    EXPECT_EQ(seen, (std::vector<std::string>{"/b.txt", "/sub/deeper/c.txt"}));
    // A missing start folder is reported in the result, not thrown.
    EXPECT_FALSE(FileUtil::RecurseFiles(root + "/none", std::nullopt, [](const std::string&) {}).IsSuccessful());
}

TEST(FileSystemInMemory, ReportsFullDisksMissingFoldersAndFolders)
{
    FileSystemInMemory files;
    files.Directory().CreateDirectory("/data/cache");
    files.File().WriteAllBytes("/data/cache/x", "1");
    // Relative paths are resolved against this folder: "cache/x" becomes "/data/cache/x".
    files.state->Cwd = "/data";
    EXPECT_EQ(files.File().ReadAllText("cache/x"), "1");
    EXPECT_THROW(files.File().WriteAllBytes("/nope/x", "1"), DirectoryNotFoundException);
    // Reading a folder as a file is an access error, not a missing file.
    EXPECT_THROW(files.File().ReadAllBytes("/data/cache"), UnauthorizedAccessException);
    EXPECT_THROW(files.Directory().GetFiles("/data/cache/x"), Runtime::IoException);
    files.state->StorageIsFull = true;
    // The folder /data exists, so the full disk is the one reason left for this write to fail.
    EXPECT_THROW(files.File().WriteAllBytes("/data/y", "1"), DiskFullException);
    EXPECT_EQ(files.Directory().GetDirectories("/data"), (std::vector<std::string>{"/data/cache"}));
}

TEST(FileSystemInMemory, WritesAStreamWhenItIsDisposed)
{
    FileSystemInMemory files;
    files.File().WriteAllText("/f", "old");
    auto stream = files.FileStream("/f", FileMode::Create);
    stream->Stream() << "new content";
    // Opening with Create does not empty the stored file: readers see the old content until the
    // stream is disposed.
    EXPECT_EQ(files.File().ReadAllText("/f"), "old");
    stream->Dispose();
    EXPECT_EQ(files.File().ReadAllText("/f"), "new content");

    auto reading = files.FileStream("/f", FileMode::Open);
    std::string word;
    // Extraction stops at the blank, so just the first word is read.
    reading->Stream() >> word;
    EXPECT_EQ(word, "new");
    EXPECT_THROW(files.FileStream("/f", FileMode::Append), NotImplementedException);
}

} // namespace
