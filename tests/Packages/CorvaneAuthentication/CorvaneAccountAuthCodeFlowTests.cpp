/*
 * Checks one first-version code prompt whose submit is a lambda that picks its outcome from the
 * code: "boom" throws, "000000" is expired and anything else succeeds. The same prompt takes all
 * three in turn, so the test also shows that failures leave it open and that an accepted code ends
 * it.
 */
#include "Packages/CorvaneAuthentication/CorvaneAccountAuthCodeFlow.h"

#include "Packages/CorvaneAuthentication/FirstVersionPromptFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::HasSubstr;

namespace {

TEST_F(FirstVersionPromptTest, ACodeFlowCompletesWithTheCodeAsSecretAndAnswersAThrowingSubmitAsUnknown)
{
    const auto code = New<Impl::CorvaneAccountAuthCodeFlow>(
        AuthenticationMethod::Facebook, _tracking, "ada@example.org", Services::AuthContext::Recover,
        [](LoginCredentials credentials) -> Task<SecretResult> {
            // Thrown before a task is returned, so the flow has to catch it around the call
            // itself; it answers Unknown with the exception attached.
            if (credentials.Secret == "boom")
                throw InvalidOperationException("the service fell over");
            if (credentials.Secret == "000000")
                return Task<SecretResult>::FromResult(SecretResult::Error(AuthSecretError::Expired, "too late"));
            return Task<SecretResult>::FromResult(SecretResult::Success(credentials));
        },
        Resend());
    EXPECT_FALSE(code->VerificationOptional());
    const auto thrown = Await(code->SubmitCode(std::string("boom")));
    EXPECT_EQ(thrown.ErrorValue(), AuthSecretError::Unknown);
    EXPECT_EQ(thrown.ErrorInfo()->Message(), "Exception during SubmitCode");
    EXPECT_TRUE(thrown.ErrorInfo()->Exception());
    const auto expired = Await(code->SubmitCode(std::string("000000")));
    EXPECT_EQ(expired.ErrorInfo()->Message(), "too late");
    EXPECT_THAT(_service->Calls.back(), HasSubstr(R"("class":"fail","family":"Expired")"));
    EXPECT_FALSE(code->CompletionTask().IsCompleted());

    EXPECT_TRUE(Await(code->SubmitCode(std::string("424242"))).IsSuccessful());
    // The flow was made with Facebook as its method, but the completed credentials carry the
    // auth-code method, with the typed code as secret.
    EXPECT_EQ(Await(code->CompletionTask()), (LoginCredentials{AuthenticationMethod::CorvaneEmailAuthCode,
                                                               "ada@example.org", "424242", std::nullopt}));
    EXPECT_THAT(_service->Calls.front(), HasSubstr(R"("kingdom":"auth_code","phylum":"verification_existing")"));
    for (const auto& call : _service->Calls)
        EXPECT_THAT(call, testing::Not(HasSubstr("424242")));
}

} // namespace
