/*
 * Runs address sign-in, verification, change and attribution through the launcher against the
 * sandbox identity service, then tests the second-version prompts by themselves. EmailSignInTest
 * starts an operation, pumps the loop until the callbacks have recorded a prompt, answers it and
 * then awaits the operation. A recorded prompt stays in the callbacks after use, so it has to be
 * cleared before the wait for another of its kind. PromptFlowTest leaves the launcher out and
 * answers the submits itself, so that it controls whether a cancel or an answer comes first.
 */
#include "SandboxIdentityFixture.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountAuthCodeFlow.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountLoginFlow.h"
#include "Packages/CorvaneAuthentication/V2/EmailVerificationAuthCodeFlow.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* Address = "ada@example.org";

/// The player signs in with an address and the code mailed to it, through the app's two prompts.
class EmailSignInTest : public SandboxIdentityFixture
{
protected:
    // Set before any sign-in starts, so that a submitted address leads to a code prompt.
    EmailSignInTest() { _api.Identity().RequireEmailVerification(true); }

    /// Runs the sign-in up to the code prompt, with a wrong code first.
    CommandTask<AccountDetails> SignInUpToTheCode(bool createIfNotFound = true)
    {
        // Prompts left over from an earlier sign-in in the same test would end the waits below at
        // once.
        _callbacks->LoginFlow = nullptr;
        _callbacks->CodeFlow = nullptr;
        auto login = Launcher().Login(AuthenticationMethod::CorvaneEmailUnverified, createIfNotFound);
        EXPECT_TRUE(RunUntil([&] { return _callbacks->LoginFlow != nullptr; }));
        // A malformed address is refused but leaves the prompt open, which the valid submit after
        // it relies on.
        const auto invalid = Await(_callbacks->LoginFlow->SubmitIdentifier(std::string("not an address")));
        EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(invalid).Error, IdentityError::EmailAddressInvalid);
        static_cast<void>(_callbacks->LoginFlow->SubmitIdentifier(std::string(Address)));
        EXPECT_TRUE(RunUntil([&] { return _callbacks->CodeFlow != nullptr; }));
        // Still pending: the caller has to answer the code prompt before it awaits this task.
        return login;
    }

    // Needs an open code prompt. The wrong code goes first to show that it uses up neither the
    // prompt nor the mailed code. A failing ASSERT returns from this method only, and the calling
    // test carries on.
    void EnterCodes()
    {
        const auto wrong = Await(_callbacks->CodeFlow->SubmitCode(std::string("000000")));
        EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(wrong).Error, IdentityError::AuthenticationCodeInvalid);
        // Reads the last code mailed to the address; value_or turns a missing one into an empty
        // string, which the next line catches.
        _code = _api.Identity().LastEmailCode(Address).value_or("");
        ASSERT_FALSE(_code.empty());
        const auto right = Await(_callbacks->CodeFlow->SubmitCode(_code));
        EXPECT_TRUE(right.IsSuccessful()) << right.ToString();
    }

    // The code entered last. EnterCodes overwrites it, so a test that signs in twice has to copy
    // the first one.
    std::string _code;
};

TEST_F(EmailSignInTest, ANewAddressMakesAnAccountAndTheSameAddressBringsItBack)
{
    const auto login = SignInUpToTheCode();
    EXPECT_EQ(_callbacks->CodeFlow->Identifier(), Address);
    EXPECT_EQ(_callbacks->CodeFlow->AuthMethod(), AuthenticationMethod::EmailToken);
    EnterCodes();

    const auto created = Await(login);
    ASSERT_TRUE(created.IsSuccessful()) << created.ToString();
    const AccountDetails account = created.SuccessValue();
    EXPECT_FALSE(account.IsAnonymous());
    ASSERT_TRUE(account.User && account.User->Email);
    EXPECT_EQ(account.User->Email->Id, Address);
    EXPECT_EQ(_context->GetEmailAttributionState(), Services::EmailAttributionState::AttributedAndVerified);
    const std::string firstCode = _code;

    ASSERT_TRUE(Await(Launcher().Logout(false, false)).IsSuccessful());
    // With createIfNotFound false no new account may be made, so a success means that the earlier
    // one was found.
    const auto again = SignInUpToTheCode(false);
    EnterCodes();
    const auto recovered = Await(again);
    ASSERT_TRUE(recovered.IsSuccessful()) << recovered.ToString();
    EXPECT_EQ(recovered.SuccessValue().Game->PlayerId, account.Game->PlayerId);
    // The player is the same, but signing in again after the logout gives a new install.
    EXPECT_NE(recovered.SuccessValue().Install->Identifier, account.Install->Identifier);

    // Collected at the end, when both sign-ins have run, so that either code or the token would
    // show up if it had been written out.
    const std::string everything = Everything();
    for (const std::string& secret : {firstCode, _code, *account.Token->Token})
        EXPECT_THAT(everything, Not(HasSubstr(secret))) << secret;
}

TEST_F(EmailSignInTest, CancellingEitherPromptEndsTheSignIn)
{
    auto login = Launcher().Login(AuthenticationMethod::CorvaneEmailUnverified, true);
    ASSERT_TRUE(RunUntil([&] { return _callbacks->LoginFlow != nullptr; }));
    _callbacks->LoginFlow->Cancel();
    const IdentityErrorInfo cancelled = AuthenticationFlowUtils::ErrorOf(Await(login));
    EXPECT_EQ(cancelled.Error, IdentityError::Canceled);
    EXPECT_EQ(cancelled.Category, IdentityErrorCategory::Login);

    // A cancelled code fails that submit only: the address prompt stays open for another try.
    auto coded = SignInUpToTheCode();
    _callbacks->CodeFlow->Cancel();
    // A few turns of the loop give the cancelled code time to end the sign-in, if it were going
    // to.
    Step(5);
    EXPECT_FALSE(coded.IsCompleted());
    _callbacks->LoginFlow->Cancel();
    ASSERT_TRUE(RunUntil([&] { return coded.IsCompleted(); }));
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(coded.Result()).Error, IdentityError::Canceled);
    // Neither cancelled sign-in may leave an account behind.
    EXPECT_EQ(_context->Account(), std::nullopt);
}

TEST_F(EmailSignInTest, AnUnverifiedAddressIsVerifiedLaterByTheCodeMailedToIt)
{
    // No code goes with the address, so the new account starts as AttributedNotVerified.
    const LoginCredentials unverified{AuthenticationMethod::CorvaneEmailUnverified, std::string("bea@example.org"),
                                      std::nullopt, std::nullopt};
    const auto created = Await(Launcher().CreateNewAccount(unverified, std::nullopt));
    ASSERT_TRUE(created.IsSuccessful()) << created.ToString();
    EXPECT_EQ(_context->GetEmailAttributionState(), Services::EmailAttributionState::AttributedNotVerified);

    auto verifying = Launcher().VerifyAccount();
    ASSERT_TRUE(RunUntil([&] { return _callbacks->CodeFlow != nullptr; }));
    EXPECT_EQ(_callbacks->CodeFlow->Identifier(), "bea@example.org");
    const auto wrong = Await(_callbacks->CodeFlow->SubmitCode(std::string("000000")));
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(wrong).Error, IdentityError::AuthenticationCodeInvalid);
    const std::string code = _api.Identity().LastEmailCode("bea@example.org").value_or("");
    ASSERT_TRUE(Await(_callbacks->CodeFlow->SubmitCode(code)).IsSuccessful());

    const auto verified = Await(verifying);
    ASSERT_TRUE(verified.IsSuccessful()) << verified.ToString();
    EXPECT_EQ(_context->GetEmailAttributionState(), Services::EmailAttributionState::AttributedAndVerified);
    // Awaited without answering a prompt: once the address is verified, another request ends by
    // itself with AlreadyVerified.
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(Await(Launcher().VerifyAccount())).Error,
              IdentityError::AlreadyVerified);
    EXPECT_THAT(Everything(), Not(HasSubstr(code)));
}

TEST_F(EmailSignInTest, ACancelledVerificationCodeIsAFailureOnlyWhenTheVerificationWasAskedFor)
{
    const LoginCredentials unverified{AuthenticationMethod::CorvaneEmailUnverified, std::string("cem@example.org"),
                                      std::nullopt, std::nullopt};
    ASSERT_TRUE(Await(Launcher().CreateNewAccount(unverified, std::nullopt)).IsSuccessful());
    // Started directly with the Create context, the verification is optional, and cancelling its
    // prompt still counts as success. VerifyAccount below prompts for the same account, and there
    // the cancel is an error.
    const auto optional =
        Launcher().VerifyEmailLinkOrCode(Services::VerificationMethod::Code, unverified, Services::AuthContext::Create);
    ASSERT_TRUE(RunUntil([&] { return _callbacks->CodeFlow != nullptr; }));
    EXPECT_TRUE(_callbacks->CodeFlow->VerificationOptional());
    _callbacks->CodeFlow->Cancel();
    EXPECT_TRUE(Await(optional).IsSuccessful());

    _callbacks->CodeFlow = nullptr;
    auto asked = Launcher().VerifyAccount();
    ASSERT_TRUE(RunUntil([&] { return _callbacks->CodeFlow != nullptr; }));
    _callbacks->CodeFlow->Cancel();
    const IdentityErrorInfo error = AuthenticationFlowUtils::ErrorOf(Await(asked));
    EXPECT_EQ(error.Error, IdentityError::Canceled);
    // The category tells this cancel from that of a sign-in, which carries Login.
    EXPECT_EQ(error.Category, IdentityErrorCategory::EmailVerification);
}

TEST_F(EmailSignInTest, AVerifiedAccountMovesToANewAddressConfirmedByItsCode)
{
    const auto anonymous = Await(Launcher().CreateNewAccount(std::nullopt, std::nullopt));
    ASSERT_TRUE(anonymous.IsSuccessful());
    const LoginCredentials moved{AuthenticationMethod::CorvaneEmailUnverified, std::string("dan@example.org"),
                                 std::nullopt, std::nullopt};
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(Await(Launcher().UpdateEmail(moved))).Error,
              IdentityError::Preconditions)
        << "an anonymous token has no user-account context";

    const LoginCredentials unverified{AuthenticationMethod::CorvaneEmailUnverified, std::string("eda@example.org"),
                                      std::nullopt, std::nullopt};
    // Takes the place of the anonymous account as the current one; its address is attributed but
    // not yet verified.
    ASSERT_TRUE(Await(Launcher().CreateNewAccount(unverified, std::nullopt)).IsSuccessful());
    const IdentityErrorInfo denied = AuthenticationFlowUtils::ErrorOf(Await(Launcher().UpdateEmail(moved)));
    EXPECT_EQ(denied.Error, IdentityError::Preconditions);
    // The anonymous account was refused with Preconditions as well, so the message is what shows
    // that the unverified address was the cause here.
    EXPECT_EQ(denied.Message, "UpdateEmail failed: Attempt to update an unverified email.");
    EXPECT_FALSE(denied.ServiceError);

    auto verifying = Launcher().VerifyAccount();
    ASSERT_TRUE(RunUntil([&] { return _callbacks->CodeFlow != nullptr; }));
    ASSERT_TRUE(Await(_callbacks->CodeFlow->SubmitCode(_api.Identity().LastEmailCode("eda@example.org").value_or("")))
                    .IsSuccessful());
    ASSERT_TRUE(Await(verifying).IsSuccessful());

    _callbacks->CodeFlow = nullptr;
    auto updating = Launcher().UpdateEmail(moved);
    ASSERT_TRUE(RunUntil([&] { return _callbacks->CodeFlow != nullptr; }));
    EXPECT_EQ(_callbacks->CodeFlow->Context(), Services::AuthContext::ChangeEmail);
    EXPECT_FALSE(Await(_callbacks->CodeFlow->SubmitCode(std::string("000000"))).IsSuccessful());
    // The code is looked up under the new address, since that is the one to be proved. It still
    // works after the wrong code above, which left the prompt open.
    ASSERT_TRUE(Await(_callbacks->CodeFlow->SubmitCode(_api.Identity().LastEmailCode("dan@example.org").value_or("")))
                    .IsSuccessful());
    const auto updated = Await(updating);
    ASSERT_TRUE(updated.IsSuccessful()) << updated.ToString();
    ASSERT_TRUE(updated.SuccessValue().User && updated.SuccessValue().User->Email) << updated.ToString();
    EXPECT_EQ(updated.SuccessValue().User->Email->Id, "dan@example.org");
    // The account store must hold the changed account too, so checking the returned value is not
    // enough.
    EXPECT_THAT(_accounts->GetAccounts(), testing::Contains(updated.SuccessValue()));
}

TEST_F(EmailSignInTest, AnAttributedAddressIsProvedByItsCodeAndADeclinedPromptEndsTheAttribution)
{
    const LoginCredentials unverified{AuthenticationMethod::CorvaneEmailUnverified, std::string("fay@example.org"),
                                      std::nullopt, std::nullopt};
    ASSERT_TRUE(Await(Launcher().CreateNewAccount(unverified, std::nullopt)).IsSuccessful());
    ASSERT_EQ(_context->GetEmailAttributionState(), Services::EmailAttributionState::AttributedNotVerified);

    // KeepAttributionPrompt is not set yet, so the callbacks decline the prompt and the
    // attribution ends without input from the test.
    const auto declining = Launcher().AttributeEmail();
    ASSERT_TRUE(RunUntil([&] { return declining.IsCompleted(); })) << "the declined prompt ends the attribution";
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(declining.Result()).Error, IdentityError::Canceled);

    _callbacks->KeepAttributionPrompt = true;
    auto attributing = Launcher().AttributeEmail();
    ASSERT_TRUE(RunUntil([&] { return _callbacks->LoginFlow != nullptr; }));
    EXPECT_EQ(_callbacks->AttributionEmail, "fay@example.org");
    // Differs from the attributed address in case alone. It is accepted as a match, and the code
    // has to be looked up under the spelling typed here.
    static_cast<void>(_callbacks->LoginFlow->SubmitIdentifier(std::string("FAY@example.org")));
    ASSERT_TRUE(RunUntil([&] { return _callbacks->CodeFlow != nullptr; }));
    ASSERT_TRUE(Await(_callbacks->CodeFlow->SubmitCode(_api.Identity().LastEmailCode("FAY@example.org").value_or("")))
                    .IsSuccessful());

    ASSERT_TRUE(RunUntil([&] { return attributing.IsCompleted(); }));
    const auto attributed = attributing.Result();
    ASSERT_TRUE(attributed.IsSuccessful()) << attributed.ToString();
    EXPECT_EQ(_context->GetEmailAttributionState(), Services::EmailAttributionState::AttributedAndVerified);
    // With the address verified there is nothing left to attribute, so the call ends without a
    // prompt.
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(Await(Launcher().AttributeEmail())).Error,
              IdentityError::EmailAlreadyAttributed);
}

/// A prompt flow on its own, with a submit that the test answers when it likes.
class PromptFlowTest : public LoopTest
{
protected:
    std::shared_ptr<RecordingTrackService> _service = New<RecordingTrackService>();
    // Built from _service, which must stay declared before it because members are initialised in
    // the order of their declaration.
    std::shared_ptr<Impl::AuthenticationFlowTracking> _tracking = New<Impl::AuthenticationFlowTracking>(_service);
    // The submit callbacks hand out this source's task, so a submit stays pending until the test
    // sets a result.
    TaskCompletionSource<V2::AccountResult> _accountAnswer;
    TaskCompletionSource<V2::CredentialsResult> _codeAnswer;
};

TEST_F(PromptFlowTest, TheFirstCompletionWinsAndALateSubmitStillAnswersItself)
{
    const auto login = New<V2::Impl::CorvaneAccountLoginFlow>(
        AuthenticationMethod::CorvaneEmailUnverified, _tracking, Services::AuthContext::CreateOrRecover,
        [this](LoginCredentials) { return _accountAnswer.GetTask(); });
    const auto submitted = login->SubmitIdentifier(std::string(Address));
    login->Cancel();
    AccountDetails account;
    account.Game = GameAccount{};
    _accountAnswer.TrySetResult(V2::AccountResult::Success(account));
    // The answer reaches the submit's task through the loop, so a step has to run before the
    // results are read.
    Step();
    ASSERT_TRUE(submitted.IsCompleted());
    EXPECT_TRUE(submitted.Result().IsSuccessful());
    ASSERT_TRUE(login->CompletionTask().IsCompleted());
    // Cancel ended the prompt first, so CompletionTask holds Canceled while the submit reports its
    // own success.
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(login->CompletionTask().Result()).Error, IdentityError::Canceled);

    const auto code = New<V2::Impl::EmailVerificationAuthCodeFlow>(
        _tracking, Address, Services::AuthContext::CreateOrRecover,
        [this](LoginCredentials) { return _codeAnswer.GetTask(); },
        [] { return Task<V2::CodeStatus>::FromResult(V2::CodeStatus::Success()); });
    const auto first = code->SubmitCode(std::string("123456"));
    code->Cancel();
    _codeAnswer.TrySetResult(V2::CredentialsResult::Success(LoginCredentials{}));
    Step();
    EXPECT_TRUE(first.Result().IsSuccessful());
    // The code prompt keeps the same rule: success for the submit, Canceled for the completion.
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(code->CompletionTask().Result()).Error, IdentityError::Canceled);
    // _codeAnswer still holds a success, so this refusal comes from the ended prompt and not from
    // the callback.
    EXPECT_FALSE(Await(code->SubmitCode(std::string("123456"))).IsSuccessful());
}

TEST_F(PromptFlowTest, AnAuthCodeReasonFollowsThePromptsContext)
{
    using Reason = TrackAuthCodeReason;
    using Context = Services::AuthContext;
    // Callable as a plain function pointer because the conversion is static and needs no prompt
    // object.
    const auto reason = &V2::Impl::CorvaneAccountAuthCodeFlow::ConvertToAuthCodeReason;
    EXPECT_EQ(reason(Context::Create), Reason::OptionalVerification);
    EXPECT_EQ(reason(Context::Recover), Reason::LoginExisting);
    EXPECT_EQ(reason(Context::ChangeEmail), Reason::UpdateEmail);
    // Attribution has no reason of its own: it gives LoginExisting, the same as Recover.
    EXPECT_EQ(reason(Context::AttributeEmail), Reason::LoginExisting);
}

} // namespace
