/*
 * Tests the session object behind the launcher: which account changes it announces, what it
 * stores, and how failures raised by the service client reach the callbacks. Most of these tests
 * feed hand-made accounts straight into SaveAndSetSession() and then read the recording callbacks,
 * stores and tracking calls; the marketing test uses an account created through the sandbox and
 * inspects the requests it received. The remaining tests cover the layers around the session: the
 * tracking texts, the defaults of the settings builder and the mapper that passes token
 * notifications on to the app's callbacks.
 */
#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowCallbacksNoOp.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "SandboxIdentityFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using Services::PbrError;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Every identifying value is derived from the player number, so two calls with the same arguments
// give equal accounts and different numbers share no credentials. The expiry at the maximum keeps
// the token from running out during a test. Without withUser the account has neither user nor
// shared token, which is what the tests use as an anonymous one.
AccountDetails AccountOf(std::int64_t player, bool withUser = false)
{
    AccountDetails account;
    account.Install = InstallCredentials{player, "secret"};
    GameAccount game;
    game.PlayerId = Pid(player);
    account.Game = game;
    VyisToken token;
    token.Token = "token-" + std::to_string(player);
    token.ExpiresAt = DateTime::MaxValue();
    account.Token = token;
    if (withUser) {
        UserAccount user;
        user.Id = Vyid(player);
        account.User = user;
        SsoToken sso;
        sso.Token = "sso-" + std::to_string(player);
        account.Sso = sso;
    }
    return account;
}

class FlowContextTest : public SandboxIdentityFixture
{
protected:
    // Reduces each recorded change to the player signed in afterwards, with no value standing for
    // a sign-out. The account before the change is dropped.
    std::vector<std::optional<Pid>> ChangedTo() const
    {
        std::vector<std::optional<Pid>> players;
        for (const auto& [current, old] : _callbacks->Changes)
            players.push_back(current ? current->Game->PlayerId : std::nullopt);
        return players;
    }

    // Raises the event as the service client would, then turns the loop so that work posted by a
    // listener has run before the counters are read.
    void Fail(PbrError error, std::string message = "")
    {
        _client->AuthenticationFailed().Raise(Services::AuthenticationFailedEventArgs(error, message));
        Step(2);
    }
};

TEST_F(FlowContextTest, SigningInTheSameGameAccountTwiceIsAnnouncedOnce)
{
    _context->SaveAndSetSession(AccountOf(1));
    // Equal to the account already set, so it is neither announced nor stored again. Three saves
    // thus give two changes and two records.
    _context->SaveAndSetSession(AccountOf(1));
    _context->SaveAndSetSession(AccountOf(2));
    EXPECT_THAT(ChangedTo(), ElementsAre(Pid(1), Pid(2)));
    EXPECT_EQ(_accounts->GetAccounts().size(), 2U);
}

TEST_F(FlowContextTest, AnAnonymousAccountIsAssociatedWithTheNextOne)
{
    _context->SaveAndSetSession(AccountOf(1));
    _context->SaveAndSetSession(AccountOf(2, true));
    // Calls.back() on an empty list is undefined, so the test has to stop here if nothing was
    // tracked.
    ASSERT_FALSE(_track->Calls.empty());
    EXPECT_THAT(_track->Calls.back(), HasSubstr("anonymous_account"));
    // The quoted 1 is the id of the anonymous player being left, which ties it to account 2 that
    // follows.
    EXPECT_THAT(_track->Calls.back(), HasSubstr("\"1\""));
    EXPECT_EQ(_ssoTokens->Get()->User->Id, Vyid(2));
}

TEST_F(FlowContextTest, WhileNotificationsAreOffAChangeIsReportedAgainstTheAccountBefore)
{
    _context->SaveAndSetSession(AccountOf(1));
    // Turning notifications off hides the change but does not stop it: account 2 is still set.
    // Turning them on again does not make up for it, so the final list reads 1, none, 3 and never
    // shows 2.
    _context->SetGameAccountNotificationStatus(false);
    _context->SaveAndSetSession(AccountOf(2));
    EXPECT_THAT(ChangedTo(), ElementsAre(Pid(1)));
    _context->SetGameAccountNotificationStatus(true);
    _context->ClearSession();
    _context->SaveAndSetSession(AccountOf(3));
    EXPECT_THAT(ChangedTo(), ElementsAre(Pid(1), std::nullopt, Pid(3)));
}

// Of the six failures, four are passed on. One counts as expired; three count as invalid, among
// them the AuthException whose message names a missing account. The same error with another text,
// and the timeout, must leave both counters alone.
TEST_F(FlowContextTest, ExpiredAndInvalidTokensOfTheServiceClientReachTheCallbacks)
{
    Fail(PbrError::AuthExpired);
    Fail(PbrError::AuthInvalidated);
    Fail(PbrError::NetworkTokenInvalid);
    Fail(PbrError::AuthException, "VYIS.ACCOUNT.ACCOUNTNOTFOUND");
    Fail(PbrError::AuthException, "something else");
    Fail(PbrError::Timeout);
    EXPECT_EQ(_callbacks->Expired, 1);
    EXPECT_EQ(_callbacks->Invalid, 3);
}

TEST_F(FlowContextTest, AFirstVersionContextAndADisposedOneHearNothing)
{
    _context->Dispose();
    Fail(PbrError::AuthExpired);
    // Held in a variable so that the context is still alive when the failure is raised; otherwise
    // the silence would prove nothing. The last argument marks it as a first-version context, and
    // the listener check at the end shows that it never subscribed and that the disposed one has
    // unsubscribed.
    const auto legacy =
        New<AuthenticationFlowContext>(AuthenticationFlowSettings::Builder(_callbacks).Build(), _accounts, _ssoTokens,
                                       _tracking, _identity, _messaging, _client, LoginChannels{}, true);
    Fail(PbrError::AuthExpired);
    EXPECT_EQ(_callbacks->Expired, 0);
    EXPECT_FALSE(_client->AuthenticationFailed().HasListeners());
}

// The state is worked out from the current account at each call, so saving the same player with
// more data moves it on: no session, then a game account, then a user without an address, then a
// verified address that is not yet attributed.
TEST_F(FlowContextTest, TheEmailAttributionStateFollowsTheCurrentAccount)
{
    using S = Services::EmailAttributionState;
    EXPECT_EQ(_context->GetEmailAttributionState(), S::GameAccountNotCreated);
    AccountDetails account = AccountOf(1);
    _context->SaveAndSetSession(account);
    EXPECT_EQ(_context->GetEmailAttributionState(), S::UserAccountNotCreated);
    account = AccountOf(1, true);
    _context->SaveAndSetSession(account);
    EXPECT_EQ(_context->GetEmailAttributionState(), S::EmailNotAttached);
    account.User->Email = Services::EmailState{"ada@example.org", true, false, false};
    _context->SaveAndSetSession(account);
    EXPECT_EQ(_context->GetEmailAttributionState(), S::VerifiedNotAttributed);
}

TEST_F(FlowContextTest, OnlyATokenOfASteamLoginAloneIsPromoted)
{
    AccountDetails account = AccountOf(1, true);
    // A second context beside Steam is enough to make promotion unnecessary. The call then
    // succeeds with an empty AccountDetails, so a caller must not take that success for a
    // signed-in account.
    account.Token->AuthenticationContexts = {AuthenticationMethod::Steam, AuthenticationMethod::Facebook};
    _context->SaveAndSetSession(account);
    const auto untouched = Await(_context->PromoteToUserTokenIfNecessary());
    ASSERT_TRUE(untouched.IsSuccessful());
    EXPECT_EQ(untouched.SuccessValue(), AccountDetails{});

    // Now Steam stands alone and promotion is required, but the user made by AccountOf() has no
    // address to promote with. This ends in Preconditions and not in the empty success above.
    account.Token->AuthenticationContexts = {AuthenticationMethod::Steam};
    _context->SaveAndSetSession(account);
    EXPECT_TRUE(_context->DoesTokenRequireUserLevelPromotion());
    const IdentityErrorInfo noAddress =
        AuthenticationFlowUtils::ErrorOf(Await(_context->PromoteToUserTokenIfNecessary()));
    EXPECT_EQ(noAddress.Error, IdentityError::Preconditions);
    EXPECT_EQ(noAddress.Category, IdentityErrorCategory::Login);
}

TEST_F(FlowContextTest, AYesToMarketingIsSentAsAnOptInOfItsInputType)
{
    const auto created = Await(Launcher().CreateNewAccount(std::nullopt, std::nullopt));
    ASSERT_TRUE(created.IsSuccessful());
    // A No sends nothing at all, which is checked before the Yes so that the single request found
    // later can only come from the Yes.
    Await(_context->SetEmailOptIn(OptInChoice::No, Services::OptOutStatusInputType::CreateAccount));
    EXPECT_TRUE(_api.Received().Matching("messaging/").empty());

    Await(_context->SetEmailOptIn(OptInChoice::Yes, Services::OptOutStatusInputType::CreateAccount));

    const auto sent = _api.Received().Matching("messaging/");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_THAT(sent[0].Path, HasSubstr("optouts_v2"));
    // The flag on the wire is the reverse of the question asked: a Yes to marketing is sent as an
    // opt_out of 0.
    EXPECT_THAT(sent[0].Body, HasSubstr(R"("global":{"opt_out":0})"));
    EXPECT_THAT(sent[0].Body, HasSubstr("create_account"));
}

TEST_F(FlowContextTest, RemovingTheCredentialsOfAnotherAccountDropsItsStoredRecordAndToken)
{
    _context->SaveAndSetSession(AccountOf(2, true));
    _context->SaveAndSetSession(AccountOf(1));
    // The account to remove is built afresh, so it has to be matched by its contents. Account 1 is
    // the current one and must stay signed in, while the record of account 2 and the shared token
    // saved with it both go.
    _context->RemoveAccountCredentials(AccountOf(2, true));
    ASSERT_EQ(_accounts->GetAccounts().size(), 1U);
    EXPECT_EQ(_ssoTokens->Get(), std::nullopt);
    EXPECT_EQ(_context->Account(), AccountOf(1));
}

/// The tracking calls as their taxonomy texts, from the recording service's JSON.
class TrackingTest : public testing::Test
{
protected:
    // Has to be declared before _tracking: members are initialised in the order of their
    // declaration, and _tracking takes this pointer.
    std::shared_ptr<RecordingTrackService> _service = New<RecordingTrackService>();
    Impl::AuthenticationFlowTracking _tracking{_service};
};

TEST_F(TrackingTest, EachStepIsACountWithTheTaxonomyOfItsWords)
{
    _tracking.FlowStep(AuthenticationMethod::Facebook, TrackFlowState::Connect, TrackPromptAction::Success);
    _tracking.FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::AccountAttach, TrackPromptAction::Fail, "x");
    _tracking.CaptchaChallengePrompt(TrackPromptAction::Fail, CaptchaChallengeFlowError::Preconditions);
    _tracking.SecurityChallengePrompt(TrackPromptAction::View, std::nullopt, "x");
    _tracking.SecurityChallengePrompt(TrackPromptAction::View, SecurityMethodChoice::Captcha, "x");
    _tracking.EmailEditAction(TrackPromptAction::Confirm, std::nullopt);
    // An Unknown error has no recovery prompt to report, so this call records nothing. That is why
    // seven calls leave only six entries.
    _tracking.RecoverPrompt(IdentityErrorInfo(IdentityError::Unknown, IdentityErrorCategory::Attach),
                            TrackPromptAction::View, std::nullopt);

    ASSERT_EQ(_service->Calls.size(), 6U);
    EXPECT_THAT(_service->Calls[0], HasSubstr(R"("counter":"vyis_auth",)"));
    // The comma belongs to the pattern: without it a value of 10 or 11 would match too.
    EXPECT_THAT(_service->Calls[0], HasSubstr(R"("value":1,)"));
    EXPECT_THAT(_service->Calls[0],
                HasSubstr(R"("kingdom":"facebook_auth","phylum":"connect","class":"success","genus":"5")"));
    EXPECT_THAT(_service->Calls[1], HasSubstr(R"("value":2,)"));
    EXPECT_THAT(_service->Calls[1], HasSubstr(R"("kingdom":"game_account","phylum":"account_attach")"));
    EXPECT_THAT(_service->Calls[1], HasSubstr(R"("family":"x","genus":"11")"));
    EXPECT_THAT(_service->Calls[2], HasSubstr(R"("kingdom":"captcha","class":"fail","family":"-5","genus":"-5")"));
    // Matches the end of the text to show that no genus follows when the method is missing. In the
    // next entry the method takes the family and "x" moves on to the genus.
    EXPECT_THAT(_service->Calls[3], testing::EndsWith(R"("class":"view","family":"x")"));
    EXPECT_THAT(_service->Calls[4], HasSubstr(R"("family":"captcha","genus":"x")"));
    EXPECT_THAT(_service->Calls[5], HasSubstr(R"("counter":"vyis_update")"));
    // The missing action given to EmailEditAction() is written as a word of its own and not left
    // out.
    EXPECT_THAT(_service->Calls[5], HasSubstr(R"("genus":"unknown_action")"));
    EXPECT_EQ(AuthenticationFlowTrackingUtils::OptInDecisionContext(OptInChoice::NoChoice), "na");
}

TEST(AuthenticationFlowSettings, ABuilderFromCallbacksHasEveryDefault)
{
    const auto legacy = New<AuthenticationFlowCallbacksNoOp>();
    const auto settings = AuthenticationFlowSettings::Builder(legacy).Build();
    EXPECT_EQ(settings->Locale(), "en_US");
    EXPECT_FALSE(settings->DisableSso());
    EXPECT_EQ(settings->CustomAttributes(), std::nullopt);
    EXPECT_EQ(settings->AuthFlowCallbacksLegacy(), legacy);
    EXPECT_EQ(settings->AuthenticationFlowCallbacks(), nullptr);
    // The default handler answers with a task that has already finished, so Result() can be read
    // without turning the loop.
    const auto choice = settings->HandleFrictionlessRecovery()(FrictionlessRecovery{});
    ASSERT_TRUE(choice.IsSucceeded());
    EXPECT_EQ(choice.Result(), FrictionlessRecoveryChoice::RecoverOrCreateAttached);

    EXPECT_EQ(AuthenticationFlowSettings::Builder(nullptr, legacy).Build()->AuthFlowCallbacksLegacy(), nullptr);
    auto changed = AuthenticationFlowSettings::Builder(legacy).Build();
    changed->ChangeLocale("");
    EXPECT_EQ(AuthenticationFlowSettings::Builder(changed).Build()->AuthFlowCallbacksLegacy(), nullptr);
    // Changed after Build(), yet the copy has it: a builder started from settings reads their
    // present locale, not the one they were built with.
    changed->ChangeLocale("tr_TR");
    EXPECT_EQ(AuthenticationFlowSettings::Builder(changed).Build()->Locale(), "tr_TR");
}

// Needs only the loop for finishing tasks, not the sandbox service, because the mapper is given
// its callbacks directly.
class CallbackMapperTest : public LoopTest
{};

TEST_F(CallbackMapperTest, WithLegacyCallbacksTokenNotificationsEndAtOnceAndOtherwiseOneAtATime)
{
    // A minimal app: each prompt is cancelled at once, and only expiry notifications are counted.
    // The task returned for those stays open until the test completes Pending, which lets the test
    // decide how long a notification is in progress.
    struct Counting final : V2::AuthenticationFlowCallbacksBase
    {
        Task<SecurityMethodChoice> OnHandleSecurityChallenge(std::string, Services::SecurityChallengeInfo) override
        {
            return Task<SecurityMethodChoice>::Canceled();
        }
        void OnPromptCaptcha(std::shared_ptr<CaptchaChallengeFlowBase> flow) override { flow->Cancel(); }
        void OnPromptUserAccountLogin(std::shared_ptr<V2::CorvaneAccountLoginFlowBase> flow) override
        {
            flow->Cancel();
        }
        void OnPromptAuthCode(std::shared_ptr<V2::CorvaneAccountAuthCodeFlowBase> flow) override { flow->Cancel(); }
        void OnPromptEmailChange(std::shared_ptr<V2::CorvaneAccountLoginFlowBase> flow) override { flow->Cancel(); }
        Task<> OnVyisTokenExpired(std::optional<AccountDetails>) override
        {
            ++Calls;
            return Pending.GetTask();
        }
        int Calls = 0;
        TaskCompletionSource<> Pending;
    };
    const auto callbacks = New<Counting>();
    // Once legacy callbacks are set, the mapper answers token and recovery notifications itself
    // with finished tasks. The new callbacks must not be reached, hence the count of 0.
    const auto legacy = New<V2::Impl::AuthenticationFlowCallbackMapper>(
        AuthenticationFlowSettings::Builder(callbacks, New<AuthenticationFlowCallbacksNoOp>()).Build());
    EXPECT_TRUE(legacy->OnVyisTokenExpired(std::nullopt).IsCompleted());
    EXPECT_TRUE(legacy->OnVyisTokenInvalid(std::nullopt).IsCompleted());
    EXPECT_TRUE(legacy->OnPromptAccountRecovery(std::nullopt, {}, AuthenticationMethod::Facebook).IsCompleted());
    EXPECT_EQ(callbacks->Calls, 0);

    const auto mapper =
        New<V2::Impl::AuthenticationFlowCallbackMapper>(AuthenticationFlowSettings::Builder(callbacks).Build());
    const auto first = mapper->OnVyisTokenExpired(std::nullopt);
    // Arrives while the first is still open. It is dropped and not queued: its task is finished at
    // once and the app is called only once.
    const auto second = mapper->OnVyisTokenExpired(std::nullopt);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(callbacks->Calls, 1);
    callbacks->Pending.TrySetResult({});
    // The mapper's own task ends in a continuation on the loop, so it is completed only after a
    // step.
    Step();
    EXPECT_TRUE(first.IsCompleted());
    // A completion source can be completed only once. Without a fresh one the third notification
    // would receive the finished task and would not stay open.
    callbacks->Pending = {};
    const auto third = mapper->OnVyisTokenExpired(std::nullopt);
    EXPECT_EQ(callbacks->Calls, 2);
    // An answer of the app that fails does not silence the notifications after it.
    callbacks->Pending.TrySetException(std::runtime_error("the app's handler failed"));
    Step();
    // The failure reaches the caller through the task, but the mark for a notification in progress
    // must be cleared all the same. The fourth call proves it by reaching the app, which raises
    // the count from 2 to 3.
    EXPECT_TRUE(third.IsFaulted());
    callbacks->Pending = {};
    const auto fourth = mapper->OnVyisTokenExpired(std::nullopt);
    EXPECT_EQ(callbacks->Calls, 3);
    callbacks->Pending.TrySetResult({});
    Step();
    EXPECT_TRUE(fourth.IsCompleted());
}

} // namespace
