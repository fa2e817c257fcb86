#include "Packages/CorvaneServices/Messaging/MessagingService.h"
#include "tests/Packages/CorvaneServices/ServiceClientFixture.h"

using namespace Corvane::Services;
using Corvane::Core::Json;

namespace {

class MessagingServiceTest : public Corvane::Testing::ServiceClientFixture
{
protected:
    void SetUp() override { SignIn(12); }

    std::shared_ptr<MessagingService> _messaging = New<MessagingService>(_client, nullptr);
};

TEST_F(MessagingServiceTest, TheBackoffAddressStaysOnePathSegment)
{
    static_cast<void>(_messaging->SetConsentBackoff("a/b?c#d%e&f+g@h.i"));
    EXPECT_EQ(_web->Last().Url(),
              "https://api.example/messaging/v1/app/app-7/channel/email/address/a%2Fb%3Fc%23d%25e%26f+g@h.i/backoff");
    EXPECT_EQ(_messaging->SetConsentBackoff("").Result().ErrorValue(), SetConsentBackoffError::PreconditionFailure);
}

TEST_F(MessagingServiceTest, RecordsTheOptInOfThisApp)
{
    auto saved = _messaging->SetOptInStatusV2(true, OptOutStatusInputType::GameFlow, std::nullopt, std::nullopt);
    EXPECT_EQ(_web->Last().Url(), "https://api.example/messaging/v1/app/app-7/channel/email/id/12/optouts_v2");
    EXPECT_EQ(Json::Serialize(LastBody()), R"({"apps":{"app-7":{"opt_out":0}},"global":{"opt_out":0},)"
                                           R"("origin":{"portal":"marketing_opt_in","type":"game_flow"}})");
    _web->Last().Reply(200, R"({"status":0})");
    EXPECT_TRUE(saved.Result().IsSuccessful());

    auto refused = _messaging->SetOptInStatusV2(false, OptOutStatusInputType::GameFlow, std::nullopt,
                                                CategoryOptouts{0, std::nullopt});
    EXPECT_EQ(Json::Serialize(LastBody()), R"({"apps":{"app-7":{"opt_out":1,"categories":{"marketing":0}}}})");
    _web->Last().Reply(200, R"({"status":5,"error":{"code":9,"message":"no"}})");
    EXPECT_EQ(refused.Result().ErrorInfo()->Message(), "[Unknown Error Code: -9] no");

    EXPECT_EQ(
        _messaging->SetOptInStatusV2(true, OptOutStatusInputType::GameFlow, Pid(4), std::nullopt).Result().ErrorValue(),
        OptInStatusError::PreconditionFailure);
}

TEST_F(MessagingServiceTest, ReadsTheConsentPromptAndTheOptIn)
{
    auto prompt = _messaging->ShouldShowConsentPrompt("p@x.io", "1.2.3.4", true);
    EXPECT_THAT(_web->Last().Url(), testing::EndsWith("/channel/email/consent_v2"));
    EXPECT_EQ(Json::Serialize(LastBody()), R"({"email":"p@x.io","player_ip":"1.2.3.4"})");
    _web->Last().Reply(200, R"({"status":0,"data":{"ask_consent":true,"ask_double_consent":true,"reason":"new"}})");
    ASSERT_TRUE(prompt.Result().IsSuccessful());
    EXPECT_TRUE(prompt.Result().SuccessValue().ShowDoubleOptInDialog);

    auto incomplete = _messaging->ShouldShowConsentPrompt("p@x.io", std::nullopt, false);
    EXPECT_THAT(_web->Last().Url(), testing::EndsWith("/channel/email/consent"));
    _web->Last().Reply(200, R"({"status":0,"data":{"ask_consent":true}})");
    EXPECT_EQ(incomplete.Result().ErrorInfo()->Message(), "unable to get reason");

    const auto read = [](std::string text) {
        return MessagingService::ReadOptInV2(*Json::Deserialize(text).AsDictionary(), "app-7");
    };
    EXPECT_FALSE(read(R"({"data":{"global":{"opt_out":1},"apps":{"app-7":{"opt_out":0}}}})").SuccessValue().OptIn);
    const auto optedIn =
        read(R"({"data":{"global":{"opt_out":0},"apps":{"app-7":{"opt_out":2,"categories":{"vip":1}}}}})");
    EXPECT_TRUE(optedIn.SuccessValue().OptIn);
    EXPECT_EQ(optedIn.SuccessValue().Category, (CategoryOptouts{std::nullopt, 1}));
    EXPECT_EQ(read(R"({"data":{"global":{"opt_out":0},"apps":{}}})").ErrorInfo()->Message(),
              "Didn't find app_id : app-7 in the response.");
}

TEST_F(MessagingServiceTest, CampaignIdsAreQueryValuesAndAnErrorReplyIsNoEmptyList)
{
    auto status = _messaging->GetCampaignStatus({"a&b", "c#d", "e"});
    EXPECT_EQ(_web->Last().Url(), "https://api.example/messaging/v1/app/app-7/campaign/status?ids=a%26b,c%23d,e");
    _web->Last().Reply(200, R"({"status":0,"data":{"campaigns_status":{"a&b":1,"e":"2"}}})");
    const auto& statuses = *status.Result().SuccessValue().campaignsStatus;
    EXPECT_EQ(statuses.back(), (std::pair<std::string, int>("e", 2)));
    static_cast<void>(_messaging->GetCampaignStatus({}));
    EXPECT_THAT(_web->Last().Url(), testing::EndsWith("?ids="));

    auto metas = _messaging->GetIamMetadata(0, 3, 500);
    EXPECT_THAT(_web->Last().Url(), testing::EndsWith("/channel/iam/id/12/metas?start=0&startglobal=3&limit=100"));
    _web->Last().Reply(200, R"({"status":4,"error":{"code":3,"message":"down"}})");
    EXPECT_EQ(metas.Result().ErrorValue(), IamApiError::InternalError);
    EXPECT_EQ(metas.Result().ErrorInfo()->Message(), "down");

    auto read = _messaging->GetIamMetadata(0, 0, 5);
    _web->Last().Reply(200, R"({"status":0,"data":[{"message_id":9,"global":true,)"
                            R"("read_status":{"count":2,"lastread":"2024-05-01T10:00:00Z"}},7]})");
    const auto& entries = read.Result().SuccessValue().Metadata;
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].MessageId, 9);
    EXPECT_EQ(entries[0].Metadata->ReadCount, 2);
    EXPECT_TRUE(entries[0].Metadata->LastRead.has_value());
    EXPECT_EQ(_messaging->GetIamMetadata(0, 0, 0).Result().ErrorValue(), IamApiError::PreconditionFailure);
}

TEST_F(MessagingServiceTest, PushContactsNameThePlatformAndReadTheirOwnErrorCodes)
{
    auto saved = _messaging->SavePushNotificationContact(PushNotificationPlatform::ApnsSandbox, "prod", "tok", "en",
                                                         std::nullopt);
    EXPECT_EQ(_web->Last().Url(), "https://api.example/messaging/v1/app/app-7/channel/pn/id/12");
    EXPECT_EQ(Json::Serialize(LastBody()),
              R"({"client_id":0,"platform":"APNS_SANDBOX","product_id":"prod","token":"tok","locale":"en"})");
    const std::string notFound = R"({"status":1,"error":{"code":-407,"message":"gone"}})";
    _web->Last().Reply(200, notFound);
    EXPECT_EQ(saved.Result().ErrorValue(), SavePushNotificationContactError::ResourceNotFound);

    auto email = _messaging->SaveEmailContact("p@x.io", "en", std::nullopt, std::nullopt, std::nullopt);
    _web->Last().Reply(200, notFound);
    EXPECT_EQ(email.Result().ErrorValue(), SaveEmailContactError::Unknown);
    EXPECT_EQ(email.Result().ErrorInfo()->Message(), "[Unknown Error Code: -407] gone");

    const std::size_t sent = _web->Requests.size();
    const auto unknown =
        _messaging->SavePushNotificationContact(PushNotificationPlatform::Unknown, "prod", "tok", "en", std::nullopt)
            .Result();
    EXPECT_EQ(unknown.ErrorValue(), SavePushNotificationContactError::PreconditionFailure);
    EXPECT_THAT(unknown.ErrorInfo()->Message(), testing::HasSubstr("Unknown push notification platform"));
    EXPECT_EQ(_messaging->SavePushNotificationContact(PushNotificationPlatform::Gcm, "prod", "tok", "en", Vyid(5))
                  .Result()
                  .ErrorValue(),
              SavePushNotificationContactError::PreconditionFailure);
    EXPECT_EQ(_web->Requests.size(), sent);
}

TEST_F(MessagingServiceTest, BatchSendsGiveOneResultPerRecipient)
{
    PushNotificationParameters parameters;
    parameters.TemplateId = 3;
    parameters.Locale = "tr";
    parameters.AndroidOptions = PnOptionsAndroid{"k"};
    auto batch = _messaging->SendBatchPushNotification({Pid(4), Pid(5)}, parameters);
    EXPECT_EQ(_web->Last().Url(), "https://api.example/messaging/v1/app/app-7/channel/pn/batchsend");
    EXPECT_EQ(_web->Last().Bytes().value_or(""),
              R"([{"template_id":3,"locale":"tr","vyid":"4","android":{"collapse_key":"k"}},)"
              R"({"template_id":3,"locale":"tr","vyid":"5","android":{"collapse_key":"k"}}])");
    _web->Last().Reply(200, R"({"status":0,"data":[{"status_code":0},)"
                            R"({"status_code":1,"error":{"code":-4047,"message":"slow"}}]})");
    const auto& results = batch.Result().SuccessValue();
    ASSERT_EQ(results.size(), 2U);
    EXPECT_TRUE(results[0].IsSuccessful());
    EXPECT_EQ(results[1].ErrorValue(), SendPushNotificationError::RequestThrottled);

    BasicNotificationParameters mail;
    mail.TemplateId = 8;
    auto unreadable = _messaging->SendBatchEmail({{Pid(6), mail}});
    EXPECT_EQ(_web->Last().Bytes().value_or(""), R"([{"template_id":8,"vyid":"6"}])");
    _web->Last().Reply(200, R"({"status":0,"data":[{"status_code":0},{}]})");
    EXPECT_EQ(unreadable.Result().ErrorValue(), SendBatchEmailError::Unknown);

    static_cast<void>(_messaging->SendA2U(Pid(9), mail));
    EXPECT_EQ(_web->Last().Url(), "https://api.example/messaging/v1/app/app-7/channel/a2u/id/9/send");
    EXPECT_EQ(Json::Serialize(LastBody()), R"({"template_id":8})");
}

TEST_F(MessagingServiceTest, TheFirstOptInVersionListsTheApps)
{
    static_cast<void>(_messaging->SetOptInStatus(true, OptOutStatusInputType::GameFlow, std::nullopt));
    EXPECT_EQ(_web->Last().Url(), "https://api.example/messaging/v1/app/app-7/channel/email/id/12/optouts");
    EXPECT_EQ(Json::Serialize(LastBody()), R"({"apps":[{"app_id":"app-7","opt_out":0}],"global":{"opt_out":0},)"
                                           R"("origin":{"portal":"marketing_opt_in","type":"game_flow"}})");
    static_cast<void>(_messaging->SetOptInStatus(false, OptOutStatusInputType::GameFlow, std::nullopt));
    EXPECT_EQ(Json::Serialize(LastBody()), R"({"apps":[{"app_id":"app-7","opt_out":1}]})");

    const auto read = [](std::string text) {
        return MessagingService::ReadOptInV1(*Json::Deserialize(text).AsDictionary(), "app-7");
    };
    EXPECT_TRUE(read(R"({"data":{"global":{"opt_out":0},"apps":[{"app_id":"x","opt_out":1},)"
                     R"({"app_id":"app-7","opt_out":0}]}})")
                    .SuccessValue()
                    .OptIn);
    EXPECT_FALSE(read(R"({"data":{"global":{"opt_out":1}}})").SuccessValue().OptIn);
    EXPECT_EQ(read(R"({"data":{"global":{"opt_out":0},"apps":[{"app_id":"app-7"}]}})").ErrorInfo()->Message(),
              "unable to parse opt_out inside app_id : app-7");
    EXPECT_EQ(read(R"({"data":{"global":{"opt_out":0},"apps":{}}})").ErrorInfo()->Message(),
              "unable to parse list of apps");
    EXPECT_EQ(read(R"({"data":{"global":{"opt_out":0},"apps":[{"opt_out":0}]}})").ErrorInfo()->Message(),
              "unable to parse app_id in apps");
}

TEST_F(MessagingServiceTest, ContactsVerificationAndReadMetadata)
{
    auto contact = _messaging->GetEmailContact(std::nullopt);
    EXPECT_EQ(_web->Last().Url(), "https://api.example/messaging/v1/app/app-7/channel/email/id/12");
    _web->Last().Reply(200, R"({"status":0,"data":{"vyid":12,"email":"p@x.io","locale":"tr"}})");
    EXPECT_EQ(contact.Result().SuccessValue().Email, "p@x.io");

    auto iam = _messaging->SaveIamContact("en", std::nullopt);
    EXPECT_EQ(_web->Last().Url(), "https://api.example/messaging/v1/app/app-7/channel/iam/id/12");
    _web->Last().Reply(200, R"({"status":0,"data":{"vyid":12}})");
    EXPECT_EQ(iam.Result().ErrorValue(), IamApiError::Unknown);

    auto verification = _messaging->GetEmailVerificationStatus();
    EXPECT_THAT(_web->Last().Url(), testing::EndsWith("/channel/email/id/12/verify"));
    _web->Last().Reply(200, R"({"status":0,"data":{"verified":false,"email":"a@b.c",)"
                            R"("verification_in_progress":true}})");
    EXPECT_TRUE(verification.Result().SuccessValue().VerificationInProgress);
    EXPECT_FALSE(verification.Result().SuccessValue().NewEmail.has_value());

    static_cast<void>(_messaging->ResendEmail());
    EXPECT_THAT(_web->Last().Url(), testing::EndsWith("/channel/email/id/12/resend"));
    EXPECT_EQ(Json::Serialize(LastBody()), R"({"event":"emailverification"})");

    static_cast<void>(_messaging->UpdateIamMetadata(7, true, 2, DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc)));
    EXPECT_THAT(_web->Last().Url(), testing::EndsWith("/channel/iam/id/12/message/7/meta"));
    EXPECT_EQ(Json::Serialize(LastBody()), R"({"global":true,"count":2,"lastread":"2024-05-01T10:00:00Z"})");
    EXPECT_EQ(
        _messaging->UpdateIamMetadata(7, true, 2, DateTime::UtcNow() + TimeSpan::FromMinutes(1)).Result().ErrorValue(),
        IamApiError::PreconditionFailure);
}

TEST_F(MessagingServiceTest, InAppMessagesKeepOnlyTheReadableOnesForThisPlatform)
{
    EXPECT_EQ(_messaging->GetIamMessages(0, 0, 0, IamFetchMessageType::Both).Result().ErrorValue(),
              IamApiError::PreconditionFailure);
    static_cast<void>(_messaging->GetIamMessages(0, 0, 500, IamFetchMessageType::Both));
    EXPECT_THAT(_web->Last().Url(), testing::EndsWith("/channel/iam/id/12/messages?start=0&startglobal=0&limit=100"));
    static_cast<void>(_messaging->GetIamMessages(4, 2, 10, IamFetchMessageType::NewsFeedItem));
    EXPECT_THAT(_web->Last().Url(), testing::EndsWith("?start=4&startglobal=2&limit=10&type=newsfeed"));

    // A message for every platform, then one for another platform only, a hidden one, one without a view limit
    // and one of an unknown channel: only the first is read.
    const auto message = [](std::string_view id, std::string_view channel, std::string_view platform,
                            std::string_view extra) {
        return std::string(R"({"messageID":)") + std::string(id) +
               R"(,"creationTime":1700000000.5,"meta":{"channel":")" + std::string(channel) +
               R"(","sendkey":"sk","stack":{"id":3},"vars":{"a":1},"read_status":{"count":2},)" +
               R"("template":{"platform":{)" + std::string(platform) +
               R"(},"subject":"Hi","contents":"Body","endtime":"2030-01-02T03:04:05Z","cooldown":"12")" +
               std::string(extra) + "}}}";
    };
    auto fetched = _messaging->GetIamMessages(0, 0, 20, IamFetchMessageType::Both);
    _web->Last().Reply(
        200, R"({"status":0,"data":{"iam":[)" +
                 message("7", "iam", R"("ios":{"priority":1},"all":{"priority":5})", R"(,"max_view_count":"3")") + "," +
                 message("8", "iam", R"("ios":{})", R"(,"max_view_count":"3")") + "," +
                 message("9", "iam", R"("all":{"hide":true})", R"(,"max_view_count":"3")") + "," +
                 message("10", "iam", R"("all":{})", "") + "]," + R"("newsfeed_global":[)" +
                 message("11", "push", R"("all":{})", R"(,"max_view_count":"3")") + "]}}");
    ASSERT_TRUE(fetched.Result().IsSuccessful());
    const GetIamMessagesResponse& lists = fetched.Result().SuccessValue();
    ASSERT_EQ(lists.InAppMessages.size(), 1U);
    EXPECT_TRUE(lists.NewsFeedGlobal.empty());
    const IamMessagePayload& read = lists.InAppMessages[0];
    EXPECT_EQ(read.Id, 7);
    EXPECT_EQ(read.Priority, 5) << "the first member for this device decides";
    EXPECT_EQ(read.MaxViewCount, 3);
    EXPECT_EQ(read.CoolDownHours, 12);
    EXPECT_EQ(read.StackId, 3);
    EXPECT_FALSE(read.Order.has_value());
    EXPECT_EQ(read.EndTime, DateTime(2030, 1, 2, 3, 4, 5, DateTimeKind::Utc));
    EXPECT_EQ(read.CreatedTime, DateTime::UnixEpoch().AddSeconds(1700000000.5));
    EXPECT_EQ(read.Metadata->ReadCount, 2);
    EXPECT_TRUE(read.UserData.has_value());
    EXPECT_EQ(GetPlatformString(Corvane::Core::DevicePlatform::Amazon), "");
}

TEST_F(MessagingServiceTest, AnInAppReplyWithoutDataCannotBeReadAndAnUnnamedDeviceSeesOnlyAll)
{
    const std::pair<const char*, std::optional<std::string>> replies[]{
        {R"({"status":0})", "An exception occurred while parsing the response."},
        {R"({"status":0,"data":[]})", "An exception occurred while parsing the response."},
        {R"({"status":0,"data":{}})", std::nullopt},
    };
    for (const auto& [reply, message] : replies) {
        auto fetched = _messaging->GetIamMessages(0, 0, 20, IamFetchMessageType::Both);
        _web->Last().Reply(200, reply);
        ASSERT_TRUE(fetched.IsCompleted()) << reply;
        EXPECT_EQ(fetched.Result().IsSuccessful(), !message.has_value()) << reply;
        if (message) {
            EXPECT_EQ(fetched.Result().ErrorValue(), IamApiError::Unknown) << reply;
            EXPECT_EQ(fetched.Result().ErrorInfo()->Message(), message) << reply;
        }
    }

    const auto element = [](std::string_view platforms) {
        return Json::Deserialize(std::string(R"({"messageID":4,"meta":{"channel":"iam","sendkey":"k","template":{)") +
                                 R"("platform":{)" + std::string(platforms) +
                                 R"(},"subject":"s","contents":"c","endtime":"2030-01-01T00:00:00Z",)" +
                                 R"("cooldown":1,"max_view_count":"2"}}})");
    };
    const std::tuple<const char*, std::string_view, bool> cases[]{
        {R"("":{})", "", false},
        {R"("":{},"all":{"priority":2})", "", true},
        {R"("ios":{"hide":false},"all":{"hide":true})", "ios", true},
        {R"("all":{"hide":true},"ios":{})", "ios", false},
    };
    for (const auto& [platforms, device, shown] : cases) {
        const auto json = element(platforms);
        const auto read = IamMessagePayload::Parse(*json.AsDictionary(), device);
        EXPECT_EQ(read.has_value(), shown) << platforms << " on \"" << device << '"';
    }
}

} // namespace
