/*
 * Pins down the web requests and replies of the feature areas: what each request may write to the
 * log, which text its hash covers, how its values are laid out, and what a reply record answers
 * when fields are absent or unknown. Most tests only build a record or parse a JSON literal and
 * compare the result, with no network. The WebServiceTest case sends requests through a scripted
 * HTTP client to check the final address, headers and body. The PackagedWebSettingsTest cases read
 * the real settings and translations that ship with the client, so they fail when that data is
 * incomplete even if the code is unchanged.
 */
#include "Core/Remote/Web/Ads/AdResponses.h"
#include "Core/Remote/Web/Bonus/BonusResponses.h"
#include "Core/Remote/Web/Bonus/DailyBonusClaimRequest.h"
#include "Core/Remote/Web/Email/LinkingEmailValidateTokenRequest.h"
#include "Core/Remote/Web/Feedback/AwsUploadRequest.h"
#include "Core/Remote/Web/Feedback/DSAReportRequest.h"
#include "Core/Remote/Web/Feedback/FeedbackRequest.h"
#include "Core/Remote/Web/Feedback/FeedbackResponses.h"
#include "Core/Remote/Web/Feedback/ReportRequest.h"
#include "Core/Remote/Web/Feedback/SumoTrackRequest.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterProgressRequest.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterResponses.h"
#include "Core/Remote/Web/Social/CheckGiftByLinkRequest.h"
#include "Core/Remote/Web/Social/CheckPartnerTicketRequest.h"
#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Remote/Web/Store/FacebookPurchaseVerificationRequest.h"
#include "Core/Remote/Web/Store/FraudCheckRequest.h"
#include "Core/Remote/Web/Store/MobilePurchaseVerificationRequest.h"
#include "Core/Remote/Web/Store/PaymentInfoRequest.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Remote/Web/WebSalts.h"
#include "Core/Remote/Web/Wheel/FortuneWheelClaimRequest.h"
#include "Core/Remote/Web/Wheel/FortuneWheelPurchaseRequest.h"
#include "Core/Remote/Web/Wheel/FortuneWheelUserDataRequest.h"
#include "Core/Remote/Web/Wheel/WheelResponses.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Settings.h"
#include "Platform/Json/Json.h"
#include "Platform/Localization/Localization.h"
#include "Support/PlatformTest.h"
#include "WebServiceTest.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;

namespace {

TEST(FeatureRequestsTest, RequestsThatCarryCredentialsStayOutOfTheLog)
{
    // Rows are filled and unpacked by position, so swapping the two flags still compiles and
    // silently reverses what is expected.
    struct Case
    {
        std::shared_ptr<WebRequest> Request;
        bool LogsRequest;
        bool LogsResponse;
    };
    // The log flags can depend on how a request was built and not only on its class.
    // FortuneWheelPurchaseRequest appears twice: built with an ad token it hides its request,
    // built with a ticket price it logs it. A new request that carries a token, code or receipt
    // belongs in this table.
    const std::vector<Case> cases{
        {New<MobilePurchaseVerificationRequest>("android", "1.0", "android"), false, true},
        {New<FacebookPurchaseVerificationRequest>(), false, true},
        {New<FortuneWheelPurchaseRequest>(WheelType::Free, 2, "ad-token", std::int64_t{5}), false, true},
        {New<FortuneWheelPurchaseRequest>(WheelType::Super, 2, PriceType::Ticket), true, true},
        {New<FortuneWheelUserDataRequest>(), true, false},
        {New<CheckGiftByLinkRequest>("1", "e", "t", "salt"), false, true},
        {New<CheckPartnerTicketRequest>("partner/fizzo"), false, true},
        {New<FeedbackRequest>(FeedbackRequest::Form{}, "salt"), false, false},
        {New<AwsUploadRequest>("https://u.test/x", "bytes", "image/jpeg"), false, false},
        {New<SumoTrackRequest>("https://logs.test", "collector"), false, false},
        {New<LinkingEmailValidateTokenRequest>("mail-token"), false, true},
    };
    for (const auto& [request, logsRequest, logsResponse] : cases) {
        // The end point is printed on failure because the loop gives no other hint of which row
        // was wrong.
        EXPECT_EQ(request->ShouldLogRequest(), logsRequest) << request->EndPoint();
        EXPECT_EQ(request->ShouldLogResponse(), logsResponse) << request->EndPoint();
    }
}

// Each hash is the MD5 of values and salt joined without separators, and the place of the salt
// differs per request. A change of order in one of them gives a different digest, so the expected
// text is spelled out in full here.
TEST(FeatureRequestsTest, SignedRequestsHashTheirSaltWhereTheServerExpectsIt)
{
    // Returns the parameters by value, so they live until the end of the comparison even when the
    // request is a temporary.
    const auto parameters = [](const WebRequest& request) { return request.GetParameters(); };
    // The salt stands between user and time: "42" + "k9m8n7p" + "1700".
    EXPECT_EQ(parameters(PaymentInfoRequest("42", "k9m8n7p", 1700)).At("hash"), Util::Md5("42k9m8n7p1700"));
    // Here the salt comes first, and the token "tok" is not part of the hashed text.
    EXPECT_EQ(parameters(CheckGiftByLinkRequest("42", "ev", "tok", "gsalt")).At("hash"), Util::Md5("gsalt42ev"));
    CheckPartnerTicketRequest partner("partner/fizzo");
    partner.SetTicket("android", 120, "CODE1234", "42", 1700, "p1a2r3t4");
    // User and time come first and the salt last. The ticket code, platform and version are left
    // out of the hash.
    EXPECT_EQ(parameters(partner).At("hash"), Util::Md5("421700p1a2r3t4"));
    // The time 1700 goes into the digest, yet the request has no parameter named "time".
    EXPECT_FALSE(parameters(partner).Contains("time"));
    const FeedbackRequest feedback({.SupportMessage = "hi", .UserId = "-1", .UnixSeconds = 1700}, "fsalt");
    EXPECT_EQ(parameters(feedback).At("hash"), Util::Md5("-11700fsalt"));
    // A form field that was not filled in is still present, as an empty value, and not dropped.
    EXPECT_EQ(parameters(feedback).At("email"), "");
    const ReportRequest report({.MyUserId = "7", .UserId = "8", .CategoryId = 2}, "rsalt", 1700);
    // Only the reporting user, "7", is hashed; the reported user "8" and the category are not.
    EXPECT_EQ(parameters(report).At("hash"), Util::Md5("7rsalt1700"));
}

// Compares whole JSON strings, so a changed key order fails as well as a changed value.
TEST(FeatureRequestsTest, FormsCarryTheirValuesInOrder)
{
    // The flag is sent as a number and not as a JSON boolean: true gives 3 and false gives 1.
    EXPECT_EQ(DailyBonusClaimRequest(true).ToJsonString(), R"({"claim_daily_bonus":3})");
    EXPECT_EQ(DailyBonusClaimRequest(false).ToJsonString(), R"({"claim_daily_bonus":1})");
    // The ticket form has no ad fields at all; the ad form below switches payment_type to AD and
    // appends ad_token and ad_timestamp after the segment.
    EXPECT_EQ(FortuneWheelPurchaseRequest(WheelType::Super, 3, PriceType::Ticket).ToJsonString(),
              R"({"wheel_type":"SUPER","payment_type":"TICKET","segment":3})");
    EXPECT_EQ(FortuneWheelPurchaseRequest(WheelType::Free, 1, "tok", std::int64_t{99}).ToJsonString(),
              R"({"wheel_type":"FREE","payment_type":"AD","segment":1,"ad_token":"tok","ad_timestamp":99})");
    EXPECT_EQ(FortuneWheelClaimRequest(5, true).GetParameters().At("is_double"), "true");
    DSAReportRequest complaint;
    complaint.SetParameters({.CategoryIds = {3, 7, 9}});
    // A list is flattened into one parameter, joined by commas without spaces or a trailing comma.
    EXPECT_EQ(complaint.GetParameters().At("category_ids"), "3,7,9");
    // The cast makes a value that the end point table does not know; the answer is an empty path
    // and not an exception.
    EXPECT_EQ(RewardCenterProgressRequest(static_cast<RewardCenterProgressEndpointType>(9)).EndPoint(), "");
}

// The server sends prices as text with a decimal point. They must be parsed that way whatever the
// player's language is, while the computed old price is written with the separator of the culture
// passed in.
TEST(FeatureResponsesTest, ServerPricesReadWithAPointInEveryLanguage)
{
    ProductItem item;
    item.Prices = ProductPrice{.USD = "9.99"};
    item.Discount = 50;
    // The old price is worked back from the discount: 9.99 / (1 - 50 / 100) = 19.98. The culture
    // changes only the separator, so Turkish shows 19,98.
    EXPECT_EQ(item.OldPrice(Runtime::Culture::English), "USD 19.98");
    EXPECT_EQ(item.OldPrice(Runtime::Culture::Turkish), "USD 19,98");
    EXPECT_DOUBLE_EQ(item.PriceAmount(), 9.99);
    // A discount of 100 would make the divisor zero, so no old price can be computed. The result
    // is then the same text as Price(), with its point even for Turkish.
    item.Discount = 100;
    EXPECT_EQ(item.OldPrice(Runtime::Culture::Turkish), "USD 9.99");
    EXPECT_EQ(item.Price(), "USD 9.99");

    // The store's price wins over the server's: its display text, and its currency before the old price.
    ProductItem sold;
    sold.Prices = ProductPrice{.USD = "9.99"};
    sold.Discount = 50;
    // The display text is passed through as the store wrote it, while the old price is computed
    // from the numeric PriceAmount: 39.99 / (1 - 0.5) = 79.98.
    sold.PurchasableItem = StoreItemPrice{.LocalizedPrice = "39,99 TL", .IsoCurrencyCode = "TRY", .PriceAmount = 39.99};
    EXPECT_EQ(sold.Price(), "39,99 TL");
    EXPECT_EQ(sold.OldPrice(Runtime::Culture::Turkish), "TRY 79,98");
    EXPECT_EQ(sold.OldPrice(Runtime::Culture::English), "TRY 79.98");

    // With neither a server price nor a store price the item still answers: a placeholder text for
    // the price and TRY as the currency.
    ProductItem bare;
    EXPECT_EQ(bare.Price(), "...");
    EXPECT_EQ(bare.Currency(), "TRY");
    // Interval arrives as text and is read as a number. Once VipInterval is set it takes
    // precedence, so the amount goes from 5000 to 6000.
    bare.Interval = "5000";
    EXPECT_EQ(bare.AmountAsLong(), 5000);
    EXPECT_FALSE(bare.HasVipAdvantage());
    bare.VipInterval = 6000;
    EXPECT_EQ(bare.AmountAsLong(), 6000);
    EXPECT_TRUE(bare.HasVipAdvantage());
}

// Servers may send codes and names the client does not know. Each reply record must turn them into
// a defined fallback value instead of failing to parse or returning an enum value outside its
// range.
TEST(FeatureResponsesTest, CodesOutsideTheirTablesFallBack)
{
    // One value above the table and one below zero, so both ends of the range check are covered.
    for (const int status : {7, -3})
        EXPECT_EQ(MobilePurchaseVerificationResponse{.Status = status}.GetStatus(),
                  MobilePurchaseVerificationStatus::Retry);
    // The reply has a status but no suspension details. The info object can still be queried: type
    // None, the latest possible finish time and an empty message.
    const auto fraud = Platform::FromJson<FraudCheckResponse>(R"({"status":3})");
    EXPECT_EQ(fraud.GetSuspendInfo().SuspendType(), PurchaseSuspendType::None);
    EXPECT_EQ(fraud.GetSuspendInfo().SuspendFinishTime(), DateTime::MaxValue());
    EXPECT_EQ(fraud.GetSuspendInfo().GetErrorMessage(), "");
    EXPECT_EQ(SuspendInfo{.Type = "temp"}.SuspendType(), PurchaseSuspendType::None);

    // Won takes precedence over the error code: with Won set to 1, code 105 still counts as
    // success. Code 200 without it ends as GenericError.
    EXPECT_EQ((CheckGiftByLinkResponse{.ErrorCode = 105, .Won = 1}.Status()),
              CheckGiftByLinkResponse::ErrorCodes::Success);
    EXPECT_EQ((CheckGiftByLinkResponse{.ErrorCode = 200}.Status()), CheckGiftByLinkResponse::ErrorCodes::GenericError);
    const CheckPartnerTicketResponse partner{.ErrorCode = 714};
    EXPECT_EQ(partner.GetStatus(), VerificationStatus::GenericError);
    // The fallback status has a message key of its own, so an unknown code such as 714 still leads
    // to a text.
    EXPECT_EQ(CheckPartnerTicketResponse::MessageKey(partner.GetStatus()), "generic_error");
    EXPECT_EQ(PartnerWebData{.Partner = "FIZZO"}.GetPartnerType(), PartnerType::Fizzo);
    // An unknown partner gives an empty optional, so callers have to test the result before they
    // use it.
    EXPECT_FALSE(PartnerWebData{.Partner = "other"}.GetPartnerType());

    // Mixes known and unknown names in one reply: "!=" is no known relation, and "chips" does not
    // match the currency name "chip" used further down. Each unknown name falls back alone, and
    // the valid neighbours, such as the status, are still read.
    const auto ads = Platform::FromJson<AdStatusResponse>(
        R"({"ads":[{"name":"interstitial_lobby","rules":[{"field":"chip","relation":"!=","value":5}]}],
            "rewarded_ads":[{"ad_type":"other","reward_type":"chips","status":"available"}]})");
    EXPECT_EQ(ads.Ads[0].Name, AdTypeName::Lobby);
    EXPECT_EQ(ads.Ads[0].Rules[0].CompareRelation, CompareRelationEnum::Unknown);
    EXPECT_EQ(ads.RewardedAds[0].RewardCurrency, RewardCurrencyType::None);
    EXPECT_EQ(ads.RewardedAds[0].GetAdType(), RewardedAdTypeName::None);
    EXPECT_EQ(ads.RewardedAds[0].Status, RewardedAdStatus::Available);
    // Both campaigns are running and the ticket multiplier is higher, yet the chip promotion is
    // reported: chip has priority, not the larger number.
    const auto offers = Platform::FromJson<TapJoyStatusResponse>(
        R"({"multiplier":{"chip":2,"ticket":3},"campaign_status":{"chip":true,"ticket":true}})");
    EXPECT_EQ(offers.Promotion(), std::pair(RewardCurrencyType::Chip, 2));
    // Being active is not enough; a package without its other fields does not count as valid.
    EXPECT_FALSE(Platform::FromJson<ExpBoostPackageData>(R"({"is_active":true})").IsValid());
}

// Checks the address after WebService has put it together from base address, path and client
// parameters, and that the web token goes only to the API's own host.
TEST_F(WebServiceTest, AServiceOutsideTheApiGetsNoTokenAndADoubleSlashPathIsKept)
{
    _service->SetWebToken("w-token");
    // This one canned reply serves the three sends below, although they go to different hosts.
    _http->On("", "{}");
    Send<FeedbackResponse>(New<SumoTrackRequest>("https://logs.test", "collector"));
    EXPECT_EQ(_http->Last().Url,
              "https://logs.test/receiver/v1/http/collector?novum=1&client_platform=android&client_version=120");
    EXPECT_FALSE(Platform::FindHeader(_http->Last().Headers, "token"));
    // The end point starts with a slash of its own, which gives "//" after the host. The server is
    // addressed exactly so, and tidying the path would change the request.
    Send<FeedbackResponse>(New<CheckGiftByLinkRequest>("1", "e", "t", "s"));
    EXPECT_THAT(_http->Last().Url, testing::StartsWith("https://api.test//gift/by_link/collect?"));
    EXPECT_EQ(Platform::FindHeader(_http->Last().Headers, "token"), "w-token");
    // This request's own values follow the client parameters in the query, and the body stays
    // empty.
    Send<FeedbackResponse>(New<FraudCheckRequest>("android", "chips_1", "42"));
    EXPECT_THAT(_http->Last().Url, testing::EndsWith("client_version=120&client_os=android&product_id=chips_1"));
    EXPECT_EQ(_http->Last().Body, "");
}

} // namespace

namespace {

using PackagedWebSettingsTest = PlatformTest;

// Compares lengths only, so a failure prints two numbers and never the salt itself. A salt that is
// replaced by one of another length needs its number changed here.
TEST_F(PackagedWebSettingsTest, HoldEveryAddressAndSaltOfTheWebApi)
{
    const auto& settings = Platform::Get<Platform::Settings>();
    const auto salts = WebSalts::FromSettings(settings);
    EXPECT_EQ(salts.Login.size(), 15U);
    EXPECT_EQ(salts.PaymentInfo.size(), 7U);
    EXPECT_EQ(salts.GiftLink.size(), 17U);
    EXPECT_EQ(salts.Partner.size(), 8U);
    EXPECT_EQ(salts.Feedback.size(), 20U);
    EXPECT_EQ(salts.Report.size(), 15U);
    EXPECT_EQ(settings.GetString(FacebookService::AvatarAppIdSetting).size(), 15U);
    EXPECT_EQ(settings.GetString(FacebookService::AvatarClientTokenSetting).size(), 32U);
    for (const auto environment : {Environment::Dev, Environment::Test, Environment::Production})
        EXPECT_THAT(EnvironmentExtension::BaseUrl(environment, settings), testing::StartsWith("https://"));
}

TEST(EnvironmentExtensionTest, AcceptsPlainHttpOnlyOnThisMachine)
{
    for (const auto* accepted : {"https://api.example.test", "http://127.0.0.1:8080", "http://localhost:1"})
        EXPECT_TRUE(EnvironmentExtension::IsAcceptedBaseUrl(accepted)) << accepted;
    for (const auto* refused :
         {"http://api.example.test", "http://127.0.0.1.example.test", "file:///etc", "ftp://127.0.0.1", "not a url"})
        EXPECT_FALSE(EnvironmentExtension::IsAcceptedBaseUrl(refused)) << refused;
}

} // namespace

namespace {

// Walks the enum itself, so a newly added VerificationStatus fails here until its message key has
// a text in both languages.
TEST_F(PackagedWebSettingsTest, EveryPartnerRefusalHasItsTextInBothLanguages)
{
    auto& texts = Platform::Get<Platform::Localization>();
    for (const std::string_view language : {"tr", "en"}) {
        texts.SetCurrentLanguageCode(language);
        for (const auto status : Runtime::EnumValues<VerificationStatus>()) {
            // Success is skipped because the test asks for texts of refusals only.
            if (status != VerificationStatus::Success)
                EXPECT_TRUE(texts.TryTranslate(CheckPartnerTicketResponse::MessageKey(status)))
                    << Runtime::EnumName(status) << language;
        }
        EXPECT_TRUE(texts.TryTranslate("fraud_check_block_user_purchase_till_date"));
    }
}

} // namespace
