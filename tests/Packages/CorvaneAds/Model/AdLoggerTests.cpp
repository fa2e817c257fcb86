/*
 * Captures console messages to check the logger's filter and line formats. Level and
 * implementation tag are static session state, so each SetSessionVariables call governs the lines
 * that follow it.
 */
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Console.h"
#include "Support/LoopTest.h"

namespace Corvane::Ads {
namespace {

/// The loop gives each test a logger at its defaults.
class AdLoggerTest : public LoopTest
{
protected:
    AdLoggerTest()
    {
        _subscription = Runtime::Console::OnMessage().AddUntilRemoved(
            [this](const Runtime::ConsoleMessage& message) { _lines.push_back(message.Text); });
    }

    std::vector<std::string> _lines;
    // Declared after the lines, so it is destroyed before the vector its handler writes to.
    Runtime::Subscription _subscription;
};

TEST_F(AdLoggerTest, WritesOnlyUpToItsLevelWithTheImplementationTag)
{
    AdLogger::Info("starting");
    ASSERT_EQ(_lines.size(), 1u);
    // With no implementation set the tag is empty but its brackets remain.
    EXPECT_EQ(_lines[0], "[] starting");

    AdLogger::SetSessionVariables(AdLogger::LogLevel::Warning, Implementation::Native);
    AdLogger::Info("info");
    AdLogger::Trace("trace");
    AdLogger::Warning("warning");
    AdLogger::Error("error");
    EXPECT_EQ(_lines, (std::vector<std::string>{"[] starting", "[Native] warning", "[Native] error"}));

    AdLogger::SetSessionVariables(AdLogger::LogLevel::None, Implementation::Native);
    AdLogger::Error("silent");
    // None silences errors too; the count stays at the three lines written before.
    EXPECT_EQ(_lines.size(), 3u);

    AdLogger::SetSessionVariables(AdLogger::LogLevel::Trace, Implementation::Native);
    AdLogger::Trace("NativeInterface", "show", {"\"lobby\"", "1"});
    // This overload has a format of its own: parameters are joined by commas without blanks, and
    // quotes appear only where the caller supplied them.
    EXPECT_EQ(_lines.back(), "implementation=Native class=NativeInterface method=show params=[\"lobby\",1]");
}

} // namespace
} // namespace Corvane::Ads
