/*
 * Tests the static registry of log outputs and the rules that choose among them. RegisterAppender
 * gives an output a numbered slot, and GetAppenders answers with a bit mask in which bit n stands
 * for slot n, so the order of registration determines the expected numbers. Rules are built by
 * hand or loaded from lines of text, and they name outputs by key. Because the registry, the
 * current configuration and the player id are shared by the whole process, the fixture resets them
 * around each test.
 */
#include "Packages/CorvaneCore/Logging/AppenderBase.h"
#include "Packages/CorvaneCore/Logging/Config.h"
#include "Packages/CorvaneCore/Logging/ConsoleAppender.h"
#include "Packages/CorvaneCore/Logging/NovumConsoleAppender.h"
#include "Runtime/DateTime.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace Corvane::Core::VLogger;
using namespace Runtime;

namespace {

// Fills a slot and discards what it is given, since these tests look at slots and masks and not at
// written text. The using declaration keeps the base overloads visible, which the override would
// otherwise hide.
class Recorder final : public AppenderBase
{
public:
    using AppenderBase::WriteMessage;
    void WriteMessage(LogLevel, const std::string&, const std::string&, const std::exception_ptr&,
                      const std::optional<std::string>&, DateTime) override
    {}
};

class ConfigTest : public testing::Test
{
protected:
    // Clears what an earlier test may have left in the static state. The subscription comes last,
    // so the changes made by this cleanup are not counted in _changes.
    ConfigTest()
    {
        Config::ClearAppenders();
        Config::Current(nullptr);
        Config::ClearAppenders();
        Config::PlayerId(std::nullopt);
        _subscription = Config::OnConfigChanged().AddUntilRemoved([this] { ++_changes; });
    }
    ~ConfigTest() override
    {
        Config::ClearAppenders();
        Config::Current(nullptr);
        Config::ClearAppenders();
    }

    static Config::LogConfigPtr Rule(bool enable, LogLevel level, const std::string& pattern,
                                     std::vector<std::string> appenders, std::optional<std::set<std::string>> ids = {})
    {
        return std::make_shared<const Config::LogConfig>(enable, level, pattern, appenders, std::move(ids), false);
    }

    // Returns one mask per level, in the order Trace, Debug, Info, Warn, Error.
    static std::vector<std::uint32_t> Masks(const Config& config, const std::string& name)
    {
        std::vector<std::uint32_t> masks;
        for (const LogLevel level : EnumValues<LogLevel>())
            masks.push_back(config.GetAppenders(name, level));
        return masks;
    }

    // Declared before _subscription and so destroyed after it, because the subscribed callback
    // writes to it.
    int _changes = 0;
    Subscription _subscription;
};

TEST_F(ConfigTest, KeysAreCleanedAndReRegisteringKeepsTheSlot)
{
    // Keys are trimmed and compared without regard to case, so "  Console " and "console" share
    // slot 0. Replacing the output in a slot raises no change event, hence the count stays at 1.
    EXPECT_TRUE(Config::RegisterAppender("  Console ", New<Recorder>()));
    EXPECT_EQ(_changes, 1);
    const auto replacement = New<Recorder>();
    EXPECT_TRUE(Config::RegisterAppender("console", replacement));
    EXPECT_EQ(_changes, 1);
    EXPECT_EQ(Config::GetAppender(0), replacement);
    EXPECT_EQ(Config::GetAppender(1), nullptr);
    EXPECT_EQ(Config::GetAppender(-1), nullptr);
}

TEST_F(ConfigTest, StandardOutputGivesWayToTheEngineConsole)
{
    EXPECT_TRUE(Config::RegisterAppender("stdout", New<ConsoleAppender>()));
    // The stored output is not the object passed in: a NovumConsoleAppender takes its place.
    EXPECT_NE(std::dynamic_pointer_cast<NovumConsoleAppender>(Config::GetAppender(0)), nullptr);
}

TEST_F(ConfigTest, TakesAtMostThirtyOneOutputs)
{
    // The 31 slots use bits 0 to 30 of the mask. Once they are taken, registering fails even for
    // "out3", a key that already has a slot.
    for (int index = 0; index < 31; ++index)
        EXPECT_TRUE(Config::RegisterAppender("out" + std::to_string(index), New<Recorder>()));
    EXPECT_FALSE(Config::RegisterAppender("one more", New<Recorder>()));
    EXPECT_FALSE(Config::RegisterAppender("out3", New<Recorder>()));
    EXPECT_FALSE(Config::RegisterAppender("null", nullptr));
}

TEST_F(ConfigTest, UnregisteringMovesLaterOutputsDown)
{
    for (const char* key : {"a", "b", "c"})
        Config::RegisterAppender(key, New<Recorder>());
    // Removing slot 0 moves c from slot 2 to slot 1, so its mask becomes 1 << 1 = 2. A mask worked
    // out before an unregistration would point at the wrong outputs.
    const auto c = Config::GetAppender(2);
    EXPECT_TRUE(Config::UnRegisterAppender("A"));
    EXPECT_FALSE(Config::UnRegisterAppender("a"));
    EXPECT_EQ(Config::GetAppender(1), c);
    const Config config({Rule(true, LogLevel::Trace, ".*", {"c"})});
    EXPECT_EQ(config.GetAppenders("Any", LogLevel::Info), 2U);
}

TEST_F(ConfigTest, LaterRulesOverrideEarlierOnesBitByBit)
{
    Config::RegisterAppender("a", New<Recorder>());
    // An enabling rule covers its level and those above, a disabling one its level and those
    // below. For NetClient the first sets the bit from Info up and the second clears it up to
    // Warn, which leaves Error alone. "Game" does not match "Net" and keeps all three.
    const Config config({Rule(true, LogLevel::Info, ".*", {"a"}), Rule(false, LogLevel::Warn, "Net", {"A "})});
    EXPECT_THAT(Masks(config, "NetClient"), testing::ElementsAre(0, 0, 0, 0, 1));
    EXPECT_THAT(Masks(config, "Game"), testing::ElementsAre(0, 0, 1, 1, 1));
    // An empty logger name gets no output, even though ".*" would match it.
    EXPECT_EQ(config.GetAppenders("", LogLevel::Error), 0U);
}

TEST_F(ConfigTest, PlayerRestrictedRulesApplyToThatPlayerOnly)
{
    Config::RegisterAppender("a", New<Recorder>());
    // A set of ids limits the rule to those players, and without a current player it does not
    // apply. An empty set means no restriction.
    const Config restricted({Rule(true, LogLevel::Trace, ".*", {"a"}, std::set<std::string>{"7"})});
    const Config open({Rule(true, LogLevel::Trace, ".*", {"a"}, std::set<std::string>())});
    EXPECT_EQ(restricted.GetAppenders("x", LogLevel::Info), 0U);
    Config::PlayerId("8");
    EXPECT_EQ(restricted.GetAppenders("x", LogLevel::Info), 0U);
    Config::PlayerId("7");
    EXPECT_EQ(restricted.GetAppenders("x", LogLevel::Info), 1U);
    Config::PlayerId(std::nullopt);
    EXPECT_EQ(open.GetAppenders("x", LogLevel::Info), 1U);
}

TEST_F(ConfigTest, RulesReadFromLines)
{
    Config::RegisterAppender("console", New<Recorder>());
    Config::RegisterAppender("file", New<Recorder>());
    // The first character of a line is its separator, so a pattern may hold the other one. Then
    // come switch, level, pattern, outputs and optional player ids. Lines with too few fields are
    // skipped, but an unknown level or a broken pattern makes the whole load fail.
    const auto loaded =
        Config::Load({"|enable|Trace|.*|console, file", ";disable;debug;^Net\\.;console, file;42", "|too|few", "x"});
    ASSERT_TRUE(loaded.IsSuccessful);
    ASSERT_EQ(loaded.Config->LogConfigs().size(), 2U);
    // Both outputs are on, 1 | 2 = 3, as the disabling rule waits for player 42. Once that id is
    // set, Debug drops to 0 while Info, above the rule's level, stays at 3.
    EXPECT_EQ(loaded.Config->GetAppenders("Net.Socket", LogLevel::Debug), 3U);
    Config::PlayerId("42");
    EXPECT_EQ(loaded.Config->GetAppenders("Net.Socket", LogLevel::Debug), 0U);
    EXPECT_EQ(loaded.Config->GetAppenders("Net.Socket", LogLevel::Info), 3U);

    EXPECT_EQ(Config::Load({"|enable|Verbose|.*|console"}).Error, VLoggerLoadError::InvalidFormat);
    EXPECT_EQ(Config::Load({"|enable|Info|(|console"}).Error, VLoggerLoadError::InvalidFormat);
    EXPECT_EQ(Config::LoadFromFile("/nonexistent/rules.txt").Error, VLoggerLoadError::NotFound);

    const TemporaryFolder folder;
    const auto path = folder.Path() / "rules.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded. Level 2 is Info, and the carriage return must not become part of the key "file".
    std::ofstream(path) << "|enable|2|Game|file\r\n";
    const auto fromFile = Config::LoadFromFile(path);
    ASSERT_TRUE(fromFile.IsSuccessful);
    EXPECT_EQ(fromFile.Config->GetAppenders("Game", LogLevel::Info), 2U);
}

TEST_F(ConfigTest, ASafeRuleWithABadPatternMatchesNothing)
{
    Config::RegisterAppender("a", New<Recorder>());
    // The last argument makes a broken pattern yield a disabled rule without outputs. The Rule
    // helper passes false there, so this rule is built directly.
    const auto rule = std::make_shared<const Config::LogConfig>(true, LogLevel::Trace, "(",
                                                                std::vector<std::string>{"a"}, std::nullopt, true);
    EXPECT_FALSE(rule->Enable());
    EXPECT_TRUE(rule->Appenders().empty());
    const Config config({rule});
    EXPECT_EQ(config.GetAppenders("(", LogLevel::Error), 0U);
}

TEST_F(ConfigTest, TheDefaultConfigurationRegistersTheConsole)
{
    // With no configuration set, asking for the current one creates a default with one rule and
    // registers a console in slot 0. Later calls return the same object.
    const auto current = Config::Current();
    ASSERT_EQ(current->LogConfigs().size(), 1U);
    EXPECT_NE(Config::GetAppender(0), nullptr);
    EXPECT_EQ(current->GetAppenders("Anything", LogLevel::Info), 1U);
    EXPECT_EQ(current, Config::Current());

    Config::ClearAppenders();
    Config::RegisterAppender("mine", New<Recorder>());
    // Setting a configuration explicitly registers no console, so slot 1 stays empty.
    Config::Current(std::make_shared<Config>(std::vector<Config::LogConfigPtr>()));
    EXPECT_EQ(Config::GetAppender(1), nullptr);

    const auto rule = Rule(true, LogLevel::Info, ".*", {"mine"});
    const int before = _changes;
    EXPECT_TRUE(Config::Current()->AddLogConfig(rule));
    EXPECT_FALSE(Config::Current()->AddLogConfig(rule));
    EXPECT_TRUE(Config::Current()->RemoveLogConfig(rule));
    EXPECT_FALSE(Config::Current()->RemoveLogConfig(rule));
    // Adding a rule twice or removing it twice fails the second time, and just the two calls that
    // took effect raise a change.
    EXPECT_EQ(_changes, before + 2);
}

TEST_F(ConfigTest, AListenersFailureIsSwallowed)
{
    const auto failing = Config::OnConfigChanged().AddUntilRemoved([] { throw std::runtime_error("listener"); });
    EXPECT_NO_THROW(Config::RaiseConfigChanged());
}

} // namespace
