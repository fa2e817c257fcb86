/*
 * Checks which events the remote logger lets through, how it completes an entry and which way the
 * entry leaves. Events pass a filter of levels per context, built from defaults and an override
 * kept in the preferences. They then go to the log service, recorded here by a fake, or before
 * sign-in straight out as a web request if they may not wait. The last test enters through the
 * socket log, which hands its entries to the same logger.
 */
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/KvrRemoteLogger/CustomModifier.h"
#include "Packages/KvrRemoteLogger/RemoteLogger.h"
#include "Packages/KvrRemoteLogger/SocketRemoteLog.h"
#include "Runtime/Exception.h"
#include "tests/Packages/CorvaneServices/ServiceClientFixture.h"

#include <gtest/gtest.h>

namespace Kvr::RemoteLogging {
namespace {

using Corvane::Core::Json;
using Corvane::Core::VariantMap;
using Runtime::Exception;

/// Records what reaches the log service.
class RecordingLogService final : public Corvane::Services::LogServiceBase
{
public:
    Task<Corvane::Core::Result<>> Log(std::string level, VariantMap entry) override
    {
        // Level and entry are kept apart because the logger spells the level differently in each.
        Entries.emplace_back(std::move(level), std::move(entry));
        return Task<Corvane::Core::Result<>>::FromResult(Corvane::Core::Result<>::Success());
    }
    Task<Corvane::Services::LogBatchResult> Log(std::vector<Corvane::Services::LogEntry>,
                                                std::optional<VariantMap>) override
    {
        // The batch and performance overloads exist only to satisfy the base. They record nothing,
        // so an entry sent through them would not show up in Entries.
        return Task<Corvane::Services::LogBatchResult>::FromResult(
            Corvane::Services::LogBatchResult(std::vector<Corvane::Core::Result<>>{}));
    }
    Task<Corvane::Core::Result<>> LogPerformance(std::shared_ptr<const Corvane::Services::IPerformanceMetric>) override
    {
        return Task<Corvane::Core::Result<>>::FromResult(Corvane::Core::Result<>::Success());
    }
    Task<Corvane::Services::LogBatchResult> LogPerformance(Corvane::Services::MetricList) override
    {
        return Task<Corvane::Services::LogBatchResult>::FromResult(
            Corvane::Services::LogBatchResult(std::vector<Corvane::Core::Result<>>{}));
    }

    std::vector<std::pair<std::string, VariantMap>> Entries;

protected:
    void Dispose(bool) override {}
};

// Three distinct types let the exception test tell the links of a chain apart by name.
QUADREL_EXCEPTION(OuterFault, Exception);
QUADREL_EXCEPTION(MiddleFault, Exception);
QUADREL_EXCEPTION(InnerFault, Exception);

class RemoteLoggerTest : public Corvane::Testing::ServiceClientFixture
{
protected:
    RemoteLogLevels Defaults() const
    {
        RemoteLogLevels levels;
        for (const char* context : {"login", "socket", "admon", "purchase", "addressable_download", "partner_campaign"})
            levels[context] = RemoteLogLevel::Info;
        return levels;
    }

    /// Every event goes through the log service, so that the filter alone decides what is seen.
    std::size_t SentAfter(const std::function<void()>& log)
    {
        // Counts the difference, so entries left by earlier calls in the same test do not matter.
        const std::size_t before = _logService->Entries.size();
        log();
        return _logService->Entries.size() - before;
    }

    std::string Text(const VariantMap& entry, const std::string& key)
    {
        // An absent key and a value that is not a string both give "<missing>". A check against
        // that text therefore proves that the key exists and holds a string.
        const auto* value = entry.Find(key);
        return value && value->AsString() ? *value->AsString() : std::string("<missing>");
    }

    // Shared by the configurations of one test, so a second one built on it reads what the first
    // has stored, as after a restart.
    std::shared_ptr<Corvane::Core::InMemoryPreferences> _preferences = New<Corvane::Core::InMemoryPreferences>();
    std::shared_ptr<RecordingLogService> _logService = New<RecordingLogService>();
    // The service and the preferences are declared first because initializers run in that order.
    // The two last arguments come back in entries as appVersion and bundleVersion.
    std::shared_ptr<RemoteLogger> _logger = New<RemoteLogger>(_logService, _client, _client->Settings(), nullptr,
                                                              New<Corvane::Core::DeviceInfoDefault>(), "1.4.2", "318");
};

TEST_F(RemoteLoggerTest, PerContextLevelsFollowTheDefaultsAndTheStoredOverride)
{
    auto config = New<RemoteLoggerConfig>(Defaults(), _preferences);
    _logger->SetLoggerConfig(config);
    // The closing true lets the event wait for sign-in. It then goes to the log service even
    // though nobody has signed in, which is where SentAfter() counts.
    EXPECT_EQ(SentAfter([&] { _logger->Info("bought", "purchase", {}, nullptr, true); }), 1U);

    // Info lies below Warn, so the purchase event that passed a moment ago is now dropped while a
    // warning still passes. None silences a context completely, even for errors.
    config->SetOverrideConfig(RemoteLogLevels{{"purchase", RemoteLogLevel::Warn}, {"socket", RemoteLogLevel::None}});
    EXPECT_EQ(SentAfter([&] { _logger->Info("bought", "purchase", {}, nullptr, true); }), 0U);
    EXPECT_EQ(SentAfter([&] { _logger->Warn("slow", "purchase", {}, nullptr, true); }), 1U);
    EXPECT_EQ(SentAfter([&] { _logger->Error("lost", "socket", {}, nullptr, true); }), 0U);
    // A context without a level of its own is not filtered out, and neither is an empty one.
    EXPECT_EQ(SentAfter([&] { _logger->Info("any", "unlisted", {}, nullptr, true); }), 1U);
    EXPECT_EQ(SentAfter([&] { _logger->Info("any", "", {}, nullptr, true); }), 1U);

    // The override survives a restart; removing it brings back the defaults.
    EXPECT_EQ(New<RemoteLoggerConfig>(Defaults(), _preferences)->Config()->at("purchase"), RemoteLogLevel::Warn);
    // Passing no override deletes the stored key as well as the levels in use, so the socket
    // context is back at its default too.
    config->SetOverrideConfig(std::nullopt);
    EXPECT_FALSE(_preferences->HasKey(RemoteLoggerConfig::RemoteLoggerConfigPrefKey));
    EXPECT_EQ(*config->Config(), Defaults());
}

TEST_F(RemoteLoggerTest, StoredOverrideTakesLevelNamesInAnyCaseAndSkipsWhatIsNotOne)
{
    struct Case
    {
        const char* Stored;
        RemoteLogLevel Purchase;
        std::optional<RemoteLogLevel> Extra;
    };
    // A level name is accepted in any case, and so is a number inside a string: "4" gives Error,
    // while the bare JSON number 3 is ignored. A bad value costs only its own entry: "loud" leaves
    // purchase at Info, yet extra still becomes None. An array, cut JSON or plain text leaves all
    // defaults in place.
    const Case cases[] = {
        {R"({"purchase":"wARn","extra":"error"})", RemoteLogLevel::Warn, RemoteLogLevel::Error},
        {R"({"purchase":"4"})", RemoteLogLevel::Error, std::nullopt},
        {R"({"purchase":3})", RemoteLogLevel::Info, std::nullopt},
        {R"({"purchase":"loud","extra":"None"})", RemoteLogLevel::Info, RemoteLogLevel::None},
        {R"(["warn"])", RemoteLogLevel::Info, std::nullopt},
        {R"({"purchase":"warn")", RemoteLogLevel::Info, std::nullopt},
        {"not json", RemoteLogLevel::Info, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Stored);
        // Written directly to the preferences before the configuration is built, since the stored
        // text is read during construction.
        _preferences->SetString(RemoteLoggerConfig::RemoteLoggerConfigPrefKey, test.Stored);
        const auto levels = New<RemoteLoggerConfig>(Defaults(), _preferences)->Config();
        EXPECT_EQ(levels->at("purchase"), test.Purchase);
        // An absent context becomes nullopt, so one comparison covers both a wrong level and an
        // entry that should not exist.
        EXPECT_EQ(levels->contains("extra") ? std::optional(levels->at("extra")) : std::nullopt, test.Extra);
        EXPECT_EQ(levels->at("login"), RemoteLogLevel::Info);
    }
}

TEST_F(RemoteLoggerTest, OverrideIsStoredAsLevelNames)
{
    New<RemoteLoggerConfig>(Defaults(), _preferences)
        ->SetOverrideConfig(RemoteLogLevels{{"admon", RemoteLogLevel::Warn}});
    // Only the override itself is stored, without the defaults it is laid over.
    EXPECT_EQ(_preferences->GetString(RemoteLoggerConfig::RemoteLoggerConfigPrefKey, ""), R"({"admon":"Warn"})");
}

TEST_F(RemoteLoggerTest, EntryIsTheCallersParametersCompleted)
{
    // The caller's own "message" parameter loses to the message argument, while "step", which the
    // logger does not set, is kept.
    _logger->Warn("Web Login Success", "login", VariantMap{{"message", "replaced"}, {"step", "jwt"}}, nullptr, true);
    ASSERT_EQ(_logService->Entries.size(), 1U);
    const auto& [level, entry] = _logService->Entries.front();
    // The service receives the level as "Warn"; the entry carries it in lower case.
    EXPECT_EQ(level, "Warn");
    EXPECT_EQ(Text(entry, "message"), "Web Login Success");
    EXPECT_EQ(Text(entry, "step"), "jwt");
    EXPECT_EQ(Text(entry, "logContext"), "login");
    EXPECT_EQ(Text(entry, "logLevel"), "warn");
    EXPECT_EQ(Text(entry, "appVersion"), "1.4.2");
    EXPECT_EQ(Text(entry, "bundleVersion"), "318");
    // rfind with position 0 tests for a prefix: the calling file and function come first, and what
    // follows them is left open. TestBody is the method that TEST_F generates around this code.
    EXPECT_EQ(Text(entry, "logger").rfind("RemoteLoggerTests.cpp::TestBody::", 0), 0U) << Text(entry, "logger");
    EXPECT_NE(Text(entry, "DeviceOS"), "<missing>");
    EXPECT_NE(Text(entry, "DevicePlatform"), "<missing>");
    EXPECT_FALSE(entry.Contains("exceptionType"));
    const std::string time = Text(entry, "occurredAtTime");
    EXPECT_EQ(time, DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss") + "+00:00");

    const std::string session = Text(entry, "session");
    EXPECT_EQ(session.size(), 32U);
    EXPECT_EQ(session.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The session must be the same for all entries of a run. An empty context leaves the key out
    // instead of storing an empty text.
    _logger->Info("again", "", {}, nullptr, true);
    EXPECT_EQ(Text(_logService->Entries.back().second, "session"), session);
    EXPECT_FALSE(_logService->Entries.back().second.Contains("logContext"));
    // The modifier replaces a session that is already present with the one the logger uses, so
    // entries from both sides can be matched.
    VariantMap kitEntry{{"session", "older"}};
    CustomModifier().Modify(kitEntry);
    EXPECT_EQ(Text(kitEntry, "session"), session);
}

TEST_F(RemoteLoggerTest, ExceptionChainGivesEveryTypeAndTheInnermostMessageAndTrace)
{
    std::exception_ptr inner;
    try {
        // Thrown and caught, unlike the two outer faults, because the trace compared below is
        // taken from this one.
        throw InnerFault("disk gone");
    } catch (...) {
        inner = std::current_exception();
    }
    const auto chain =
        std::make_exception_ptr(OuterFault("save failed", std::make_exception_ptr(MiddleFault("io", inner))));
    _logger->Error("save", "login", {}, chain, true);
    const auto& entry = _logService->Entries.back().second;
    // Type names run from the outermost to the innermost, joined by hyphens. Message and trace
    // come from the innermost fault alone: "disk gone", not "save failed".
    EXPECT_EQ(Text(entry, "exceptionType"), "OuterFault-MiddleFault-InnerFault");
    EXPECT_EQ(Text(entry, "exceptionMessage"), "disk gone");
    EXPECT_EQ(Text(entry, "stackTrace"), Runtime::Inspect(inner).Trace);
    EXPECT_EQ(Text(entry, "stackTrace").rfind("  at RemoteLoggerTests.cpp:", 0), 0U);

    // An exception that is not ours has no trace.
    _logger->Error("save", "login", {}, std::make_exception_ptr(std::runtime_error("plain")), true);
    // The key stays in the entry and holds the text "null".
    EXPECT_EQ(Text(_logService->Entries.back().second, "stackTrace"), "null");
    EXPECT_EQ(Text(_logService->Entries.back().second, "exceptionMessage"), "plain");
}

TEST_F(RemoteLoggerTest, BeforeSignInAnEventThatMayNotWaitIsPostedAtOnce)
{
    // Without the closing true the event may not wait, so it leaves as a web request with its
    // level at the end of the address, and the log service sees nothing.
    _logger->Info("Socket Connect Start", "socket", VariantMap{{"host", "game-1"}});
    EXPECT_TRUE(_logService->Entries.empty());
    ASSERT_EQ(_web->Requests.size(), 1U);
    EXPECT_EQ(_web->Last().Url(), "https://api.example/log/v1/app/app-7/level/Info");
    const auto body = LastBody();
    EXPECT_EQ(Text(body, "host"), "game-1");
    EXPECT_EQ(Text(body, "message"), "Socket Connect Start");
    // Answers the pending request before sign-in, so that the count checked afterwards covers
    // finished work.
    _web->Last().Reply(200, "{}");
    Step();

    // Signed in, the same event goes through the log service.
    SignIn();
    _logger->Error("OnDisconnected", "socket");
    EXPECT_EQ(_web->Requests.size(), 1U);
    ASSERT_EQ(_logService->Entries.size(), 1U);
    EXPECT_EQ(_logService->Entries.front().first, "Error");
}

TEST_F(RemoteLoggerTest, SocketEntriesReachTheLoggerWithTheirLevelContextAndParameters)
{
    // The configuration also works without preferences; the levels given here are then all it has.
    _logger->SetLoggerConfig(New<RemoteLoggerConfig>(RemoteLogLevels{{"socket", RemoteLogLevel::Warn}}, nullptr));
    SocketRemoteLog socketLog(_logger);
    // Below the Warn set for this context, so of the two entries only the second arrives.
    socketLog.Log({.Level = Network::RemoteLogLevel::Info,
                   .Message = "Switched to ipv6",
                   .Context = "socket",
                   .WaitForServiceClientAuth = true});
    socketLog.Log({.Level = Network::RemoteLogLevel::Error,
                   .Message = "OnDisconnected",
                   .Context = "socket",
                   .Parameters = {{"socket_error_code", "ConnectionReset"}},
                   .WaitForServiceClientAuth = true});
    ASSERT_EQ(_logService->Entries.size(), 1U);
    const auto& [level, entry] = _logService->Entries.front();
    EXPECT_EQ(level, "Error");
    EXPECT_EQ(Text(entry, "socket_error_code"), "ConnectionReset");
    EXPECT_EQ(Text(entry, "logContext"), "socket");
}

} // namespace
} // namespace Kvr::RemoteLogging
