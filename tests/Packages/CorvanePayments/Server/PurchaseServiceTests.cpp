/*
 * Checks the requests that the purchase service sends and how it reads the answers. A test calls
 * the service, runs the loop until the request reaches the recorded web layer, inspects its URL or
 * body, and replies by hand. The returned task is awaited only after that reply, because nothing
 * else would complete it. The fixture signs in up front, and its services are set up for Android,
 * hence the google_play store name in the URLs.
 */
#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseService.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"
#include "tests/Packages/CorvaneServices/ServiceClientFixture.h"

namespace {

using namespace Corvane::Payments::IAP;

class PurchaseServiceTest : public Corvane::Testing::ServiceClientFixture
{
protected:
    PurchaseServiceTest() { SignIn(); }

    // The defaults give the production environment. The dispatcher must be the fixture's own,
    // since that is the one its loop runs.
    std::shared_ptr<InAppPurchaseService> Service(Environment environment = Environment::Production, int slice = 1)
    {
        InAppPurchaseSettings::Builder builder(Corvane::Core::DevicePlatform::Android, "/data");
        builder.Environment = environment;
        builder.DevEnvironmentSlice = slice;
        builder.ThreadDispatcher = _dispatcher;
        return New<InAppPurchaseService>(_client, std::make_shared<const InAppPurchaseSettings>(builder.Build()),
                                         New<Corvane::Core::DeviceInfoDefault>());
    }

    // Runs the loop until a request is there and returns the URL of the latest. The tests reply to
    // that request before they make the next call.
    std::string LastUrl()
    {
        RunUntil([this] { return !_web->Requests.empty(); });
        return _web->Last().Url();
    }
};

TEST_F(PurchaseServiceTest, ValuesInPathsAndQueriesAreEncodedAndCannotChangeTheRequest)
{
    const auto service = Service();
    // The slashes, question mark, equals sign and ampersand are escaped, so the whole id stays one
    // path segment and cannot reach another endpoint or add a query. With false as the second
    // argument, the path has no store segment.
    service->Consume("GPA.1/../refund?all=1&x", false);
    EXPECT_EQ(LastUrl(),
              "https://api.example/iap/v3/transactions/unconsumed/GPA.1%2F..%2Frefund%3Fall%3D1%26x/consume");
    _web->Last().Reply(200, "{}");

    // With true the store's name precedes the id. The space has to become %20, because a plus sign
    // stands for itself in a path.
    service->Consume("T 1", true);
    EXPECT_EQ(LastUrl(), "https://api.example/iap/v3/transactions/unconsumed/google_play/T%201/consume");
    _web->Last().Reply(200, "{}");

    // Unescaped, the ampersand would end the token and add a second store parameter.
    service->FetchUnconsumed("tok&store=amazon");
    EXPECT_EQ(LastUrl(),
              "https://api.example/iap/v3/transactions/unconsumed?store=google_play&token=tok%26store%3Damazon");
    _web->Last().Reply(200, "{}");

    // The 500 asked for is sent as per_page=100, and the 0 as page=1.
    service->FetchTransactionHistory(0, 500, TransactionStatus::Refund, "SKU&page=9");
    EXPECT_EQ(LastUrl(),
              "https://api.example/iap/v3/transactions?page=1&per_page=100&status=Refund&gameSku=SKU%26page%3D9");
    _web->Last().Reply(200, "{}");

    // A raw # would begin the URL's fragment, and the rest of the locale would never be sent.
    service->GetConfig("tr_TR#x");
    EXPECT_EQ(LastUrl(), "https://api.example/iap/v3/config?store=google_play&locale=tr_TR%23x");
    _web->Last().Reply(200, "{}");
}

TEST_F(PurchaseServiceTest, ServiceNamesFollowTheEnvironment)
{
    // The slice shows in the name only above 1: slice 3 gives "iap-dev-3", slice 1 plain
    // "iap-dev".
    EXPECT_EQ(InAppPurchaseService::ServiceName(Environment::Dev, 3), "iap-dev-3");
    EXPECT_EQ(InAppPurchaseService::ServiceName(Environment::Dev, 1), "iap-dev");
    EXPECT_EQ(InAppPurchaseService::ServiceName(Environment::Smoke4, 1), "iap-smoke-4");
    EXPECT_EQ(InAppPurchaseService::ServiceName(Environment::Local, 1), "iap");
}

TEST_F(PurchaseServiceTest, ATransactionAnswerReadsAsItsValidationVerdict)
{
    const auto service = Service();
    auto purchase = std::make_shared<PurchaseData>("GPA.5", "receipt", "2026-01-01T00:00:00Z");
    purchase->GooglePlay = GooglePlayData{"sig", "com.q", 1, "tok"};
    const auto transaction =
        std::make_shared<const TransactionData>("com.q.chips", TransactionState::Completed, nullptr, purchase);
    struct Case
    {
        int Status;
        std::string Body;
        // Empty means that the answer has to be a success.
        std::optional<CreateTransactionError> Error;
    };
    // Status 200 alone is not enough: without a transaction_identifier the answer counts as an
    // invalid transaction. 202 is kept apart from failure as pending.
    for (const Case& c :
         {Case{200, R"({"transaction":{"transaction_identifier":"T-9"}})", std::nullopt},
          Case{200, R"({"transaction":{}})", CreateTransactionError::InvalidTransaction},
          Case{404, "{}", CreateTransactionError::NetworkFailure}, Case{202, "{}", CreateTransactionError::Pending}}) {
        const auto answer = service->CreateTransaction(transaction, std::nullopt);
        // After the first round the latest request may still be the previous, answered one, so the
        // wait also asks for one that has no answer yet.
        RunUntil([&] { return !_web->Requests.empty() && !_web->Last().IsAnswered(); });
        _web->Last().Reply(c.Status, c.Body);
        const CreateTransactionResult result = Await(answer);
        if (c.Error)
            EXPECT_EQ(result.ErrorValue(), *c.Error) << c.Body;
        else
            EXPECT_EQ(result.SuccessValue().TransactionId, "T-9");
    }
    // Each case sends the same transaction, so the body of the last request speaks for them all.
    const auto body = LastBody();
    EXPECT_EQ(*body.Find("transaction_identifier")->AsString(), "GPA.5");
    EXPECT_EQ(*body.Find("receipt_signature")->AsString(), "sig");
}

TEST_F(PurchaseServiceTest, AWebPaymentNamesItsSourceByVendor)
{
    const auto service = Service();
    struct Case
    {
        std::string Vendor;
        bool SavedCard;
        // The body field in which this vendor's payment source must appear.
        std::string SourceKey;
        bool Intent;
    };
    // The vendor picks the field: BRAINTREE sends a nonce and APPLE_PAY_STRIPE a source id. STRIPE
    // is tried with a saved card, which goes out as card_to_charge.
    for (const Case& c :
         {Case{"BRAINTREE", false, "braintree_nonce", false}, Case{"STRIPE", true, "card_to_charge", false},
          Case{"APPLE_PAY_STRIPE", false, "payment_source_id", true}}) {
        const auto answer =
            service->MakeWebPurchase("src-1", "", "req-1", "p", c.SavedCard, true, c.Vendor, std::nullopt, "intent-1");
        RunUntil([&] { return !_web->Requests.empty() && !_web->Last().IsAnswered(); });
        _web->Last().Reply(201, "{}");
        // A 201 with an empty body is still a success, with the review state as its status code.
        EXPECT_EQ(Await(answer).SuccessValue().StatusCode, MakeWebPurchaseResult::ReviewState);
        const auto body = LastBody();
        EXPECT_EQ(*body.Find(c.SourceKey)->AsString(), "src-1") << c.Vendor;
        // The intent id is passed in on each call, but just the Apple Pay case may send it on.
        EXPECT_EQ(body.Contains("payment_intent_id"), c.Intent) << c.Vendor;
        // Saving is requested each time, yet a card that is already saved must not be saved again,
        // so the STRIPE case sends false.
        EXPECT_EQ(*body.Find("save_card")->AsBool(), !c.SavedCard) << c.Vendor;
    }
}

} // namespace
