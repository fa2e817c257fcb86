/*
 * Gives tests of ad engine requests a common ground: a credit with known fields, a fake HTTP
 * client, an in-memory store and a report service that is already started. A test sends its
 * request, then reads back the last body for a path or the types of the stored events. The using
 * directive at the end makes these names visible throughout Corvane::Ads::Managed.
 */
#pragma once

#include "MemoryStore.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Managed/CompleteActivityRequest.h"
#include "Packages/CorvaneAds/Managed/IncentivizedCreditQueue.h"
#include "Packages/CorvaneAds/Managed/ReportRequest.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Managed/RewardGrantVerificationRequest.h"
#include "Packages/CorvaneAds/Managed/SelectAdsRequest.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "SandboxAdEngine.h"
#include "Support/FakeHttpClient.h"
#include "Support/LoopTest.h"

namespace Corvane::Ads::Managed {
namespace AdEngineRequestFixture {

using Testing::MemoryStore;
using Testing::SandboxAdEngine;

// Both overrides do nothing, so neither handler passed to Validate is called.
class TestCredit final : public UniZuvaCredit
{
public:
    void Validate(SuccessHandler, FailureHandler) override {}
    void NotifyGranted() override {}
};

// Builds a new credit on each call, so a test may change its fields without affecting another.
inline std::shared_ptr<TestCredit> Credit()
{
    auto credit = std::make_shared<TestCredit>();
    credit->ImpressionId = "imp-1";
    credit->SlotName = "rewarded-slot";
    credit->SurfaceName = "shop";
    credit->RewardClaim = "claim";
    credit->RewardClaimSignature = "claim-sig";
    credit->NotificationCount = 2;
    credit->LineItemId = 12;
    credit->CreativeId = 34;
    return credit;
}

class AdEngineRequestsTest : public LoopTest
{
protected:
    // Members are initialized before this body runs, so the service already has its store when it
    // starts.
    AdEngineRequestsTest() { _service->Start(); }

    /// The body of the last request to the path.
    Core::Variant Body(std::string_view path) { return Core::Json::Deserialize(_http->Last(path).Body); }

    // Lists the types in the order in which the events were stored. Each event must carry a text
    // "type", since the lookup is dereferenced directly.
    std::vector<std::string> ReportedTypes()
    {
        std::vector<std::string> types;
        for (const ReportEvent& event : _store->Added)
            types.push_back(*event.ToDictionary()->Find("type")->AsString());
        return types;
    }

    std::shared_ptr<SandboxAdEngine> _engine = std::make_shared<SandboxAdEngine>();
    std::shared_ptr<FakeHttpClient> _http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<MemoryStore> _store = std::make_shared<MemoryStore>();
    // Has to stay below _store: members are initialized in order of declaration, and this one
    // takes the store as an argument.
    std::shared_ptr<ReportService> _service = std::make_shared<ReportService>(nullptr, _store, AdEngineEndpoint{});
};

} // namespace AdEngineRequestFixture

using namespace AdEngineRequestFixture;

} // namespace Corvane::Ads::Managed
