#include "Packages/CorvaneServices/Log/IEntryModifier.h"
#include "Packages/CorvaneServices/Log/LogServiceAppender.h"
#include "Support/LoopTest.h"

using namespace Corvane::Services;
using Corvane::Core::VariantMap;
using Corvane::Core::VLogger::LogLevel;

namespace {

/// Keeps what the appender queues.
class RecordingLog final : public LogServiceBase
{
public:
    Task<Corvane::Core::Result<>> Log(std::string, VariantMap) override { return nullptr; }
    Task<LogBatchResult> Log(std::vector<LogEntry> entries, std::optional<VariantMap> modifiers) override
    {
        for (auto& entry : entries)
            Entries.push_back(std::move(entry));
        Modifiers = modifiers;
        return Task<LogBatchResult>::FromResult(LogBatchResult(std::vector<Corvane::Core::Result<>>{}));
    }
    Task<Corvane::Core::Result<>> LogPerformance(std::shared_ptr<const IPerformanceMetric>) override { return nullptr; }
    Task<LogBatchResult> LogPerformance(MetricList) override { return nullptr; }

    std::vector<LogEntry> Entries;
    std::optional<VariantMap> Modifiers;

protected:
    void Dispose(bool) override {}
};

class LogServiceAppenderTest : public LoopTest
{
protected:
    void Write(const std::string& name, const std::string& message, std::exception_ptr error = nullptr,
               std::optional<std::string> trace = std::nullopt)
    {
        _appender->WriteMessage(LogLevel::Error, name, message, error, trace, DateTime::UtcNow());
    }
    std::string Field(std::string_view key, std::size_t entry = 0) const
    {
        const auto* value = _log->Entries.at(entry).Entry().Find(key);
        return value && value->AsString() ? *value->AsString() : "<none>";
    }

    std::shared_ptr<RecordingLog> _log = New<RecordingLog>();
    std::shared_ptr<LogServiceAppender> _appender =
        New<LogServiceAppender>(nullptr, _log, nullptr, std::vector<std::shared_ptr<IEntryModifier>>{});
};

TEST_F(LogServiceAppenderTest, SendsTheExceptionChainWithTheInnermostTrace)
{
    std::exception_ptr chain;
    try {
        try {
            try {
                throw IoException("disk");
            } catch (...) {
                throw InvalidOperationException("save", std::current_exception());
            }
        } catch (...) {
            throw ArgumentException("outer", std::current_exception());
        }
    } catch (...) {
        chain = std::current_exception();
    }
    Write("Quadrel.Core.Store", "failed", chain, "ignored");
    ASSERT_EQ(_log->Entries.size(), 1U);
    EXPECT_EQ(_log->Entries[0].Level(), "error");
    EXPECT_EQ(Field("exceptionType"), "ArgumentException-InvalidOperationException-IoException");
    EXPECT_EQ(Field("exceptionMessage"), "disk");
    EXPECT_NE(Field("stackTrace"), "ignored");
    EXPECT_EQ(Field("PackageName"), "<none>");

    Write("Corvane.Services.DravexService", "plain", nullptr, std::string(6000, 't'));
    EXPECT_EQ(Field("stackTrace", 1).size(), 5000U);
    EXPECT_EQ(Field("PackageName", 1), "Corvane.Vsk.Services");
    EXPECT_EQ(Field("PackageVersion", 1), "2025.1.0");
}

TEST_F(LogServiceAppenderTest, NeverSendsWhatConcernsItsOwnSending)
{
    Write("Quadrel.Core.Remote", "POST log/v1/app/1/levels failed");
    Write("Corvane.Services.BatchedLogService", "dropped");
    Write("Quadrel.Core.Remote", "Dropping log messages");
    EXPECT_TRUE(_log->Entries.empty());
    Write("Quadrel.Core.Remote", "kept");
    EXPECT_EQ(_log->Entries.size(), 1U);
    EXPECT_TRUE(_log->Modifiers.has_value());
}

} // namespace
