/*
 * Makes the adapter for rich creatives and turns the companion's event messages into report
 * service calls. Create builds the companion object and registers the adapter; from then on the
 * base class's routes decode each message into a field map and call the handlers here. The report
 * handlers do nothing without a map or a report service. Two further handlers refresh the line
 * item's reward credit and ask the ad decision engine to confirm a reward grant.
 */
#include "Packages/CorvaneAds/Managed/Creatives/MraidCreativeAdapter.h"

#include "Packages/CorvaneAds/Context/ZuvaContext.h"
#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"
#include "Packages/CorvaneAds/Engine/UniZuvaNativeMessageReceiver.h"
#include "Packages/CorvaneAds/Managed/Creatives/NativeCreativeAdapter.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Managed/RewardGrantVerificationRequest.h"
#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads::Managed {

namespace {

// A null map and a field without text both read as an empty string, so callers can't tell a
// missing field from an empty one.
std::string TextOf(const Core::VariantMap* fields, std::string_view key)
{
    if (!fields)
        return {};
    return JsonFields::Text(*fields, key).value_or("");
}

// Takes an integer as it is and cuts a double toward zero, so 12.9 gives 12. A null map, a missing
// key or a value that is neither gives 0.
std::int64_t IntegerOf(const Core::VariantMap* fields, std::string_view key)
{
    const Core::Variant* value = fields ? fields->Find(key) : nullptr;
    if (value && value->AsInteger())
        return *value->AsInteger();
    if (value && value->AsDouble())
        return static_cast<std::int64_t>(*value->AsDouble());
    return 0;
}

} // namespace

std::shared_ptr<MraidCreativeAdapter> MraidCreativeAdapter::Create(std::shared_ptr<LineItem> lineItem,
                                                                   std::weak_ptr<ICreativeAdapterDelegate> delegate,
                                                                   std::shared_ptr<IReportService> reportService,
                                                                   RichPlacementType placement,
                                                                   AdEngineEndpoint endpoint)
{
    // Routes go in before the companion object is made, so that its first message already has a
    // handler to go to.
    InstallRoutes();
    // A shared_ptr has to own the adapter before Register runs, because Register calls
    // shared_from_this, which throws on an object without an owner.
    std::shared_ptr<MraidCreativeAdapter> adapter(
        new MraidCreativeAdapter(std::move(lineItem), std::move(delegate), std::move(reportService)));
    adapter->_endpoint = std::move(endpoint);
    // Without a line item the companion gets no text at all, rather than the JSON of an empty one.
    const auto json =
        adapter->_lineItem ? std::optional<std::string>(BuildLineItemString(*adapter->_lineItem)) : std::nullopt;
    adapter->Register(UniZuvaNativeInterface::CreateMraidCreativeAdapter(json, MemberName(placement)));
    return adapter;
}

void MraidCreativeAdapter::Report(Core::VariantMap* fields)
{
    if (!fields || !_reportService)
        return;
    const std::string eventType = TextOf(fields, "eventType");
    // The type travels as an argument of its own, so it is read first and then taken out of the
    // caller's map; what remains goes along as the custom fields.
    fields->Remove("eventType");
    _reportService->ReportCustom(_lineItem.get(), eventType, fields);
}

void MraidCreativeAdapter::ReportClick(Core::VariantMap* fields)
{
    if (fields && _reportService)
        _reportService->ReportClick(_lineItem.get(), TextOf(fields, "redirectUrl"));
}

void MraidCreativeAdapter::ReportQuartile(Core::VariantMap* fields)
{
    if (fields && _reportService)
        _reportService->ReportQuartile(_lineItem.get(), static_cast<std::int32_t>(IntegerOf(fields, "quartile")));
}

void MraidCreativeAdapter::ReportConsent(Core::VariantMap* fields)
{
    if (fields && _reportService)
        _reportService->ReportConsent(_lineItem.get(), fields);
}

void MraidCreativeAdapter::ReportStop(Core::VariantMap* fields)
{
    // A position that the message leaves out is reported as 0.
    if (fields && _reportService)
        _reportService->ReportStop(_lineItem.get(), IntegerOf(fields, "positionInSeconds"),
                                   IntegerOf(fields, "remainingInSeconds"));
}

void MraidCreativeAdapter::UpdateIncentivizedCreditPayload(Core::VariantMap* fields)
{
    const std::string payload = TextOf(fields, "payload");
    const std::string signature = TextOf(fields, "signature");
    // Payload and signature are replaced only as a pair. A null map yields two empty strings and
    // so ends here too.
    if (payload.empty() || signature.empty() || !_lineItem || !_lineItem->IncentivizedCredit)
        return;
    _lineItem->IncentivizedCredit->UpdateProviderPayload(payload, signature);
}

void MraidCreativeAdapter::VerifyRewardGrant(Core::VariantMap* fields)
{
    if (!fields)
        return;
    const std::string adUnitId = TextOf(fields, "adUnitId");
    // The player ID hangs on a chain of manager, context and user context; if any link or the ID
    // itself is missing, no request is sent.
    std::optional<std::string> playerId;
    if (const auto manager = ZuvaManager::Instance(); manager && manager->Context())
        if (const auto& user = manager->Context()->GetUserContext())
            playerId = user->PlayerId();
    if (!playerId)
        return;
    const auto request = std::make_shared<RewardGrantVerificationRequest>(_endpoint, *playerId);
    // The callbacks capture nothing, so they don't depend on the adapter still existing when the
    // answer comes. The outcome is only logged.
    request->Execute(
        _lineItem ? _lineItem->IncentivizedCredit : nullptr, adUnitId,
        [] {
            AdLogger::Trace(LOG_TAG, "VerifyRewardGrant",
                            {"\"Successfully made rewardedAdComplete adEngine server call.\""});
        },
        [](const std::optional<std::string>&) {
            AdLogger::Error("MraidCreativeAdapter Failed to make rewardedAdComplete adEngine server call.");
        },
        5);
}

} // namespace Corvane::Ads::Managed
