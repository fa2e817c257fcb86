/*
 * Runs FileLogger and its writers against real files in a temporary folder, with a settable clock
 * that decides file names, rotation and age. Constructing a logger already cleans up old files and
 * creates the new one, so several tests look at the folder straight afterwards. Text then reaches
 * the file either through the logger's buffer and Flush, or directly through Writer(). Tests that
 * involve the writing thread call Start, and Terminate writes whatever is still buffered.
 */
#include "Packages/KvrLogging/Colorize.h"
#include "Packages/KvrLogging/EncryptedFileWriter.h"
#include "Packages/KvrLogging/FileLogger.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Storage/Files.h"
#include "Runtime/Console.h"
#include "Runtime/Strings.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace Kvr::Logging;
using Runtime::DateTime;
using Runtime::DateTimeKind;
using Runtime::TimeSpan;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Sixteen characters and sixteen null bytes make 32, which is what the builder produces from the
// 16-character password in EncryptedBuilder. Files written by a logger can therefore be read back
// with this key directly.
const std::string Key = std::string("0123456789abcdef") + std::string(16, '\0');
// Sixteen bytes, the size of one AES block.
const std::string Vector = "fedcba9876543210";

class FakeTime final : public ITimeProvider
{
public:
    DateTime GetTime() const override { return Now; }
    // Time stands still until a test assigns a new value. File names carry it down to the
    // millisecond, so a test that expects another file must move it first.
    DateTime Now = DateTime(2025, 3, 12, 9, 0, 0, DateTimeKind::Utc);
};

class LogFileTest : public testing::Test
{
protected:
    // Returned by value so that each test adds its own settings before Build. The clock is shared,
    // so a change to Now also reaches loggers built earlier.
    LoggerConfig::Builder Builder()
    {
        LoggerConfig::Builder builder;
        builder.SetPath(_folder.Path().string()).Prefix("Log-").RotationDays(7).TimeProvider(_time);
        return builder;
    }

    LoggerConfig::Builder EncryptedBuilder()
    {
        auto builder = Builder();
        builder.SetEncryptionPassword(Key.substr(0, 16)).SetInitializationVector(Vector);
        return builder;
    }

    // The temporary stream closes at the end of the statement, so the full size is on disk before
    // a clean-up looks at it.
    void Touch(const std::string& name, std::string_view content = "x")
    {
        std::ofstream(_folder.Path() / name) << content;
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder.Path()))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no specified order. The timestamps in the names make
        // alphabetical order chronological as well.
        std::ranges::sort(names);
        return names;
    }

    TemporaryFolder _folder;
    std::shared_ptr<FakeTime> _time = std::make_shared<FakeTime>();
};

TEST_F(LogFileTest, BuilderPadsTheKeyAndEndsThePathWithASlash)
{
    // Passwords are brought to 32 bytes: 3 characters gain 29 null bytes, and 40 are cut to 32.
    EXPECT_EQ(LoggerConfig::Builder().SetEncryptionPassword("abc").Build().EncryptionPassword,
              std::string("abc") + std::string(29, '\0'));
    EXPECT_EQ(LoggerConfig::Builder().SetEncryptionPassword(std::string(40, 'k')).Build().EncryptionPassword,
              std::string(32, 'k'));
    EXPECT_EQ(LoggerConfig::Builder().SetEncryptionPassword(std::nullopt).Build().EncryptionPassword,
              std::string(32, '\0'));
    EXPECT_EQ(LoggerConfig::Builder().Build().Path, "/");
    // Leaving the setter out differs from passing nullopt: no password is stored at all.
    EXPECT_FALSE(LoggerConfig::Builder().Build().EncryptionPassword);
}

TEST_F(LogFileTest, EncryptedAppendsContinueOneCipherStream)
{
    // Short appends stay within the first block; long ones cross into the next-to-last block as the vector.
    for (const std::vector<std::string>& pieces :
         {std::vector<std::string>{"a", "b"}, {"first line of the log", "b"}, {std::string(40, 'x'), "y", "zz"}}) {
        const auto file = _folder.Path() / "stream.log";
        // Every set of pieces uses the same file name, so a leftover would be continued instead of
        // starting a new stream.
        fs::remove(file);
        std::string plain;
        for (const auto& piece : pieces) {
            EncryptedFileWriter::AppendStringToFile(file, piece, Key, Vector);
            plain += piece + "\n";
            // After each append the file must equal the whole text encrypted in one go. "first
            // line of the log" and its newline take 22 bytes, stored as two blocks. Adding "b"
            // makes 24, so the second block is replaced, with the first cipher block as its
            // vector.
            EXPECT_EQ(Platform::ReadFile(file), Platform::AesCbcEncrypt(Key, Vector, plain)) << plain;
        }
        EXPECT_EQ(EncryptedFileWriter::ReadStringFromFile(file, Key, Vector), plain);
    }
    EXPECT_EQ(Platform::ReadFile(_folder.Path() / "stream.log").size() % 16, 0U);
}

TEST_F(LogFileTest, ADamagedEncryptedFileIsContinuedInANewFile)
{
    FileLogger logger(EncryptedBuilder().Build());
    auto& writer = logger.Writer();
    const auto damaged = writer.LogFilePath();
    ASSERT_TRUE(writer.WriteToFile("before"));
    // "before" and its newline fill one block of 16 bytes. Resizing to 20 leaves an incomplete
    // second block, which cannot be decrypted.
    fs::resize_file(damaged, 20);
    // Gives the replacement file a name of its own.
    _time->Now = _time->Now.AddSeconds(1);

    EXPECT_TRUE(writer.WriteToFile("after"));
    EXPECT_NE(writer.LogFilePath(), damaged);
    EXPECT_EQ(EncryptedFileWriter::ReadStringFromFile(writer.LogFilePath(), Key, Vector), "after\n");
    // Reading the logs still covers the damaged file and puts this message where its text would
    // be.
    EXPECT_THAT(writer.ReadLogs(), HasSubstr("Could not read from file"));
}

TEST_F(LogFileTest, PlainBatchesAreSeparatedByAnEmptyLine)
{
    auto config = Builder().AutoSaveInterval(TimeSpan::FromSeconds(5)).Build();
    FileLogger logger(config);
    for (const auto* line : {"one", "two", "three"})
        logger.Log(line, LogLevel::Info);
    ASSERT_TRUE(logger.Flush());
    const auto text = Platform::ReadFile(logger.Writer().LogFilePath());
    // Each line ends with a newline and the batch adds one more, hence the two at the end.
    EXPECT_THAT(text, testing::MatchesRegex(".*\\| INFO \\| one\n.*\\| INFO \\| two\n.*\\| INFO \\| three\n\n"));
    EXPECT_EQ(logger.GetLogs(), text);
}

TEST_F(LogFileTest, AnEmptyBufferWritesNothingAndSucceeds)
{
    FileLogger logger(Builder().Build());
    EXPECT_TRUE(logger.Flush());
    // Unlike Flush with an empty buffer, writing an empty text directly counts as a failure.
    // Neither adds a byte to the file.
    EXPECT_FALSE(logger.Writer().WriteToFile(""));
    EXPECT_EQ(fs::file_size(logger.Writer().LogFilePath()), 0U);
    EXPECT_EQ(logger.GetLogs(), "");
}

TEST_F(LogFileTest, TerminateWritesWhatIsStillBuffered)
{
    for (const bool encrypted : {false, true}) {
        auto builder = encrypted ? EncryptedBuilder() : Builder();
        // The long interval rules out a periodic save, so only Terminate can have written the
        // line.
        const auto logger = Runtime::New<FileLogger>(builder.AutoSaveInterval(TimeSpan::FromMinutes(10)).Build());
        logger->Start();
        logger->Log("kept at exit", LogLevel::Warn);
        logger->Terminate();
        EXPECT_THAT(logger->GetLogs(), HasSubstr("| WARN | kept at exit\n")) << encrypted;
        logger->Dispose();
        // The logger is disposed before its folder is emptied, and the clock moves on, so the
        // encrypted round starts with a fresh file.
        fs::remove_all(_folder.Path());
        fs::create_directory(_folder.Path());
        _time->Now = _time->Now.AddSeconds(1);
    }
}

TEST_F(LogFileTest, AFullBufferIsWrittenByTheWritingThread)
{
    const auto logger = Runtime::New<FileLogger>(Builder().AutoSaveInterval(TimeSpan::FromMinutes(10)).Build());
    logger->Start();
    for (int line = 0; line < 10; ++line)
        logger->Log("line " + std::to_string(line), LogLevel::Info);
    // The tenth line wakes the writer; nothing else would write for ten minutes.
    for (int attempt = 0; attempt < 2000 && !Runtime::Contains(logger->GetLogs(), "line 9"); ++attempt)
        std::this_thread::yield();
    // The wait above is bounded, so a writer that does not wake fails this check instead of
    // hanging the test. The empty line shows that a batch ended with the tenth line.
    EXPECT_THAT(logger->GetLogs(), HasSubstr("| INFO | line 9\n\n"));
    logger->Dispose();
}

TEST_F(LogFileTest, LinesFromManyThreadsAreAllWritten)
{
    const auto logger =
        Runtime::New<FileLogger>(EncryptedBuilder().AutoSaveInterval(TimeSpan::FromMinutes(10)).Build());
    logger->Start();
    // The listener is called while four threads are logging, so the counter must be atomic.
    std::atomic<int> heard = 0;
    logger->LogListener.AddForEventLifetime([&](LogLevel, const std::string&) { ++heard; });
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&logger, thread] {
            for (int line = 0; line < 250; ++line)
                logger->Log("t" + std::to_string(thread) + " l" + std::to_string(line), LogLevel::Info);
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Called after the joins, so no thread can add a line behind the last write.
    logger->Terminate();
    const auto logs = logger->GetLogs();
    logger->Dispose();
    EXPECT_EQ(heard, 1000);
    int lines = 0;
    // Four threads with 250 lines each give 1000 matches. Continuing at the next position counts
    // each occurrence once.
    for (std::size_t at = logs.find("| INFO | t"); at != std::string::npos; at = logs.find("| INFO | t", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1000);
}

TEST_F(LogFileTest, DebugLinesAreDroppedInProductionWhenAsked)
{
    FileLogger logger(Builder().SetProductionMode(true).SkipDebugLogsInProduction().Build());
    int heard = 0;
    logger.LogListener.AddForEventLifetime([&](LogLevel, const std::string&) { ++heard; });
    logger.Log("hidden", LogLevel::Debug);
    logger.Log("shown", LogLevel::Info);
    ASSERT_TRUE(logger.Flush());
    // The debug line is dropped before the listener as well as before the file, so only one call
    // is heard.
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(logger.GetLogs(), testing::Not(HasSubstr("hidden")));
}

TEST_F(LogFileTest, AWriterThatCouldNotOpenItsFileTriesAgainAtTheNextBatch)
{
    // The folder does not exist yet, so the file cannot be opened, but building the logger must
    // still work.
    const auto missing = _folder.Path() / "later";
    auto config = Builder().SetPath(missing.string()).EnableNativeLogs().Build();
    const auto logger = Runtime::New<FileLogger>(config);
    logger->EnableNativeLogs();
    logger->Log("lost", LogLevel::Info);
    // The failure report comes back as an engine error while the batch is written; it must only be buffered.
    EXPECT_FALSE(logger->Flush());

    // Creating the folder is enough: the same logger opens its file at the next flush and also
    // writes the error it buffered during the failed one.
    fs::create_directory(missing);
    logger->Log("found", LogLevel::Info);
    EXPECT_TRUE(logger->Flush());
    const auto logs = logger->GetLogs();
    EXPECT_THAT(logs, HasSubstr("| ERROR | Cannot flush streamWriter"));
    EXPECT_THAT(logs, HasSubstr("| INFO | found"));
    logger->Dispose();
}

TEST_F(LogFileTest, EngineErrorsAreLoggedWithTheirTrace)
{
    const auto logger = Runtime::New<FileLogger>(Builder().EnableNativeLogs().Build());
    logger->Start();
    Runtime::Console::Write(Runtime::LogType::Error, "engine broke", "at Frame()");
    // Only the error is taken over from the engine, with its trace on the following line; warnings
    // are left out.
    Runtime::Console::Write(Runtime::LogType::Warning, "just a warning");
    logger->Terminate();
    const auto logs = logger->GetLogs();
    EXPECT_THAT(logs, HasSubstr("| ERROR | engine broke\nat Frame()\n"));
    EXPECT_THAT(logs, testing::Not(HasSubstr("just a warning")));
    logger->Dispose();
}

TEST_F(LogFileTest, ALargeOrOldFileIsRotatedBeforeTheBatch)
{
    FileLogger logger(Builder().MaxFileSize(64).Build());
    auto& writer = logger.Writer();
    const auto first = writer.LogFilePath();
    // 62 characters and a newline make 63 bytes. Size is checked before a write, so "b" still goes
    // into this file and brings it to 65, and only "c" finds the limit of 64 exceeded.
    ASSERT_TRUE(writer.WriteToFile(std::string(62, 'a')));
    _time->Now = _time->Now.AddSeconds(1);
    ASSERT_TRUE(writer.WriteToFile("b"));
    EXPECT_EQ(writer.LogFilePath(), first) << "63 bytes were below the limit before the write";
    ASSERT_TRUE(writer.WriteToFile("c"));
    const auto second = writer.LogFilePath();
    EXPECT_NE(second, first);
    EXPECT_EQ(Platform::ReadFile(second), "c\n");

    // The second file was created at the current time. It is kept at an age of 23 hours and 59
    // minutes, and one more minute completes the 24 hours that rotate it.
    _time->Now = _time->Now + TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59);
    ASSERT_TRUE(writer.WriteToFile("d"));
    EXPECT_EQ(writer.LogFilePath(), second);
    _time->Now = _time->Now + TimeSpan::FromMinutes(1);
    ASSERT_TRUE(writer.WriteToFile("e"));
    EXPECT_NE(writer.LogFilePath(), second);
}

TEST_F(LogFileTest, CleanUpKeepsTheNewestFilesWithinAgeAndNames)
{
    // Eleven older files: with the new one, the two oldest exceed the archive limit of ten.
    for (int minute = 0; minute < 11; ++minute)
        Touch("Log-20250312-08." + std::string(minute < 10 ? "0" : "") + std::to_string(minute) + ".00.000.log");
    FileLogger logger(Builder().MaxArchiveFiles(10).Build());
    auto names = Names();
    // Twelve files less the limit of ten removes 08.00 and 08.01, so 08.02 is now the oldest.
    ASSERT_EQ(names.size(), 10U);
    EXPECT_EQ(names.front(), "Log-20250312-08.02.00.000.log");

    fs::remove_all(_folder.Path());
    fs::create_directory(_folder.Path());
    Touch("Log-20250305-09.00.00.000.log"); // seven days old
    Touch("Log-20250305-09.00.00.001.log"); // six days and a bit under 24 hours
    Touch("Log-20250305-10.00.00.000.log"); // six days and 23 hours
    // This file is deleted although its name holds no readable time, while "Log-short" below is
    // kept.
    Touch("Log-notatimeatallbutlong.log");
    Touch("Log-short");
    // Age counts in whole days against the limit of seven. Exactly seven days is too old, while a
    // file one millisecond younger counts as six and stays.
    FileLogger later(Builder().Build());
    EXPECT_THAT(Names(), testing::ElementsAre("Log-20250305-09.00.00.001.log", "Log-20250305-10.00.00.000.log",
                                              "Log-20250312-09.00.00.000.log", "Log-short"));
}

TEST_F(LogFileTest, CleanUpStopsAtTheTotalSize)
{
    Touch("Log-20250312-08.00.00.000.log", std::string(100, 'a'));
    Touch("Log-20250312-08.30.00.000.log", std::string(100, 'b'));
    Touch("Log-20250312-08.45.00.000.log", std::string(50, 'c'));
    FileLogger logger(Builder().MaxTotalLogSize(200).Build());
    // Newest first: 0 (new), 50, 150, then 250 reaches the limit and goes with everything older.
    EXPECT_THAT(Names(), testing::ElementsAre("Log-20250312-08.30.00.000.log", "Log-20250312-08.45.00.000.log",
                                              "Log-20250312-09.00.00.000.log"));
}

class LoggerBaseTest : public LoopTest
{};

TEST_F(LoggerBaseTest, DatesLinesInUtc)
{
    // Single digits and the 42 milliseconds check the padding: two digits for each time part and
    // three for the fraction.
    _clock->SetUtcNow(DateTime(2025, 3, 2, 7, 5, 9, DateTimeKind::Utc).AddMilliseconds(42));
    EXPECT_EQ(LoggerBase::GetFormattedDate(), "20250302 07:05:09.042");
}

TEST(ColorizeTest, WrapsEveryLine)
{
    EXPECT_EQ(Colorize::Yellow.Prefix(), "<color=#FFEB04>");
    // The text is split at its newlines, which stay outside the tags. The empty middle line gets a
    // pair of its own, so three lines give three pairs.
    EXPECT_EQ("a\n\nb" % Colorize::Red, "<color=#FF0000>a</color>\n<color=#FF0000></color>\n<color=#FF0000>b</color>");
    EXPECT_EQ("" % Colorize::Gold, "<color=#FFD700></color>");
}

} // namespace
