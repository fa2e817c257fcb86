/*
 * Checks the first-version email verification prompt, whose submit trades the typed code for a
 * token. One prompt takes an empty, a wrong and a right code in turn and is then tried once more
 * after it has ended.
 */
#include "Packages/CorvaneAuthentication/EmailVerificationAuthCodeFlow.h"

#include "Packages/CorvaneAuthentication/FirstVersionPromptFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::HasSubstr;

namespace {

TEST_F(FirstVersionPromptTest, AnEmailVerificationFlowAnswersItsOwnErrorsAndCompletesWithTheToken)
{
    const auto flow = New<Impl::EmailVerificationAuthCodeFlow>(
        _tracking, "ada@example.org", Services::AuthContext::Create,
        [](LoginCredentials credentials) {
            if (credentials.Secret == "000000")
                return Task<SecretResult>::FromResult(SecretResult::Error(AuthSecretError::Invalid, "wrong code"));
            // The result carries a token in place of the code, and CompletionTask passes it on, so
            // the secret read below is "token" and not "424242".
            return Task<SecretResult>::FromResult(SecretResult::Success(
                LoginCredentials{AuthenticationMethod::EmailToken, "ada@example.org", "token", std::nullopt}));
        },
        Resend());
    EXPECT_EQ(flow->AuthMethod(), AuthenticationMethod::EmailToken);
    // Refused by the prompt itself, since the lambda would have accepted an empty code.
    EXPECT_EQ(Await(flow->SubmitCode(std::string())).ErrorInfo()->Message(), "Auth code is null or empty.");
    const auto wrong = Await(flow->SubmitCode(std::string("000000")));
    EXPECT_EQ(wrong.ErrorValue(), AuthSecretError::Invalid);
    EXPECT_EQ(wrong.ErrorInfo()->Message(), "Invalid") << "the submit's own message is not passed on";
    EXPECT_TRUE(Await(flow->SubmitCode(std::string("424242"))).IsSuccessful());
    EXPECT_EQ(Await(flow->CompletionTask()).SuccessValue().Secret, "token");
    // The lambda would accept this code again, so the refusal comes from the ended prompt. It
    // shares Invalid with a wrong code, and the message tells the two apart.
    const auto finished = Await(flow->SubmitCode(std::string("424242")));
    EXPECT_EQ(finished.ErrorValue(), AuthSecretError::Invalid);
    EXPECT_EQ(finished.ErrorInfo()->Message(), "Task is already completed/canceled/faulted.");
    EXPECT_THAT(_service->Calls.front(), HasSubstr(R"("phylum":"verification_required")"));
}

} // namespace
