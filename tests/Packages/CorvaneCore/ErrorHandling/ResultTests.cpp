#include "Packages/CorvaneCore/ErrorHandling/ResultExtensions.h"
#include "Packages/CorvaneCore/ErrorHandling/Unit.h"
#include "Packages/CorvaneCore/ErrorHandling/WebErrorInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Corvane::Core;
using namespace Runtime;

namespace {

enum class LoadError { None = 1, Unknown = -1, NotFound = -2, InvalidFormat = -3 };
QUADREL_ENUM(LoadError, None, Unknown, NotFound, InvalidFormat)

using LoadResult = Result<int, LoadError>;

struct FakeRequest
{
    std::string ToString() const { return "GET /"; }
};
struct FakeResponse
{
    std::string ToString() const { return "404"; }
};
using FakeWebErrorInfo = WebErrorInfo<LoadError, FakeRequest, FakeResponse>;

TEST(ResultTest, TextFormsOfSuccessesAndFailures)
{
    EXPECT_EQ(Result<>::Success().ToString(), "Success");
    EXPECT_EQ((Result<Unit, LoadError>::Success({}).ToString()), "Success: ()");
    EXPECT_EQ(Result<>::Error(LoadError::NotFound).ToString(), "Error: Error=NotFound, Message=NotFound.");
    EXPECT_EQ(LoadResult::Error(LoadError::Unknown, "bad").ToString(), "Error: Error=Unknown, Message=bad.");
    EXPECT_EQ(Result<>::Error(ErrorInfoPtr()).ToString(), "Error: ");
}

template <class First> constexpr bool AcceptsTextAfter = requires(First first) { Result<>::Error(first, "text"); };

// A code left empty with a literal message must make a failure with that message, not one without error information.
TEST(ResultTest, AnEmptyCodeWithALiteralMessageKeepsTheMessage)
{
    const Result<> failed = Result<>::Error({}, "No store is available.");
    ASSERT_NE(failed.ErrorInfo(), nullptr);
    EXPECT_EQ(failed.ErrorInfo()->Message(), "No store is available.");
    EXPECT_FALSE(failed.ErrorValue().HasValue());

    const auto info = std::make_shared<const ErrorInfo<>>(7, "kept");
    EXPECT_EQ(Result<>::Error(info).ErrorInfo(), info);
    EXPECT_EQ(Result<>::Error(info, true).ErrorInfo(), info);
    static_assert(!AcceptsTextAfter<ErrorInfoPtr>, "error information and a text is no overload");
}

TEST(ResultTest, MessageFallsBackFromCodeToInnerErrorToException)
{
    const auto inner = std::make_shared<const ErrorInfo<>>(nullptr, "inner");
    EXPECT_EQ(ErrorInfo<LoadError>(LoadError::NotFound, "").Message(), "");
    EXPECT_EQ(ErrorInfo<>(nullptr, std::nullopt, inner).Message(), "inner");
    EXPECT_EQ(ErrorInfo<>(nullptr, std::nullopt, nullptr, std::make_exception_ptr(IoException("disk"))).Message(),
              "disk");
    EXPECT_EQ(ErrorInfo<>(nullptr).Message(), "");

    const FakeWebErrorInfo web(LoadError::InvalidFormat);
    EXPECT_EQ(ErrorInfo<FakeWebErrorInfo>(web).Message(),
              "[WebErrorInfo: ErrorType=InvalidFormat, Request=, Response=]");
    const FakeWebErrorInfo answered(LoadError::NotFound, std::make_shared<FakeRequest>(),
                                    std::make_shared<FakeResponse>());
    EXPECT_EQ(Result<FakeWebErrorInfo>::Error(answered).ErrorInfo()->Message(),
              "[WebErrorInfo: ErrorType=NotFound, Request=GET /, Response=404]");
}

TEST(ResultTest, InnerErrorsPrintOneALineUnlessThereIsAnException)
{
    const auto deepest = std::make_shared<const ErrorInfo<>>(3, "c");
    const auto middle = std::make_shared<const ErrorInfo<>>(2, "b", deepest);
    EXPECT_EQ(ErrorInfo<>(1, "a", middle).ToString(),
              "Error=1, Message=a.  Inner Error: \nError=2, Message=b.  Inner Error: \nError=3, Message=c.");

    const std::string withException =
        ErrorInfo<>(1, "a", middle, std::make_exception_ptr(IoException("disk"))).ToString();
    EXPECT_THAT(withException, testing::StartsWith("Error=1, Message=a, Exception Type=Runtime.IoException, "
                                                   "Exception Message=disk, Stack Trace: "));
    EXPECT_THAT(withException, testing::Not(testing::HasSubstr("Inner Error")));
}

TEST(ResultTest, ReadingTheOutcomeMarksTheResultChecked)
{
    auto success = LoadResult::Success(5);
    EXPECT_TRUE(success.PeekSuccessful());
    EXPECT_EQ(success.SuccessValue(), 5);
    EXPECT_FALSE(success.IsErrorChecked());
    EXPECT_TRUE(success.IsSuccessful());
    EXPECT_TRUE(success.IsErrorChecked());
    EXPECT_EQ(&success.ResetErrorCheck(), &success);
    EXPECT_FALSE(success.IsErrorChecked());

    // The wrong side gives a default and does not count as a look.
    EXPECT_EQ(success.ErrorValue(), LoadError{});
    EXPECT_FALSE(success.IsErrorChecked());
    EXPECT_EQ(success.ErrorInfo(), nullptr);
    EXPECT_TRUE(success.IsErrorChecked());

    const auto failure = LoadResult::Error(LoadError::NotFound);
    EXPECT_EQ(failure.SuccessValue(), 0);
    EXPECT_FALSE(failure.IsErrorChecked());
    EXPECT_EQ(failure.ErrorValue(), LoadError::NotFound);
    EXPECT_TRUE(failure.IsErrorChecked());

    const Result<>& untyped = failure;
    EXPECT_EQ(*untyped.ErrorValue().Get<LoadError>(), LoadError::NotFound);
    EXPECT_FALSE(Result<>::Success().ErrorValue());

    const auto dropped = LoadResult::Error(LoadError::Unknown);
    EXPECT_TRUE(DropErrors(dropped).IsErrorChecked());
    EXPECT_EQ(DropErrors(std::shared_ptr<LoadResult>()), nullptr);
}

TEST(ResultTest, WrongSideReadsReportAFailedPrecondition)
{
    std::vector<std::string> reported;
    Preconditions::EnablePreconditionFailCallback([&](const std::string& message) { reported.push_back(message); });
    static_cast<void>(LoadResult::Error(LoadError::Unknown).SuccessValue());
    static_cast<void>(LoadResult::Success(1).ErrorValue());
    Preconditions::DisablePreconditionFailCallback();
    EXPECT_THAT(reported, testing::ElementsAre("Precondition Failed! Statement is not true.",
                                               "Precondition Failed! Statement is not false."));
}

TEST(ResultTest, MappingKeepsOrDropsTheErrorInformation)
{
    const auto failure =
        LoadResult::Error(LoadError::NotFound, "missing", nullptr, std::make_exception_ptr(IoException("disk")));
    const auto mapped = Map(failure, [](int value) { return std::to_string(value); });
    EXPECT_EQ(mapped.ErrorInfo(), failure.ErrorInfo());
    EXPECT_EQ(Map(LoadResult::Success(2), [](int value) { return value * 2.5; }).SuccessValue(), 5.0);

    const auto remapped = MapError(failure, [](LoadError) { return std::string("gone"); });
    EXPECT_EQ(remapped.ErrorInfo()->Message(), "gone");
    EXPECT_EQ(remapped.ErrorInfo()->Exception(), nullptr);
    EXPECT_EQ(failure.ErrorInfo()->Message(), "missing");

    EXPECT_EQ(Match(failure, [](int) { return 1; }, [](LoadError) { return 2; }), 2);
    EXPECT_EQ(SuccessOrDefault(failure), 0);
    EXPECT_EQ(SuccessOrElse(failure, 7), 7);
    EXPECT_EQ(SuccessOrThrow(LoadResult::Success(3)), 3);
    EXPECT_THROW(SuccessOrThrow(failure), InvalidOperationException);
}

TEST(ResultTest, AndAndOrPickWithoutReadingTheOther)
{
    const auto success = LoadResult::Success(1);
    const auto failure = LoadResult::Error(LoadError::Unknown);
    EXPECT_FALSE(And(success, failure).PeekSuccessful());
    EXPECT_EQ(And(failure, success).ErrorInfo(), failure.ErrorInfo());
    EXPECT_EQ(Or(failure, success).SuccessValue(), 1);
    EXPECT_EQ(Or(success, failure).SuccessValue(), 1);

    const auto unread = LoadResult::Error(LoadError::NotFound);
    static_cast<void>(Or(success, unread));
    EXPECT_FALSE(unread.IsErrorChecked());
}

TEST(ResultTest, EveryFailureIsAnnouncedAsItIsMade)
{
    std::vector<std::string> seen;
    auto subscription = Result<>::AnyError().AddUntilRemoved(
        [&](const ResultEventArgs& args) { seen.push_back(args.Result.ToString()); });
    static_cast<void>(LoadResult::Success(1));
    static_cast<void>(LoadResult::Error(LoadError::NotFound, "missing"));
    subscription.Reset();
    static_cast<void>(Result<>::Error(LoadError::Unknown));
    EXPECT_THAT(seen, testing::ElementsAre("Error: Error=NotFound, Message=missing."));

    EXPECT_TRUE(Result<>::DrainTrackedResults().empty());
}

TEST(ResultTest, UnitIsOneValue)
{
    EXPECT_TRUE(Unit{} == Unit{});
    EXPECT_FALSE(Unit{} < Unit{});
    EXPECT_TRUE(Unit{} >= Unit{});
    EXPECT_EQ(Unit{}.CompareTo(std::any()), 1);
    EXPECT_EQ(Unit{}.CompareTo(Unit{}), 0);
    EXPECT_THROW(static_cast<void>(Unit{}.CompareTo(std::string("x"))), ArgumentException);
    EXPECT_TRUE(Unit{}.Equals(Unit{}));
    EXPECT_FALSE(Unit{}.Equals(1));
    EXPECT_EQ(std::hash<Unit>{}({}), 0U);
}

} // namespace
