/*
 * Pins the exact JSON that the report service builds for a range of events. Each test calls a
 * report method, the service hands the event to the in-memory store, and Last turns the newest one
 * back into text. The comparison is between whole strings, so the order of fields, omitted fields
 * and explicit nulls all count. The fixture's line item supplies the fields that events share.
 */
#include "MemoryStore.h"

#include "Packages/CorvaneAds/Managed/Creatives/ConsentManagementCreativeAdapter.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

namespace Corvane::Ads::Managed {
namespace {

using Testing::MemoryStore;

class ReportCatalogueTest : public LoopTest
{
protected:
    ReportCatalogueTest() { _service->Start(); }

    /// The last event's fields as JSON, without its time stamp.
    std::string Last()
    {
        // The time stamp changes from run to run and would defeat an exact comparison. An event
        // must already have been recorded, since back() on an empty list is undefined.
        auto fields = _store->Added.back().ToDictionary().value();
        fields.Remove("timestamp");
        return Core::Json::Serialize(fields);
    }

    // Must stay declared before the service, whose initializer takes this pointer; members are
    // initialized in declaration order.
    std::shared_ptr<MemoryStore> _store = std::make_shared<MemoryStore>();
    std::shared_ptr<ReportService> _service = std::make_shared<ReportService>(nullptr, _store, AdEngineEndpoint{});
    LineItem _item = [] {
        LineItem item;
        item.AdSlotName = "slot-a";
        item.Type = AdSlotType::Rewarded;
        item.IncentivizedActivityId = "act";
        item.ImpressionId = "imp-1";
        item.RequestId = "req-1";
        item.LineItemId = 12;
        item.CreativeId = 34;
        item.CreativeType = AdCreativeType::Rich;
        item.ProviderId = "prov";
        return item;
    }();
};

TEST_F(ReportCatalogueTest, EventsCarryTheirOwnFieldsFirstAndTheLineItemsAfterWithoutReplacingThem)
{
    struct Case
    {
        std::function<void(ReportService&, const LineItem&)> report;
        std::string expected;
    };
    // A passed value beats the line item's: the failed load keeps "own-slot" and "own-req"
    // although the item says "slot-a" and "req-1". Its cause is joined from the cause's name and
    // the message, giving "PROVIDER_FAILED:no fill". A quartile of 7 has no event name, so with no
    // line item just an empty type remains.
    const std::vector<Case> cases = {
        {[](ReportService& s, const LineItem& i) { s.ReportDismissedAd(&i, 1500); },
         R"({"displayMs":1500,"adSlotName":"slot-a","impressionId":"imp-1","requestId":"req-1","providerId":"prov",)"
         R"("activityId":"act","creativeId":34,"creativeType":"RICH","lineItemId":12,"adSlotType":"rewarded",)"
         R"("type":"dismissedAd"})"},
        {[](ReportService& s, const LineItem& i) {
             s.ReportFailedLoadLineItem("own-slot", "own-req", &i, 7, FailedLoadLineItemCauses::Provider_Failed,
                                        "no fill");
         },
         R"({"adSlotName":"own-slot","requestId":"own-req","loadCreativeMs":7,"message":"no fill",)"
         R"("cause":"PROVIDER_FAILED:no fill","impressionId":"imp-1","providerId":"prov","activityId":"act",)"
         R"("creativeId":34,"creativeType":"RICH","lineItemId":12,"adSlotType":"rewarded","type":"failedLoadLineItem"})"},
        {[](ReportService& s, const LineItem&) { s.ReportQuartile(nullptr, 7); }, R"({"type":""})"},
        {[](ReportService& s, const LineItem& i) {
             // The item is a rewarded slot, yet the passed interstitial type stands. Of the item's
             // own fields, this event takes only the impression and request ids.
             s.ReportRestartLoadAd(&i, "s", AdSlotType::Interstitial, LoadStates::Ready, 3);
         },
         R"({"adSlotName":"s","adSlotType":"interstitial","loadState":"ready","precacheMs":3,"impressionId":"imp-1",)"
         R"("requestId":"req-1","type":"restartLoadAd"})"},
        {[](ReportService& s, const LineItem&) { s.ReportSelectAdsCompleted({"a", "b"}, "r", 10, 6, 0, 4, 0); },
         R"({"adSlotNames":"a b","requestId":"r","slotCount":2,"durationMs":10,"selectAdsMs":6,"authMs":0,)"
         R"("prepareSelectAdsMs":4,"cachedResultDuration":0,"type":"selectAdsCompleted"})"},
        {[](ReportService& s, const LineItem&) {
             // Empty strings and zeros are left out here, so four of the eight arguments leave no
             // field. The select-ads event above differs: it writes its zero durations.
             s.ReportFailedAdDetails("imp", "", "", 0.0, "net-req", "net", 0, "c-9");
         },
         R"({"impressionId":"imp","networkRequestId":"net-req","networkType":"net","creativeId":"c-9",)"
         R"("type":"failedAdDetails"})"},
    };
    for (const Case& c : cases) {
        c.report(*_service, _item);
        EXPECT_EQ(Last(), c.expected);
    }
}

// Unset ids are omitted instead of being written as 0 or empty text, while the creative type still
// appears, as "NONE".
TEST_F(ReportCatalogueTest, ALineItemWithoutIdsStillGivesItsTypes)
{
    LineItem bare;
    bare.Type = AdSlotType::Banner;

    _service->ReportActivityStarted(&bare);

    EXPECT_EQ(Last(), R"({"creativeType":"NONE","adSlotType":"banner","type":"activity_started"})");
}

TEST_F(ReportCatalogueTest, AClickThroughTheRedirectorIsNotRecorded)
{
    auto config = std::make_shared<InitializationConfiguration>("c", Ads::Implementation::UniZuva,
                                                                Core::VariantMap{{"redirectorHost", "r.example"}});
    // Replaces the fixture's service but keeps its store, so the events still arrive where the
    // test and Last look for them.
    _service = std::make_shared<ReportService>(config, _store, AdEngineEndpoint{});
    _service->Start();

    _service->ReportClick(&_item, "https://r.example/go?to=x");
    _service->ReportClick(&_item, "https://shop.example/item");
    Step(2);

    // Two clicks were reported and one may be stored. The count comes first and ends the test on
    // failure, because Last needs an event to read.
    ASSERT_EQ(_store->Added.size(), 1u);
    EXPECT_NE(Last().find(R"("url":"https://shop.example/item")"), std::string::npos);
}

} // namespace
} // namespace Corvane::Ads::Managed

namespace Corvane::Ads::Managed {
namespace {

TEST_F(ReportCatalogueTest, AnImpressionsRevenueDetailsComeFromItsCreativeAndAreBlankWithoutOne)
{
    // The adapter shares this copy, so the changes made to it further down show in the next report
    // without building another adapter.
    auto item = std::make_shared<LineItem>(_item);
    item->CPM = 2.5;
    const ConsentManagementCreativeAdapter adapter(item, {}, nullptr);

    // Revenue is the price per thousand impressions divided by 1000: 2.5 gives 0.0025. The group
    // joins creative id, line item id and slot name as "34:12:slot-a". The second argument appears
    // in none of the results.
    _service->ReportImpressionIlrd("imp-1", "ignored", &adapter);
    EXPECT_EQ(Last(), R"({"impressionId":"imp-1","adGroupId:adGroupName":"34:12:slot-a",)"
                      R"("precision:country":"publisher_defined:","networkName:adUnitFormat":null,"revenue":0.0025,)"
                      R"("type":"impression_ilrd"})");

    // A creative id of 0 drops out together with its colon, leaving "12:slot-a", and a price of 0
    // removes the revenue field altogether.
    item->CreativeId = 0;
    item->CPM = 0;
    _service->ReportImpressionIlrd("imp-2", "ignored", &adapter);
    EXPECT_EQ(Last(), R"({"impressionId":"imp-2","adGroupId:adGroupName":"12:slot-a",)"
                      R"("precision:country":"publisher_defined:","networkName:adUnitFormat":null,)"
                      R"("type":"impression_ilrd"})");

    // Without an adapter there is nothing to join, so both combined fields shrink to their bare
    // colon; the field for network and unit format stays null as before.
    _service->ReportImpressionIlrd("imp-3", "ignored", nullptr);
    EXPECT_EQ(Last(), R"({"impressionId":"imp-3","adGroupId:adGroupName":":","precision:country":":",)"
                      R"("networkName:adUnitFormat":null,"type":"impression_ilrd"})");
}

} // namespace
} // namespace Corvane::Ads::Managed
