/*
 * Checks the three ways of testing a condition: Preconditions returns a result that converts to
 * bool and carries a message on failure, MultiPreconditions gathers the messages of several such
 * checks, and Assert throws or hands the failure to a callback. The failure callbacks of
 * Preconditions and Assert are static state, so a test that enables one has to disable it before
 * it ends, or later tests would run with it.
 */
#include "Packages/CorvaneCore/Preconditions/Assert.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace Corvane::Core;
using namespace Runtime;

namespace {

TEST(PreconditionsTest, FailuresCarryTheDefaultAndTheCallersMessage)
{
    // The caller's message is formatted and appended to the default one: "x {0}" with 5 becomes "x
    // 5".
    const auto failed = Preconditions::True(false, "x {0}", 5);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.ErrorMessage(), "Precondition Failed! Statement is not true. x 5");

    const std::shared_ptr<int> none;
    EXPECT_EQ(Preconditions::NotNull(none).ErrorMessage(),
              "Precondition Failed! Object is null when it's supposed to be not null.");
    // An empty caller's message adds nothing, not even a trailing space.
    EXPECT_EQ(Preconditions::NotNull(none, "").ErrorMessage(), Preconditions::NotNull(none).ErrorMessage());
    EXPECT_EQ(Preconditions::NullStruct(std::optional<int>(3), "{0} and {1}", "a", 'b').ErrorMessage(),
              "Precondition Failed! Nullable struct is not null when it's supposed to be null. a and b");
    // Doubled braces stand for single ones even when no arguments are given.
    EXPECT_EQ(Preconditions::NotNullOrEmpty(std::string(), "literal {{braces}}").ErrorMessage(),
              "Precondition Failed! String is null or empty when it's supposed to be not null or empty. literal "
              "{braces}");
}

TEST(PreconditionsTest, ChecksThatHoldReportNothing)
{
    int calls = 0;
    // The callback captures a local by reference, so it must be disabled before this test returns.
    Preconditions::EnablePreconditionFailCallback([&](const std::string&) { ++calls; });
    const int value = 1;
    EXPECT_TRUE(Preconditions::True(true, "unused {0}", 1));
    EXPECT_TRUE(Preconditions::False(false));
    EXPECT_TRUE(Preconditions::NotNull(&value));
    EXPECT_TRUE(Preconditions::Null(nullptr));
    // A held zero is still a value: the check asks whether the optional is filled, not what is in
    // it.
    EXPECT_TRUE(Preconditions::NotNullStruct(std::optional<int>(0)));
    EXPECT_TRUE(Preconditions::NullOrEmpty(std::optional<std::string>()));
    EXPECT_FALSE(Preconditions::True(true).ErrorMessage());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Preconditions::False(true));
    // The one failing check raises the count from 0 to 1, which shows that the zero above was not
    // due to a callback that was never connected.
    EXPECT_EQ(calls, 1);
    Preconditions::DisablePreconditionFailCallback();
}

TEST(PreconditionsTest, ABadCallersFormatDoesNotThrow)
{
    // The lone brace is no valid format. The raw text is kept in the message, so a mistake in the
    // caller's wording cannot hide the failed check. What follows the raw text is left open.
    const auto failed = Preconditions::True(false, "stray {", 1);
    EXPECT_THAT(*failed.ErrorMessage(), testing::StartsWith("Precondition Failed! Statement is not true. stray {"));
}

TEST(MultiPreconditionsTest, CollectsTheMessagesOfFailedChecks)
{
    MultiPreconditions checks;
    // With no checks made, the collection counts as successful and its message is an empty string,
    // not an empty optional.
    EXPECT_TRUE(checks.IsSuccessful());
    EXPECT_EQ(checks.ErrorMessage(), "");
    EXPECT_TRUE(checks.AsPreconditionsResult());

    EXPECT_TRUE(checks.True(true));
    EXPECT_FALSE(checks.True(false, "one"));
    EXPECT_FALSE(checks.NotNullOrEmpty("", "two"));
    EXPECT_FALSE(checks.IsSuccessful());
    // Messages are joined by a semicolon and a line break, with no separator after the last. The
    // check that held adds no entry.
    EXPECT_EQ(checks.ErrorMessage(), "Precondition Failed! Statement is not true. one;\n"
                                     "Precondition Failed! String is null or empty when it's supposed to be not null "
                                     "or empty. two");
    EXPECT_EQ(checks.AsPreconditionsResult().ErrorMessage(), checks.ErrorMessage());
}

TEST(MultiPreconditionsTest, KeepsSixteenMessagesAndCountsTheRest)
{
    MultiPreconditions checks;
    // Gives m0 to m17. The first sixteen, m0 to m15, are kept and the other two are just counted.
    for (int index = 0; index < 18; ++index)
        checks.CheckForFailure(PreconditionsResult("m" + std::to_string(index)));
    const std::string eighteen = checks.ErrorMessage();
    EXPECT_THAT(eighteen, testing::StartsWith("m0;\nm1;\n"));
    EXPECT_THAT(eighteen, testing::EndsWith("m15\n2 additional error messages not included"));
    EXPECT_THAT(eighteen, testing::Not(testing::HasSubstr("m16")));

    // Reading the message must not freeze the collection: a nineteenth failure raises the count
    // from 2 to 3.
    checks.CheckForFailure(PreconditionsResult("m18"));
    EXPECT_EQ(checks.ErrorMessage(),
              eighteen.substr(0, eighteen.size() - 40) + "3 additional error messages not included");
}

TEST(MultiPreconditionsTest, CutsLongMessages)
{
    MultiPreconditions checks;
    checks.CheckForFailure(PreconditionsResult(std::string(9000, 'a')));
    // The limit is 8192 characters with the dots included: 8189 kept and 3 dots.
    EXPECT_EQ(checks.ErrorMessage(), std::string(8189, 'a') + "...");
}

TEST(AssertTest, ThrowsUnlessACallbackTakesTheFailure)
{
    try {
        Assert::Fail();
        // Reached only if Fail returns without throwing.
        FAIL();
    } catch (const AssertionException& failure) {
        EXPECT_STREQ(failure.what(), "Assertion Failed! Should not reach this point.");
    }
    EXPECT_NO_THROW(Assert::Equal(1, 1));

    std::vector<std::string> failures;
    // While the callback is set, failures go to it and the assert calls return, so both of the
    // next lines run.
    Assert::EnableAssertCallback([&](const AssertionException& failure) { failures.emplace_back(failure.what()); });
    Assert::Equal(1, 2);
    // A custom message takes the place of the default one here, whereas Preconditions appends it.
    Assert::True(false, "custom {0}", 7);
    Assert::DisableAssertCallback();
    EXPECT_THAT(failures,
                testing::ElementsAre("Assertion Failed! 1 expected, but 2 actual.", "Assertion Failed! custom 7"));
    // With the callback gone, failures throw again.
    EXPECT_THROW(Assert::NotNull(nullptr), AssertionException);
}

} // namespace
