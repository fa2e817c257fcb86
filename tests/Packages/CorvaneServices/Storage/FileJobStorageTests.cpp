#include "Packages/CorvaneCore/Storage/FileSystemInMemory.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvaneServices/Storage/FileJobStorage.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

#include <fstream>
#include <future>
#include <sstream>

using namespace Corvane::Services;
using Corvane::Core::BatcherSettings;
using Corvane::Core::SingleThreadDispatcher;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A job is its text; the stored line adds the trailer ",v1".
class TextSerializer final : public IJobSerializer<std::string>
{
public:
    std::string Serialize(const std::string& job) override { return job + ",v1"; }
    std::string Deserialize(std::string_view data, std::string_view) override { return std::string(data); }
};

class FileJobStorageTest : public LoopTest
{
protected:
    using Storage = FileJobStorage<std::string>;

    std::shared_ptr<Storage> Make(int maxQueuedJobs = 100, int maxConcurrentBatches = 1, std::int64_t maxStorage = -1,
                                  std::shared_ptr<Corvane::Core::IFileSystem> fileSystem = nullptr)
    {
        _settings =
            std::make_shared<BatcherSettings>(maxQueuedJobs, maxConcurrentBatches, 10, 1.0f, 3, false, maxStorage);
        _queue = New<SingleThreadDispatcher>(INT_MAX);
        auto storage = New<Storage>(_dispatcher, "logCalls", _folder.Path().string(), "LogCalls", _settings,
                                    New<TextSerializer>(), _queue, std::move(fileSystem));
        storage->OnJobLoaded.AddForEventLifetime(
            [this](const JobEventArgs<std::string>& e) { _loaded.push_back(e.Job); });
        return storage;
    }

    /// Lets the I/O queue finish, then delivers what it handed to the main thread.
    void Settle()
    {
        _queue->WaitToFinish();
        Step(2);
    }

    std::string Directory() const { return (_folder.Path() / "logCalls").string(); }
    std::string FileOf(int batch) const { return Directory() + "/LogCalls" + std::to_string(batch) + ".txt"; }

    std::vector<std::string> Lines(int batch) const
    {
        std::ifstream file(FileOf(batch));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    void WriteFile(int batch, const std::string& content) const
    {
        std::filesystem::create_directories(Directory());
        std::ofstream(FileOf(batch), std::ios::binary) << content;
    }

    TemporaryFolder _folder;
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> _dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<BatcherSettings> _settings;
    std::shared_ptr<SingleThreadDispatcher> _queue;
    std::vector<std::string> _loaded;
};

TEST(JobLinesTest, ValidatesLinesBeforeTheyAreWrittenAndAfterTheyAreRead)
{
    EXPECT_FALSE(JobLines::ValidateSerializedJobTextLine("a,b"));
    for (const std::string_view bad : {"", "ab", "abc", "ab,", "a\x01,b", "a,b\nc"})
        EXPECT_TRUE(JobLines::ValidateSerializedJobTextLine(bad)) << bad;
    EXPECT_EQ(JobLines::Split(R"({"a":1,"b":2},3)").first, R"({"a":1,"b":2})");
}

TEST_F(FileJobStorageTest, HandsBackWhatThePreviousRunLeftAndKeepsItOnce)
{
    WriteFile(0, "{\"k\":1,\"m\":2},v1\nsecond,v1\n");
    WriteFile(1, "third,v1\nfourth,v1\nbroken\x01line,v1\nlost,v1\n");
    WriteFile(2, "cut,v1\n{\"unfinished\":");
    auto storage = Make(100, 2);
    storage->Init();
    Settle();
    EXPECT_THAT(_loaded, testing::UnorderedElementsAre(R"({"k":1,"m":2})", "second", "third", "fourth", "cut"));
    EXPECT_FALSE(std::filesystem::exists(FileOf(1)));
    EXPECT_FALSE(std::filesystem::exists(FileOf(2)));
    EXPECT_THAT(Lines(0), IsEmpty());

    for (const auto& job : _loaded)
        storage->Store(job);
    Settle();
    EXPECT_EQ(Lines(0).size(), 5U);
    EXPECT_EQ(Lines(0).front().back(), '1');
}

TEST_F(FileJobStorageTest, KeepsTheNewestLinesOfAFileWithinTheQueueLimit)
{
    std::string content;
    for (int i = 0; i < 12; ++i)
        content += "job" + std::to_string(i) + ",v1\n";
    WriteFile(1, content);
    auto storage = Make(10);
    storage->Init();
    Settle();
    ASSERT_EQ(_loaded.size(), 10U);
    EXPECT_EQ(_loaded.front(), "job2");
    EXPECT_EQ(_loaded.back(), "job11");
}

TEST_F(FileJobStorageTest, MirrorsTheOwnersBatches)
{
    auto storage = Make();
    EXPECT_EQ(storage->BeginBatch(), 0);
    storage->Init();
    storage->Store("a");
    EXPECT_EQ(storage->BeginBatch(), 0);
    storage->Store("b");
    Settle();
    EXPECT_THAT(Lines(0), ElementsAre("a,v1"));
    EXPECT_THAT(Lines(1), ElementsAre("b,v1"));
    storage->EndBatch(0);
    Settle();
    EXPECT_FALSE(std::filesystem::exists(FileOf(0)));
    EXPECT_EQ(storage->BeginBatch(), 1);
    EXPECT_EQ(storage->BeginBatch(), 0);

    // Ending the batch being filled gives up its backup until the next switch.
    storage->EndBatch(1);
    storage->Store("c");
    Settle();
    EXPECT_FALSE(std::filesystem::exists(FileOf(1)));
    storage->BeginBatch();
    storage->Store("d");
    Settle();
    EXPECT_THAT(Lines(0), ElementsAre("d,v1"));
}

TEST_F(FileJobStorageTest, BacksUpNothingBeyondTheStorageLimit)
{
    WriteFile(0, "aaaaaaaaaa,v1\n");
    auto storage = Make(100, 1, 30);
    storage->Init();
    Settle();
    // The recreated file no longer counts: the handed-back job and one more fit in 30 bytes.
    storage->Store("aaaaaaaaaa");
    storage->Store("bbbbbbbbbb");
    storage->Store("cccccccccc");
    storage->Store("d");
    Settle();
    EXPECT_THAT(Lines(0), ElementsAre("aaaaaaaaaa,v1", "bbbbbbbbbb,v1"));
    storage->EndBatch(0);
    storage->BeginBatch();
    storage->Store("e");
    Settle();
    EXPECT_THAT(Lines(1), ElementsAre("e,v1"));
}

TEST_F(FileJobStorageTest, AFullQueueDropsWritesButNeverSwitchesOrDeletions)
{
    auto storage = Make(2);
    storage->Init();
    Settle();
    std::promise<void> release;
    _queue->Invoke([gate = release.get_future().share()] { gate.wait(); });
    for (const char* job : {"a", "b", "c"})
        storage->Store(job);
    EXPECT_EQ(storage->QueuedCount(), 2);
    storage->BeginBatch();
    storage->EndBatch(0);
    release.set_value();
    Settle();
    storage->Store("d");
    Settle();
    EXPECT_FALSE(std::filesystem::exists(FileOf(0)));
    EXPECT_THAT(Lines(1), ElementsAre("d,v1"));
}

TEST_F(FileJobStorageTest, DisposingWritesWhatWasAcceptedAndRemovesAnEmptyBatch)
{
    auto storage = Make();
    storage->Init();
    storage->Store("a");
    storage->Store("b");
    storage->Dispose();
    EXPECT_TRUE(storage->IsDisposed());
    EXPECT_THAT(Lines(0), ElementsAre("a,v1", "b,v1"));
    storage->Store("late");
    EXPECT_EQ(storage->BeginBatch(), 0);

    auto next = Make();
    next->Init();
    next->BeginBatch();
    Settle();
    next->EndBatch(0);
    next->Dispose();
    EXPECT_FALSE(std::filesystem::exists(Directory()));
}

TEST_F(FileJobStorageTest, JobsSurviveAnAbandonedStorageAndANewOneReplacesIt)
{
    auto first = Make();
    first->Init();
    first->Store("offline 1");
    first->Store("offline 2");
    _queue->WaitToFinish();
    // What a killed process leaves: the lines are on disk before anything is closed.
    EXPECT_THAT(Lines(0), ElementsAre("offline 1,v1", "offline 2,v1"));

    auto second = Make();
    EXPECT_TRUE(first->IsDisposed());
    second->Init();
    Settle();
    EXPECT_THAT(_loaded, ElementsAre("offline 1", "offline 2"));
}

TEST_F(FileJobStorageTest, AFullDiskGivesUpTheBatchAndTellsTheOwnerOnce)
{
    auto files = New<Corvane::Core::FileSystemInMemory>();
    auto storage = Make(100, 1, -1, files);
    std::vector<std::optional<std::string>> reports;
    storage->OnInsufficientJobStorage.AddForEventLifetime(
        [&](const InsufficientJobStorageEventArgs<std::string>& e) { reports.push_back(e.JobCall); });
    storage->Init();
    storage->Store("kept");
    Settle();
    files->state->StorageIsFull = true;
    storage->Store("too much");
    storage->Store("more");
    Settle();
    EXPECT_THAT(reports, ElementsAre(std::optional<std::string>("too much")));
    EXPECT_FALSE(files->File().Exists(FileOf(0)));

    files->state->StorageIsFull = false;
    storage->BeginBatch();
    storage->Store("after");
    storage->Dispose();
    EXPECT_EQ(files->File().ReadAllText(FileOf(1)), "after,v1\n");
}

TEST_F(FileJobStorageTest, RefusesAStorageWithoutAFileName)
{
    auto settings = std::make_shared<BatcherSettings>(BatcherSettings::Defaults());
    auto storage = New<Storage>(_dispatcher, "logCalls", _folder.Path().string(), "", settings, New<TextSerializer>());
    storage->Init();
    storage->Store("a");
    EXPECT_EQ(storage->BeginBatch(), 0);
    EXPECT_FALSE(std::filesystem::exists(Directory()));
}

} // namespace
