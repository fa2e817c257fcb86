/*
 * Checks what LoginChannelTracked answers and records when the channel it wraps throws, and when
 * that channel answers a failure itself. The test steers one wrapped channel through its `Throw`
 * field, which is set between calls and holds until it is set again. After each call the newest
 * entry of `_service->Calls` is read, so the tracking call has to be recorded by the time the
 * awaited result is there.
 */
#include "Packages/CorvaneAuthentication/LoginChannelTracked.h"

#include "Packages/CorvaneAuthentication/FirstVersionPromptFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::HasSubstr;

namespace {

/// A channel whose operations throw what the test sets, or answer a failure of their own.
class ThrowingChannel final : public LoginChannelBase
{
public:
    AuthenticationMethod Method() const override { return AuthenticationMethod::Facebook; }
    bool SupportsFrictionless() const override { return true; }
    Task<bool> IsAuthenticated() override { return Task<bool>::FromResult(true); }
    Task<LoginResult> Login() override { return Answer<LoginResult>(); }
    Task<LoginResult> LoginFrictionless() override { return Answer<LoginResult>(); }
    Task<LogoutResult> Logout() override { return Answer<LogoutResult>(); }

    // Null until a test sets it, and in that state the operations answer their own failure.
    std::exception_ptr Throw;

private:
    template <class T> Task<T> Answer()
    {
        // This is a plain function, not a coroutine, so the exception leaves the call itself
        // before any task exists. The tracked channel has to catch around the call as well as
        // around the wait.
        if (Throw)
            std::rethrow_exception(Throw);
        return Task<T>::FromResult(T::Error(LoginChannelErrorInfo{LoginChannelFailure::NotSupported, {}}, "not here"));
    }
};

TEST_F(FirstVersionPromptTest, ATrackedChannelAnswersExceptionsAsFailuresAndPassesItsOwnFailuresOn)
{
    const auto channel = New<ThrowingChannel>();
    LoginChannelTracked tracked(channel, _tracking);
    const auto canceled = std::make_exception_ptr(CanceledException("stopped"));
    const auto broken = std::make_exception_ptr(InvalidOperationException("boom"));

    channel->Throw = broken;
    auto thrownLogin = Await(tracked.Login());
    EXPECT_EQ(thrownLogin.ErrorValue().Failure, LoginChannelFailure::Unknown);
    EXPECT_EQ(thrownLogin.ErrorInfo()->Message(), "Exception during Login: boom");
    EXPECT_THAT(_service->Calls.back(), HasSubstr(R"("phylum":"connect","class":"fail")"));

    // The message here has the same words as for Login but without the "boom" text, so the phylum
    // is what tells the two operations apart.
    auto thrownFrictionless = Await(tracked.LoginFrictionless());
    EXPECT_EQ(thrownFrictionless.ErrorInfo()->Message(), "Exception during Login");
    EXPECT_THAT(_service->Calls.back(), HasSubstr(R"("phylum":"connect_frictionless","class":"fail")"));

    // Cancellation is sorted by exception type: CanceledException gives `Canceled` and class
    // "cancel", where the exception above gave `Unknown` and "fail".
    channel->Throw = canceled;
    auto cancelledLogout = Await(tracked.Logout());
    EXPECT_EQ(cancelledLogout.ErrorValue().Failure, LoginChannelFailure::Canceled);
    EXPECT_EQ(cancelledLogout.ErrorInfo()->Message(), "Logout Canceled");
    EXPECT_TRUE(cancelledLogout.ErrorInfo()->Exception());
    EXPECT_THAT(_service->Calls.back(), HasSubstr(R"("phylum":"connect","class":"cancel")"));

    channel->Throw = nullptr;
    auto refused = Await(tracked.Logout());
    EXPECT_EQ(refused.ErrorValue().Failure, LoginChannelFailure::NotSupported);
    EXPECT_EQ(refused.ErrorInfo()->Message(), "not here") << "the channel's own failure reaches the caller unchanged";
    EXPECT_THAT(_service->Calls.back(), HasSubstr(R"("phylum":"logout","class":"fail")"));
}

} // namespace
