/*
 * Covers the parts around writing a log entry: named loggers, the console output, the text form of
 * values and sampling by user. The loggers from the factory report each level as disabled and
 * accept messages without effect, so the first test checks names and the absence of errors. The
 * remaining tests call their helper directly and compare exact text or repeated decisions.
 */
#include "Packages/CorvaneCore/Logging/ConsoleAppender.h"
#include "Packages/CorvaneCore/Logging/Log.h"
#include "Packages/CorvaneCore/Logging/LogSampler.h"
#include "Packages/CorvaneCore/Logging/Logger.h"
#include "Packages/CorvaneCore/Logging/LoggerFactory.h"
#include "Packages/CorvaneCore/Logging/PrintUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace Corvane::Core::VLogger;
using namespace Runtime;

namespace {

class Tagged
{};

TEST(LoggerTest, LoggersAreNamedAndEnabledForNoLevel)
{
    const auto logger = LoggerFactory::Instance()->ForName("Net.Client");
    for (const LogLevel level : EnumValues<LogLevel>())
        EXPECT_FALSE(logger->IsEnabled(level));
    // A value outside the enumeration is answered with false and does not throw.
    EXPECT_FALSE(logger->IsEnabled(static_cast<LogLevel>(7)));
    // ForName creates a new logger on each call, so loggers cannot be compared by pointer to see
    // whether their names match.
    EXPECT_NE(LoggerFactory::Instance()->ForName("a"), LoggerFactory::Instance()->ForName("a"));
    EXPECT_EQ(std::dynamic_pointer_cast<Logger>(Log<Tagged>::Instance())->Name(), FullTypeNameOf(typeid(Tagged)));

    // Accepted in every form, and nothing comes of it.
    logger->Info("x {0}", 1);
    logger->Error(std::make_exception_ptr(IoException("disk")), "failed {0} {1}", 1, "two");
    Log<Tagged>::Warn("warn");
}

TEST(LoggerTest, ConsoleAppenderWritesOneLinePerEntry)
{
    std::ostringstream out;
    const auto appender = New<ConsoleAppender>(&out);
    appender->WriteMessage(LogLevel::Warn, "Net", "slow", nullptr, std::nullopt,
                           DateTime(2024, 3, 1, 12, 30, 5, DateTimeKind::Utc));
    EXPECT_EQ(out.str(), "2024-03-01 12:30:05+00:00 [WARN] Net: slow\n");
}

TEST(PrintUtilTest, ValuesAndCollections)
{
    // Sequences separate items with spaces and maps with commas, which is why an empty map prints
    // two blanks and an empty vector one.
    EXPECT_EQ(PrintUtil::ConvertToString(std::vector{1, 2}), "[ { 1 } { 2 } ]");
    EXPECT_EQ(PrintUtil::ConvertToString(std::vector<int>()), "[ ]");
    EXPECT_EQ(PrintUtil::ConvertToString(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "[ { a=1 }, { b=2 } ]");
    EXPECT_EQ(PrintUtil::ConvertToString(std::map<std::string, int>()), "[  ]");
    EXPECT_EQ(PrintUtil::ConvertToString(nullptr), "(null)");
    EXPECT_EQ(PrintUtil::ConvertToString(std::shared_ptr<int>()), "(null)");
    EXPECT_EQ(PrintUtil::ConvertToString(std::string("text")), "text");

    // A ToString that throws is replaced by a fixed text, so printing a value does not pass the
    // exception on to the caller.
    struct Throwing
    {
        std::string ToString() const { throw std::runtime_error("no text"); }
    };
    EXPECT_EQ(PrintUtil::ConvertToString(Throwing()), "(exceptionThrown)");
}

TEST(LogSamplerTest, SamplesByUserAreStable)
{
    LogSampler always(1.0, true);
    LogSampler never(0.0, true);
    LogSampler half(0.5, true);
    int sampled = 0;
    for (int user = 0; user < 200; ++user) {
        const std::string id = "user" + std::to_string(user);
        EXPECT_TRUE(always.IsSampled(id));
        EXPECT_FALSE(never.IsSampled(id));
        const bool first = half.IsSampled(id);
        // Without an id the sampler repeats the decision it made for the last one.
        EXPECT_EQ(half.IsSampled(std::nullopt), first);
        // A fresh sampler reaches the same decision, so it depends on the id and the rate and not
        // on chance or earlier calls.
        LogSampler again(0.5, true);
        EXPECT_EQ(again.IsSampled(id), first);
        sampled += first ? 1 : 0;
    }
    // At a rate of 0.5 about 100 of 200 users are expected. The wide bounds allow for uneven
    // spread among these ids.
    EXPECT_GT(sampled, 50);
    EXPECT_LT(sampled, 150);
}

} // namespace
