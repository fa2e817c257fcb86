#include "Packages/CorvaneAuthentication/V2/AuthenticationFlow.h"

#include "Packages/CorvaneAuthentication/V2/SignInFlowFixture.h"
#include "Packages/CorvaneUserAcquisition/AuthenticationFlowV2UserAcquisitionBridge.h"
#include "Packages/CorvaneUserAcquisition/StubUATracker.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::HasSubstr;

namespace {

TEST_F(SignInFlowTest, AnonymousAtFirstThenRefreshedAtEachStartAttachedDetachedAndSignedOut)
{
    const AccountDetails created = Signed(Await(_flow->Login(false)));
    EXPECT_TRUE(created.IsAnonymous());
    EXPECT_EQ(_flow->Account(), created);

    MakeFlow();
    EXPECT_EQ(_flow->Account(), std::nullopt);
    const AccountDetails refreshed = Signed(Await(_flow->Login(false)));
    EXPECT_EQ(refreshed.Game->PlayerId, created.Game->PlayerId);
    EXPECT_NE(refreshed.Token->Token, created.Token->Token);

    const AccountDetails attached = Signed(Await(_flow->Attach(AuthenticationMethod::Facebook)));
    EXPECT_FALSE(attached.IsAnonymous());
    const AccountDetails detached = Signed(Await(_flow->Detach(AuthenticationMethod::Facebook)));
    EXPECT_TRUE(detached.Game->Logins.empty());

    ASSERT_TRUE(Await(_flow->Logout(false)).IsSuccessful());
    EXPECT_EQ(_flow->Account(), std::nullopt);
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(Await(_flow->RefreshLogin())).Error, IdentityError::LoginNotAvailable);
}

TEST_F(SignInFlowTest, AFrictionlessStartFindsTheAccountOfTheChannelsLogin)
{
    Signed(Await(_flow->Login(false)));
    const AccountDetails owner = Signed(Await(_flow->Attach(AuthenticationMethod::Facebook)));
    ASSERT_TRUE(Await(_flow->Logout(false)).IsSuccessful());
    _ssoTokens->Delete();

    const AccountDetails found = Signed(Await(_flow->Login(true)));

    EXPECT_EQ(found.Game->PlayerId, owner.Game->PlayerId);
    EXPECT_THAT(_track->Calls, testing::Contains(HasSubstr("frictionless_choice")));
}

TEST_F(SignInFlowTest, GuardsAnswerBeforeAnythingIsSent)
{
    AccountImpersonated support;
    support.Game.PlayerId = Pid(5);
    support.Token.Token = "support";
    Signed(Await(_flow->ImpersonateAccount(support)));
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(Await(_flow->AttachWith(std::nullopt))).Error,
              IdentityError::FailedDueToImpersonation);

    _flow->Dispose();
    const auto requests = _api.Received().Matching("vyis/").size();
    for (const auto& result : {Await(_flow->Login(false)), Await(_flow->CreateAnonymousAccount()),
                               Await(_flow->LoginWith(std::optional<SsoToken>(), true)),
                               Await(_flow->Attach(AuthenticationMethod::Facebook))}) {
        const IdentityErrorInfo error = AuthenticationFlowUtils::ErrorOf(result);
        EXPECT_EQ(error.Error, IdentityError::Preconditions);
    }
    EXPECT_EQ(_api.Received().Matching("vyis/").size(), requests);
    EXPECT_EQ(AuthenticationFlowUtils::ErrorOf(Await(_flow->Logout(false))).Category, IdentityErrorCategory::Logout);
}

/// The attribution tracker as the list of the registrations reported to it.
class RegistrationTracker final : public Metrics::UserAcquisition::StubUATracker
{
public:
    bool OnRegistration(const Core::Snid& snid) override
    {
        Registrations.push_back(snid);
        return true;
    }

    std::vector<Core::Snid> Registrations;
};

TEST_F(SignInFlowTest, TheAttributionBridgeReportsEachAttachedLoginAndDisposesTheFlowOnce)
{
    const auto tracker = New<RegistrationTracker>();
    const auto bridge = New<Metrics::UserAcquisition::AuthenticationFlowV2UserAcquisitionBridge>(_flow, tracker);
    const AccountDetails created = Signed(Await(bridge->Login(false)));
    EXPECT_EQ(bridge->Account(), created);

    _facebook->Failure = LoginChannelFailure::Unknown;
    EXPECT_FALSE(Await(bridge->Attach(AuthenticationMethod::Facebook)).IsSuccessful());
    EXPECT_TRUE(tracker->Registrations.empty()) << "a failed attach is no registration";
    _facebook->Failure = std::nullopt;
    const AccountDetails attached = Signed(Await(bridge->Attach(AuthenticationMethod::Facebook)));
    EXPECT_EQ(tracker->Registrations, std::vector{Core::Snid::Facebook});

    ASSERT_TRUE(attached.Sso);
    ASSERT_TRUE(Await(bridge->Logout(false)).IsSuccessful());
    Signed(Await(bridge->CreateAnonymousAccount()));
    EXPECT_FALSE(Await(bridge->AttachWith(attached.Sso)).IsSuccessful()) << "the token belongs to the first account";
    EXPECT_EQ(tracker->Registrations.size(), 1U);

    bridge->Dispose();
    EXPECT_TRUE(_flow->Context()->IsDisposed());
    bridge->Dispose();
}

} // namespace
