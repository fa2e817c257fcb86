/*
 * Tests the Logger from its configuration to the text that ends up in its encrypted files. Most
 * tests start it with Init, write some lines, and then call Finish, which closes the log and
 * returns the decrypted text to search. The Logger is shared by the whole process, so the fixture
 * ends it after each test and gives each one its own folder and settings.
 */
#include "Core/Logging/Logger.h"
#include "Packages/KvrLogging/EncryptedFileWriter.h"
#include "Packages/KvrLogging/FileWriterBase.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Host/Settings.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace Quadrel::Core;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace {

class LoggerTest : public testing::Test
{
protected:
    LoggerTest()
    {
        // The settings hold the key and the vector as hex, while the configuration gives them back
        // as plain bytes.
        _settings.Set(std::string(Logger::EncryptionKeySetting), Platform::ToHex("0123456789abcdef"));
        _settings.Set(std::string(Logger::InitializationVectorSetting), Platform::ToHex("fedcba9876543210"));
    }

    // Runs before the members are destroyed, so the log is closed while its folder still exists.
    // It also covers a test that stops early at a failed assertion.
    ~LoggerTest() override { Logger::Terminate(); }

    /// Ends the log and decrypts every file that it wrote.
    std::string Finish()
    {
        // The log has to be closed before its files are read, so lines written after Finish are
        // not in the text.
        Logger::Terminate();
        const auto config = Logger::GetLoggerConfig(_folder.Path(), _settings);
        std::string text;
        for (const auto& entry : fs::directory_iterator(_folder.Path())) {
            if (entry.path().filename().string().starts_with(Logger::EncryptedLogsPrefix))
                text += Kvr::Logging::EncryptedFileWriter::ReadStringFromFile(entry.path(), *config.EncryptionPassword,
                                                                              config.InitializationVector);
        }
        return text;
    }

    TemporaryFolder _folder;
    Platform::Settings _settings;
};

TEST_F(LoggerTest, UsesTheGameSettingsWithTheKeyFromTheSettings)
{
    const auto config = Logger::GetLoggerConfig(_folder.Path(), _settings);
    EXPECT_EQ(config.LogPrefix, "QuadrelLog-");
    EXPECT_EQ(config.Path, _folder.Path().string() + "/");
    EXPECT_EQ(config.RotationThreshold, 7);
    EXPECT_EQ(config.AutoSaveInterval, Runtime::TimeSpan::FromSeconds(5));
    EXPECT_EQ(config.MaxArchiveFiles, 10);
    EXPECT_TRUE(config.IsProductionMode() && config.SkipDebugLogsInProduction && config.EnableNativeLogs);
    EXPECT_FALSE(config.EnableConsoleLogs);
    // The key of 16 characters is filled up with zero bytes to 32, while the vector keeps its 16.
    EXPECT_EQ(config.EncryptionPassword, std::string("0123456789abcdef") + std::string(16, '\0'));
    EXPECT_EQ(config.InitializationVector, "fedcba9876543210");
}

TEST_F(LoggerTest, FormatsOnlyWhenGivenArguments)
{
    Logger::Init(_folder.Path(), _settings);
    // Without arguments the text is not treated as a format, so braces in it need no escaping.
    Logger::Info("[Table]::Show {raw} braces");
    Logger::Info("{0} FPS", 60);
    Logger::Warn("[Shop]::Buy {0} of {1:N0}", "chips", 12500);
    Logger::Error("[Chat]::Send {0} {2}", "only one");
    // Dropped because the configuration is in production mode and skips debug lines there.
    Logger::Debug("[Table]::Hidden {0}", 1);
    const auto text = Finish();
    EXPECT_THAT(text, HasSubstr("| INFO | ********* APP LAUNCH *********\n"));
    EXPECT_THAT(text, HasSubstr("| INFO | [Table]::Show {raw} braces\n"));
    EXPECT_THAT(text, HasSubstr("| INFO | 60 FPS\n"));
    EXPECT_THAT(text, HasSubstr("| WARN | [Shop]::Buy chips of 12,500\n"));
    // A format that does not fit its arguments is kept as it stands, followed by them.
    EXPECT_THAT(text, HasSubstr("| ERROR | [Chat]::Send {0} {2}"));
    EXPECT_THAT(text, HasSubstr("only one"));
    EXPECT_THAT(text, Not(HasSubstr("Hidden")));
}

TEST_F(LoggerTest, InitDeletesTheOldPlainLogs)
{
    std::ofstream(_folder.Path() / "quadrel-1.log") << "old";
    std::ofstream(_folder.Path() / "quadrel-2.log") << "old";
    Logger::Init(_folder.Path(), _settings);
    const auto text = Finish();
    EXPECT_FALSE(fs::exists(_folder.Path() / "quadrel-1.log") || fs::exists(_folder.Path() / "quadrel-2.log"));
    EXPECT_THAT(text, testing::MatchesRegex(".*APP LAUNCH \\*+\n.*\\| INFO \\| \\[Logger\\]::DeletePlainTextLogs "
                                            "Deleted 2 logs\n\n"));

    // With no plain logs left, the second start must not write a line about deleting none. Finish
    // reads the files of both starts here.
    Logger::Init(_folder.Path(), _settings);
    EXPECT_THAT(Finish(), Not(HasSubstr("Deleted 0")));
}

TEST_F(LoggerTest, DropsLinesOutsideItsLifeAndTellsSubscribers)
{
    // A line written before Init is dropped, not kept for later, and there are no logs to read
    // yet.
    Logger::Info("before");
    EXPECT_FALSE(Logger::ReadLogs());
    Logger::Init(_folder.Path(), _settings);
    std::vector<std::string> heard;
    const auto hearing =
        Logger::Subscribe([&](Kvr::Logging::LogLevel, const std::string& line) { heard.push_back(line); });
    Logger::Warn("during");
    EXPECT_THAT(heard, testing::ElementsAre(testing::EndsWith("| WARN | during")));
    const auto text = Finish();
    Logger::Info("after");
    EXPECT_THAT(text, Not(HasSubstr("before")));
    EXPECT_THAT(text, HasSubstr("during"));
}

TEST_F(LoggerTest, TheKitsWarningsReachTheLogAndLowerLevelsDoNot)
{
    Logger::Init(_folder.Path(), _settings);
    // The appender is fetched after Init, so what the kit writes goes into the log that has just
    // been started. The tag is put in brackets before the message.
    const auto current = Logger::GetVLoggerAppender();
    current->WriteMessage(Corvane::Core::VLogger::LogLevel::Warn, "Tracking", "queue full", nullptr);
    current->WriteMessage(Corvane::Core::VLogger::LogLevel::Info, "Tracking", "sent", nullptr);
    const auto text = Finish();
    EXPECT_THAT(text, testing::MatchesRegex("(.|\n)*\\| WARN \\| \\[Tracking\\]: queue full\n(.|\n)*"));
    EXPECT_THAT(text, Not(HasSubstr("sent")));
}

} // namespace
