/*
 * Runs the game's messaging service against a scripted client whose single switch decides between
 * success and InternalError. The fixture hands one client to the service, so a test sets the
 * outcome there, awaits a service call, then compares the plain answer and the client's call log.
 * The last test puts the e-mail linking service on top, so a consent travels from linking through
 * the messaging service into the same log. Log entries pile up across calls, so a test that
 * compares the whole log after earlier calls clears it first.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/LinkingEmail/LinkingEmailService.h"
#include "Core/Service/Messaging/MessagingService.h"
#include "Support/LoopTest.h"

using namespace Quadrel::Core;
using namespace Corvane::Services;

namespace {

/// Answers each call with the outcome the test chose and records the calls.
class ScriptedMessaging final : public MessagingServiceBase
{
public:
    // One switch for the scripted operations, read at the moment of each call, so a test can flip
    // it between two awaits. Overrides that return nullptr ignore it.
    bool Succeeds = true;
    // Calls in order of arrival, kept until a test clears them. An entry is written before the
    // outcome is chosen, so failed calls show up as well. GetOptInStatusV2 and the overrides that
    // return nullptr write nothing here.
    std::vector<std::string> Calls;
    // Handed out by ShouldShowConsentPrompt while Succeeds is true. On failure it is ignored,
    // whatever it holds.
    ShowOptInConsentResult Prompt;

    // Logs the locale alone, because that value comes from the service and not from the test's
    // arguments. The address and the optional values are dropped, so a test cannot check them
    // through Calls.
    Task<Corvane::Core::Result<SaveEmailContactError>> SaveEmailContact(std::string, std::string locale,
                                                                        std::optional<bool>, std::optional<std::string>,
                                                                        std::optional<CategoryOptouts>) override
    {
        Calls.push_back("save " + locale);
        return Answer<SaveEmailContactError>();
    }
    // The log entry tells whether the caller asked for the double opt-in check. Which dialog comes
    // back depends on Prompt and not on that flag.
    Task<Corvane::Core::Result<ShowOptInConsentResult, ShowOptInConsentError>>
    ShouldShowConsentPrompt(std::string, std::optional<std::string>, bool checkForDoubleOptIn) override
    {
        Calls.push_back(checkForDoubleOptIn ? "prompt double" : "prompt");
        using R = Corvane::Core::Result<ShowOptInConsentResult, ShowOptInConsentError>;
        // Spelled out here instead of using Answer, because a success has to carry a value. Both
        // branches yield the same result type, which the conditional operator needs.
        return Task<R>::FromResult(Succeeds ? R::Success(Prompt) : R::Error(ShowOptInConsentError::InternalError));
    }
    // Keeps the address in the log, so a test can tell that the backoff was set for the person who
    // refused.
    Task<Corvane::Core::Result<SetConsentBackoffError>> SetConsentBackoff(std::string email) override
    {
        Calls.push_back("backoff " + email);
        return Answer<SetConsentBackoffError>();
    }
    Task<Corvane::Core::Result<OptInStatusError>> SetOptInStatusV2(bool optIn, OptOutStatusInputType type,
                                                                   std::optional<Pid>,
                                                                   std::optional<CategoryOptouts>) override
    {
        // Starts from a std::string so that each + joins text; two bare literals could not be
        // added. A yes for the game flow reads "opt-in yes GameFlow".
        Calls.push_back(std::string("opt-in ") + (optIn ? "yes " : "no ") + EnumName(type));
        return Answer<OptInStatusError>();
    }
    Task<Corvane::Core::Result<OptInStatusV2Result, OptInStatusError>> GetOptInStatusV2(std::optional<Pid>) override
    {
        using R = Corvane::Core::Result<OptInStatusV2Result, OptInStatusError>;
        // Success reports an opted-in status without category opt-outs. The call leaves no log
        // entry, so tests can judge it by its answer only.
        return Task<R>::FromResult(Succeeds ? R::Success(OptInStatusV2Result{true, std::nullopt})
                                            : R::Error(OptInStatusError::InternalError));
    }

    Task<Corvane::Core::Result<GetCampaignStatusResponse, GetCampaignStatusError>>
    GetCampaignStatus(std::vector<std::string>) override
    {
        // The task is made from nullptr and carries no scripted result, whatever Succeeds says. A
        // test that needs this answer has to script it first, as the overrides above do.
        return nullptr;
    }
    Task<Corvane::Core::Result<GetIamMetadataResponse, IamApiError>> GetIamMetadata(int, int, int) override
    {
        return nullptr;
    }
    Task<Corvane::Core::Result<GetIamMessagesResponse, IamApiError>> GetIamMessages(int, int, int,
                                                                                    IamFetchMessageType) override
    {
        return nullptr;
    }
    // The game uses none of the operations below.
    Task<Corvane::Core::Result<SavePushNotificationContactError>>
    SavePushNotificationContact(PushNotificationPlatform, std::string, std::string, std::string,
                                std::optional<Vyid>) override
    {
        return nullptr;
    }
    Task<Corvane::Core::Result<SendPushNotificationError>> SendPushNotification(Pid,
                                                                                PushNotificationParameters) override
    {
        return nullptr;
    }
    Task<BatchSendResult<SendPushNotificationError, SendBatchPushNotificationError>>
    SendBatchPushNotification(std::vector<Pid>, PushNotificationParameters) override
    {
        return nullptr;
    }
    Task<BatchSendResult<SendPushNotificationError, SendBatchPushNotificationError>>
    SendBatchPushNotification(std::vector<std::pair<Pid, PushNotificationParameters>>) override
    {
        return nullptr;
    }
    Task<Corvane::Core::Result<EmailContact, GetEmailContactError>> GetEmailContact(std::optional<Vyid>) override
    {
        return nullptr;
    }
    Task<Corvane::Core::Result<SendEmailError>> SendEmail(Pid, BasicNotificationParameters) override { return nullptr; }
    Task<BatchSendResult<SendEmailError, SendBatchEmailError>> SendBatchEmail(std::vector<Pid>,
                                                                              BasicNotificationParameters) override
    {
        return nullptr;
    }
    Task<BatchSendResult<SendEmailError, SendBatchEmailError>>
    SendBatchEmail(std::vector<std::pair<Pid, BasicNotificationParameters>>) override
    {
        return nullptr;
    }
    Task<Corvane::Core::Result<SendA2UError>> SendA2U(Pid, BasicNotificationParameters) override { return nullptr; }
    Task<BatchSendResult<SendA2UError, SendBatchA2UError>> SendBatchA2U(std::vector<Pid>,
                                                                        BasicNotificationParameters) override
    {
        return nullptr;
    }
    Task<BatchSendResult<SendA2UError, SendBatchA2UError>>
    SendBatchA2U(std::vector<std::pair<Pid, BasicNotificationParameters>>) override
    {
        return nullptr;
    }
    Task<Corvane::Core::Result<OptInStatusError>> SetOptInStatus(bool, OptOutStatusInputType,
                                                                 std::optional<Pid>) override
    {
        return nullptr;
    }
    Task<Corvane::Core::Result<OptInStatusResult, OptInStatusError>> GetOptInStatus(std::optional<Pid>) override
    {
        return nullptr;
    }
    Task<Corvane::Core::Result<IamContact, IamApiError>> SaveIamContact(std::string, std::optional<Vyid>) override
    {
        return nullptr;
    }
    Task<Corvane::Core::Result<IamApiError>> UpdateIamMetadata(int, bool, int, DateTime) override { return nullptr; }
    Task<Corvane::Core::Result<GetEmailVerificationStatusResponse, GetEmailVerificationStatusError>>
    GetEmailVerificationStatus() override
    {
        return nullptr;
    }
    Task<Corvane::Core::Result<ResendEmailError>> ResendEmail() override { return nullptr; }

private:
    // Serves the operations whose result has an error type but no value. E must have an
    // InternalError enumerator, otherwise the template does not compile for it.
    template <class E> Task<Corvane::Core::Result<E>> Answer()
    {
        using R = Corvane::Core::Result<E>;
        return Task<R>::FromResult(Succeeds ? R::Success() : R::Error(E::InternalError));
    }
};

class GameMessagingServiceTest : public LoopTest
{
protected:
    // Declared before _service because members are initialised in declaration order and the
    // service takes this pointer. Swapped, the service would be built from a pointer that does not
    // exist yet.
    std::shared_ptr<ScriptedMessaging> _sdk = New<ScriptedMessaging>();
    // The locale comes in as a callable, and its value surfaces in the log as "save tr-TR".
    std::shared_ptr<Quadrel::Core::MessagingService> _service =
        New<Quadrel::Core::MessagingService>(_sdk, [] { return std::string("tr-TR"); });
};

TEST_F(GameMessagingServiceTest, AConsentAnswersWhetherTheChoiceWasRecorded)
{
    // An accepted consent makes exactly one client call. No backoff follows a yes.
    EXPECT_TRUE(Await(_service->SetConsentStatus(5, "p@x.io", true)));
    EXPECT_THAT(_sdk->Calls, testing::ElementsAre("opt-in yes GameFlow"));

    // Clearing drops the earlier "opt-in yes" entry, so the next comparison covers the refusal
    // alone.
    _sdk->Calls.clear();
    _sdk->Succeeds = false;
    EXPECT_FALSE(Await(_service->SetConsentStatus(5, "p@x.io", false)));
    // The backoff is sent even though recording the refusal failed, and the answer is still false.
    EXPECT_THAT(_sdk->Calls, testing::ElementsAre("opt-in no GameFlow", "backoff p@x.io"));
    EXPECT_FALSE(Await(_service->SetConsentStatus(5, "p@x.io", true)));
}

TEST_F(GameMessagingServiceTest, TurnsEveryOutcomeIntoAPlainAnswer)
{
    _sdk->Prompt = ShowOptInConsentResult{true, "new", false};
    EXPECT_EQ(Await(_service->GetShowConsentStatus("p@x.io", "ip")), ShowConsentStatus::ShowSingleOptIn);
    // Only this flag changes, which turns the same prompt from ShowSingleOptIn into
    // ShowDoubleOptIn.
    _sdk->Prompt.ShowDoubleOptInDialog = true;
    EXPECT_EQ(Await(_service->GetShowConsentStatus("p@x.io", "ip")), ShowConsentStatus::ShowDoubleOptIn);
    EXPECT_TRUE(Await(_service->SaveEmailContact("p@x.io", "ip")));
    // Looks at the last entry only, since the two prompt queries above are already in the log.
    EXPECT_EQ(_sdk->Calls.back(), "save tr-TR");
    EXPECT_TRUE(Await(_service->GetOptInStatus()));

    // Prompt still asks for the double dialog at this point, so DoNotShow can only come from the
    // failed call.
    _sdk->Succeeds = false;
    EXPECT_EQ(Await(_service->GetShowConsentStatus("p@x.io", "ip")), ShowConsentStatus::DoNotShow);
    EXPECT_FALSE(Await(_service->SaveEmailContact("p@x.io", "ip")));
    EXPECT_FALSE(Await(_service->GetOptInStatus()));
}

TEST_F(GameMessagingServiceTest, TheLinkedAddresssConsentReachesTheMessagingClient)
{
    const auto user = New<UserModel>();
    // The model holds the id as text and the login data holds it as a number; both are set to the
    // same user.
    user->UserId = "1001";
    const auto linking = New<LinkingEmailService>(LinkingEmailService::Dependencies{
        .Prefs = New<Quadrel::Core::Testing::MemoryPrefs>(), .Messaging = _service, .User = user});
    ExtendedLoginData data;
    data.UserInfo.Uid = 1001;
    data.LinkedEmail =
        std::make_shared<LinkedEmail>(LinkedEmail{.IsEnabled = true, .Email = "p@x.io", .IsVerified = true});
    linking->SetLoginData(data);
    Await(linking->OnExperimentsReady(std::nullopt));
    // Drops whatever the login and experiment steps logged, so the list below holds only what
    // SaveConsentValue causes.
    _sdk->Calls.clear();

    EXPECT_TRUE(Await(linking->SaveConsentValue(false)));
    // The same two calls as for a refusal made directly on the service. Here the client succeeds,
    // so the backoff follows a refusal whether or not the opt-out was stored.
    EXPECT_THAT(_sdk->Calls, testing::ElementsAre("opt-in no GameFlow", "backoff p@x.io"));
    _sdk->Succeeds = false;
    EXPECT_FALSE(Await(linking->SaveConsentValue(true))) << "a consent the client did not store is no success";
}

} // namespace
