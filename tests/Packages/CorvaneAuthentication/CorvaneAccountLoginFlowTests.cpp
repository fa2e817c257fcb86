/*
 * Checks how the first-version address prompt, and once the code prompt, end: by an accepted
 * answer, a cancel or a failure. The tests hold the submit callback's answer back in
 * _accountAnswer and release it when they choose, which lets a cancel or a second submit overtake
 * it. A flow has two outputs that are checked apart, the task of a submit and the single
 * CompletionTask.
 */
#include "Packages/CorvaneAuthentication/CorvaneAccountLoginFlow.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/CorvaneAccountAuthCodeFlow.h"
#include "Packages/CorvaneAuthentication/FirstVersionPromptFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST_F(FirstVersionPromptTest, ALoginFlowStaysOpenForABadAddressOrAFailedSubmitAndEndsWithTheFirstAccount)
{
    const auto flow = LoginFlow();
    const auto invalid = Await(flow->SubmitIdentifier(std::string("not an address")));
    EXPECT_EQ(invalid.ErrorInfo()->Error(), LoginEither::Right(LoginErrorInfo{LoginError::InvalidEmailAddress, {}}));
    EXPECT_THAT(_service->Calls.back(), HasSubstr(R"("class":"fail","family":"InvalidEmailAddress")"));
    EXPECT_EQ(Await(flow->SubmitIdentifier(std::string())).ErrorInfo()->Error(),
              LoginEither::Right(LoginErrorInfo{LoginError::Preconditions, {}}));

    // Not awaited yet, because the submit stays pending until _accountAnswer is set.
    auto refused = flow->SubmitIdentifier(std::string("ada@example.org"));
    _accountAnswer.TrySetResult(V2::AccountResult::Error(
        IdentityErrorInfo(IdentityError::ConnectionFailed, IdentityErrorCategory::Login, "offline")));
    EXPECT_EQ(Await(refused).ErrorInfo()->Error(), LoginEither::Right(LoginErrorInfo{LoginError::NoConnection, {}}));
    EXPECT_FALSE(flow->CompletionTask().IsCompleted());

    auto accepted = flow->SubmitIdentifier(std::string("ada@example.org"));
    _accountAnswer.TrySetResult(V2::AccountResult::Success(Account(7)));
    EXPECT_TRUE(Await(accepted).IsSuccessful());
    EXPECT_EQ(Await(flow->CompletionTask()).SuccessValue(), Account(7));
    // Answered as Unknown without reaching the submit callback, since the flow has already ended.
    EXPECT_EQ(Await(flow->SubmitIdentifier(std::string("bea@example.org"))).ErrorInfo()->Error(),
              LoginEither::Right(LoginErrorInfo{LoginError::Unknown, {}}));
    // Of five submits two got as far as the callback: the malformed address, the empty one and the
    // one after completion were turned away by the flow.
    ASSERT_EQ(_submitted.size(), 2U);
    EXPECT_EQ(_submitted[0].Secret, std::nullopt);
    EXPECT_THAT(_service->Calls.front(), HasSubstr(R"("kingdom":"email","phylum":"connect","class":"view")"));
}

TEST_F(FirstVersionPromptTest, TheFirstCompletionWinsAndALateSubmitStillAnswersItself)
{
    const auto cancelled = LoginFlow();
    auto late = cancelled->SubmitIdentifier(std::string("ada@example.org"));
    cancelled->Cancel();
    _accountAnswer.TrySetResult(V2::AccountResult::Success(Account(1)));
    EXPECT_TRUE(Await(late).IsSuccessful());
    // Cancel came first, so the completion keeps Canceled even though the submit itself succeeded.
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(Await(cancelled->CompletionTask())),
              IdentityErrorInfo(IdentityError::Canceled, IdentityErrorCategory::Login));

    const auto failed = LoginFlow();
    auto first = failed->SubmitIdentifier(std::string("ada@example.org"));
    // A submit puts a fresh source into _accountAnswer, so this copy is needed to answer the first
    // submit after the second has started.
    const TaskCompletionSource<V2::AccountResult> firstAnswer = _accountAnswer;
    auto second = failed->SubmitIdentifier(std::string("bea@example.org"));
    _accountAnswer.TrySetResult(V2::AccountResult::Success(Account(2)));
    // Too late to matter: Account(2) has already ended the flow, and neither this failure nor
    // Account(3) below replaces it.
    failed->Fail(std::make_shared<const Core::ErrorInfo<LoginEither>>(
        LoginEither::Right(LoginErrorInfo{LoginError::ServiceError, {}})));
    firstAnswer.TrySetResult(V2::AccountResult::Success(Account(3)));
    EXPECT_EQ(Await(first).SuccessValue(), Account(3));
    EXPECT_EQ(Await(second).SuccessValue(), Account(2));
    EXPECT_EQ(Await(failed->CompletionTask()).SuccessValue(), Account(2));

    TaskCompletionSource<SecretResult> codeAnswer;
    const auto code = New<Impl::CorvaneAccountAuthCodeFlow>(
        AuthenticationMethod::CorvaneEmailUnverified, _tracking, "ada@example.org", Services::AuthContext::Create,
        [&](LoginCredentials) { return codeAnswer.GetTask(); }, Resend());
    auto submitted = code->SubmitCode(std::string("123456"));
    code->Cancel();
    codeAnswer.TrySetResult(SecretResult::Success(LoginCredentials{}));
    EXPECT_TRUE(Await(submitted).IsSuccessful());
    // CompletionTask of this prompt yields plain credentials, with no error side, so a cancel
    // shows as empty ones.
    EXPECT_EQ(Await(code->CompletionTask()), LoginCredentials{});
    EXPECT_EQ(Await(code->SubmitCode(std::string("123456"))).ErrorValue(), AuthSecretError::Invalid);
}

TEST_F(FirstVersionPromptTest, AnEmailUpdateTracksEveryStepAsAnEditOfTheAddress)
{
    const auto flow = LoginFlow(true);
    auto submitted = flow->SubmitIdentifier(std::string("ada@example.org"));
    flow->Cancel();
    _accountAnswer.TrySetResult(V2::AccountResult::Error(IdentityErrorInfo{}));
    // Waits for the late answer to pass through the flow, so that anything it tracked would be in
    // the list checked below.
    Await(submitted).ErrorInfo();
    for (const auto& call : _service->Calls)
        EXPECT_THAT(call, HasSubstr(R"("counter":"vyis_update")"));
    // The success entry stands before cancel although the account answer came later and was an
    // error, so it does not report that answer.
    EXPECT_THAT(Classes(), ElementsAre("view", "submit", "success", "cancel"));
}

} // namespace
