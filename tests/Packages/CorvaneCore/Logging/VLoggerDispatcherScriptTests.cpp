/*
 * Checks how log entries reach the engine console through a script on a scene node. Entries added
 * on the main thread are written at once, while those from other threads wait in a queue until the
 * main thread takes a step or processes them. The fixture listens to the console and collects the
 * messages, so the tests see the final text, type and splitting.
 */
#include "Packages/CorvaneCore/Logging/NovumConsoleAppender.h"
#include "Packages/CorvaneCore/Logging/VLoggerDispatcherScript.h"
#include "Platform/Scene/Node.h"
#include "Support/LoopTest.h"

#include <thread>

using namespace Corvane::Core::VLogger;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class VLoggerDispatcherScriptTest : public LoopTest
{
protected:
    VLoggerDispatcherScriptTest()
    {
        // Messages of type Exception are left out, so _written holds just the log lines.
        // TakeExceptions picks up the reported exceptions.
        _listening = Console::OnMessage().AddUntilRemoved([this](const ConsoleMessage& message) {
            if (message.Type != LogType::Exception)
                _written.push_back(message);
        });
    }

    void Add(LogLevel level, std::string message, std::exception_ptr exception = nullptr)
    {
        _script.AddLogMessage(level, "Store", std::move(message), std::move(exception), std::nullopt,
                              DateTime::UtcNow());
    }

    // Must come before _script, whose initializer adds the script to this node and keeps a
    // reference to it.
    std::shared_ptr<Platform::Node> _node = Platform::Node::Create("dispatcher");
    VLoggerDispatcherScript& _script = _node->Add<VLoggerDispatcherScript>();
    std::vector<ConsoleMessage> _written;
    Subscription _listening;
};

TEST_F(VLoggerDispatcherScriptTest, EntriesOfOtherThreadsWaitForTheMainThreadAndKeepTheirOrder)
{
    Add(LogLevel::Warn, "at once");
    ASSERT_EQ(_written.size(), 1U);
    EXPECT_EQ(_written[0].Type, LogType::Warning);
    EXPECT_THAT(_written[0].Text, HasSubstr(" [WARN] Store: at once"));

    // Joining the thread makes sure both entries are queued before the count is checked. It is
    // still 1 then, so nothing was written from the other thread.
    std::thread([&] {
        Add(LogLevel::Error, "first");
        Add(LogLevel::Info, "second");
    }).join();
    EXPECT_EQ(_written.size(), 1U);
    Step();
    ASSERT_EQ(_written.size(), 3U);
    EXPECT_EQ(_written[1].Type, LogType::Error);
    EXPECT_THAT(_written[1].Text, HasSubstr("first"));
    EXPECT_EQ(_written[2].Type, LogType::Log);
}

TEST_F(VLoggerDispatcherScriptTest, LongEntriesGoLineByLineInPiecesTheConsoleTakes)
{
    // The time, level and name take up room in the first piece. Later pieces carry on with the
    // bare text, so the third starts with x.
    Add(LogLevel::Info, std::string(2000, 'x'));
    ASSERT_EQ(_written.size(), 3U);
    EXPECT_EQ(_written[0].Text.size(), VLoggerDispatcherScript::MaxPieceLength);
    EXPECT_THAT(_written[2].Text, StartsWith("xxx"));

    _written.clear();
    // The carriage return and line feed count as one break, giving two messages, each with its own
    // prefix. The exception is named on the last line alone and is also reported separately.
    Add(LogLevel::Info, std::string(600, 'a') + "\r\n" + std::string(600, 'b'),
        std::make_exception_ptr(IoException("disk")));
    ASSERT_EQ(_written.size(), 2U);
    EXPECT_THAT(_written[0].Text, HasSubstr("Store: aaa"));
    EXPECT_THAT(_written[0].Text, testing::Not(HasSubstr("with exception")));
    EXPECT_THAT(_written[1].Text, HasSubstr("Store: bbb"));
    EXPECT_THAT(_written[1].Text, HasSubstr(" - with exception IoException:"));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("disk")));
}

TEST_F(VLoggerDispatcherScriptTest, TheConsoleOutputWritesOnlyThroughAnAttachedDispatcher)
{
    NovumConsoleAppender appender;
    // An entry written before a script is attached is dropped, not kept for later, so after
    // processing just "queued" is there.
    appender.WriteMessage(LogLevel::Error, "Store", "unattached", nullptr);
    EXPECT_TRUE(_written.empty());
    appender.SetScript(&_script);
    std::thread([&] { appender.WriteMessage(LogLevel::Error, "Store", "queued", nullptr); }).join();
    appender.ProcessLoggedMessages();
    ASSERT_EQ(_written.size(), 1U);
    EXPECT_THAT(_written[0].Text, HasSubstr("queued"));
}

} // namespace
