#include "Packages/CorvaneAds/Managed/Creatives/NativeCreativeAdapter.h"

#include "Packages/CorvaneAds/Context/UserContext.h"
#include "Packages/CorvaneAds/Context/ZuvaContext.h"
#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"
#include "Packages/CorvaneAds/Managed/AdEngineRequests.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

#include <cmath>

namespace Corvane::Ads::Managed {

namespace {

using Receiver = UniZuvaNativeMessageReceiver;

struct Registries
{
    WeakReferenceMap<NativeCreativeAdapter> Adapters;
    WeakReferenceMap<InterstitialAdContainer> Containers;
};

Registries& Existing()
{
    return Runtime::RunScoped<Registries>();
}

void InstallAdapterRoutes()
{
    Receiver::SetRoute(Receiver::Route::CreativeEvents, &NativeCreativeAdapter::RaiseCreativeEventForNativeMessage);
    Receiver::SetRoute(Receiver::Route::ReportEvents, &NativeCreativeAdapter::RaiseEventForNativeMessage);
    Receiver::SetRoute(Receiver::Route::RemoteServiceEvents,
                       &NativeCreativeAdapter::RaiseRemoteServiceEventForNativeMessage);
}

/// The message as a dictionary and the object it names, or none (after the route's warning).
template <class T>
std::shared_ptr<T> Find(const std::string& message, Receiver::Route route, WeakReferenceMap<T>& registry,
                        Core::VariantMap& json)
{
    std::shared_ptr<T> found;
    try {
        json = JsonFields::ParseObject(message);
        found = registry.Get(UniZuvaNativeInterface::GetNativeHandle(&json));
    } catch (const std::exception&) {
        // Not an object, or a hash code that no object can have.
    }
    if (!found)
        Runtime::Console::Warning(std::string(Receiver::HandleNotFoundWarning(route)));
    return found;
}

std::string UpperName(std::string_view name)
{
    std::string upper(name);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string LowerName(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string TextOf(const Core::VariantMap* fields, std::string_view key)
{
    if (!fields)
        return {};
    return JsonFields::Text(*fields, key).value_or("");
}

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

// Adapters -----------------------------------------------------------------------------------------------------------

NativeCreativeAdapter::~NativeCreativeAdapter() = default;

void NativeCreativeAdapter::Register(NativeHandle handle)
{
    _handle = std::move(handle);
    Existing().Adapters.Set(_handle, shared_from_this());
}

std::string NativeCreativeAdapter::BuildLineItemString(const LineItem& lineItem)
{
    Core::VariantList contents;
    for (const AdContent& content : lineItem.AdContents)
        contents.emplace_back(
            Core::VariantMap{{"id", content.Id},
                             {"subtype", content.SubType},
                             {"payload", content.Payload},
                             {"payloadType", std::string(MemberName(content.PayloadDataType))},
                             {"payloadBaseUrl", content.PayloadBaseUrl},
                             {"bitrate", content.Bitrate},
                             {"text", content.OfferText},
                             {"subtext", content.OfferSubText},
                             {"videoProgressType", std::string(MemberName(content.VideoProgressType))},
                             {"vendorIntegrationCode", content.Vic},
                             {"thirdPartyUserId", content.ThirdPartyUserId},
                             {"opacity", static_cast<std::int64_t>(std::lround(content.Opacity * 100.0F))},
                             {"height", content.Height},
                             {"width", content.Width},
                             {"sizeType", content.SizeType},
                             {"class", LowerName(MemberName(content.ContentClass))}});
    Core::VariantMap creative{{"id", lineItem.CreativeId},
                              {"type", UpperName(MemberName(lineItem.CreativeType))},
                              {"redirect", lineItem.RedirectUrl},
                              {"closeAdOnClickthrough", lineItem.CloseAdOnClickthrough},
                              {"contents", std::move(contents)}};
    Core::VariantMap item{{"requestId", lineItem.RequestId},
                          {"name", lineItem.AdSlotName},
                          {"type", std::string(MemberName(lineItem.Type))},
                          {"clickThroughEnabled", lineItem.ClickThroughEnabled},
                          {"id", lineItem.LineItemId},
                          {"impressionId", lineItem.ImpressionId},
                          {"priority", lineItem.Priority},
                          {"cpm", lineItem.CPM},
                          {"creatives", Core::VariantList{std::move(creative)}}};
    return Core::Json::Serialize(item);
}

void NativeCreativeAdapter::LoadAd()
{
    UniZuvaNativeInterface::LoadAdCreativeAdapter(_handle);
}

void NativeCreativeAdapter::ShowAd(const std::shared_ptr<IAdContainer>& adContainer)
{
    const auto container = std::dynamic_pointer_cast<InterstitialAdContainer>(adContainer);
    if (!container) {
        Runtime::Console::Warning("NativeCreativeAdapter Unable to get native handle for ad container");
        return;
    }
    UniZuvaNativeInterface::ShowAdCreativeAdapter(_handle, container->GetNativeHandle());
}

void NativeCreativeAdapter::OnAdVisible()
{
    UniZuvaNativeInterface::OnAdVisibleCreativeAdapter(_handle);
}

void NativeCreativeAdapter::OnAdHidden()
{
    UniZuvaNativeInterface::OnAdHiddenCreativeAdapter(_handle);
}

void NativeCreativeAdapter::IsCloseAllowedUpdate(bool allowed)
{
    UniZuvaNativeInterface::IsCloseAllowedUpdateCreativeAdapter(_handle, allowed);
}

void NativeCreativeAdapter::OnCloseAllowedChanged(const std::shared_ptr<IAdContainer>& adContainer)
{
    const auto container = std::dynamic_pointer_cast<InterstitialAdContainer>(adContainer);
    if (!container) {
        Runtime::Console::Warning("NativeCreativeAdapter Unable to get native handle for ad container");
        return;
    }
    UniZuvaNativeInterface::OnCloseAllowedChangedCreativeAdapter(_handle, container->GetNativeHandle());
}

void NativeCreativeAdapter::RequestClose()
{
    UniZuvaNativeInterface::RequestCloseCreativeAdapter(_handle);
}

bool NativeCreativeAdapter::IsAdTranslucent() const
{
    return UniZuvaNativeInterface::IsAdTranslucentCreativeAdapter(_handle);
}

void NativeCreativeAdapter::DestroyAd()
{
    UniZuvaNativeInterface::DestroyAdCreativeAdapter(_handle);
    Existing().Adapters.Remove(_handle);
    CreativeAdapterBase::DestroyAd();
}

void NativeCreativeAdapter::RaiseCreativeEventForNativeMessage(const std::string& message, std::int32_t kind)
{
    Core::VariantMap json;
    const auto adapter = Find(message, Receiver::Route::CreativeEvents, Existing().Adapters, json);
    const auto delegate = adapter ? adapter->Delegate() : nullptr;
    if (!delegate)
        return;
    switch (static_cast<CreativeNativeMessageType>(kind)) {
    case CreativeNativeMessageType::AdLoaded: delegate->OnLoadedAd(adapter); break;
    case CreativeNativeMessageType::AdFailedToLoad:
        delegate->OnFailedToLoadAd(adapter, JsonFields::Text(json, "failedMessage").value_or(""));
        break;
    case CreativeNativeMessageType::RequestClose: delegate->OnCreativeAdapterRequestClose(adapter); break;
    case CreativeNativeMessageType::IncentivizedAdCredit: delegate->OnIncentivizedAdCredit(); break;
    case CreativeNativeMessageType::AdClicked: delegate->OnClickedAd(adapter); break;
    case CreativeNativeMessageType::AdResized: delegate->OnAdResized(); break;
    case CreativeNativeMessageType::AdCollapsed: delegate->OnAdCollapsed(); break;
    case CreativeNativeMessageType::SetCloseAllowed: delegate->SetCloseAllowed(); break;
    case CreativeNativeMessageType::RestartCloseDelay: delegate->RestartCloseDelay(); break;
    case CreativeNativeMessageType::PauseCloseDelayTimer: delegate->PauseCloseDelayTimer(); break;
    case CreativeNativeMessageType::ResumeCloseDelayTimer: delegate->ResumeCloseDelayTimer(); break;
    }
}

void NativeCreativeAdapter::RaiseEventForNativeMessage(const std::string& message, std::int32_t kind)
{
    Core::VariantMap json;
    const auto adapter = Find(message, Receiver::Route::ReportEvents, Existing().Adapters, json);
    if (!adapter)
        return;
    json.Remove(Receiver::HASH_CODE_KEY);
    switch (static_cast<NativeMessageType>(kind)) {
    case NativeMessageType::Report: adapter->Report(&json); break;
    case NativeMessageType::ReportClick: adapter->ReportClick(&json); break;
    case NativeMessageType::ReportStop: adapter->ReportStop(&json); break;
    case NativeMessageType::ReportQuartile: adapter->ReportQuartile(&json); break;
    case NativeMessageType::ReportConsent: adapter->ReportConsent(&json); break;
    case NativeMessageType::IncentiveCreditPayload: adapter->UpdateIncentivizedCreditPayload(&json); break;
    }
}

void NativeCreativeAdapter::RaiseRemoteServiceEventForNativeMessage(const std::string& message, std::int32_t kind)
{
    Core::VariantMap json;
    const auto adapter = Find(message, Receiver::Route::RemoteServiceEvents, Existing().Adapters, json);
    if (adapter &&
        static_cast<RemoteServiceNativeMessageType>(kind) == RemoteServiceNativeMessageType::VerifyRewardGrant)
        adapter->VerifyRewardGrant(&json);
}

std::shared_ptr<MraidCreativeAdapter> MraidCreativeAdapter::Create(std::shared_ptr<LineItem> lineItem,
                                                                   std::weak_ptr<ICreativeAdapterDelegate> delegate,
                                                                   std::shared_ptr<IReportService> reportService,
                                                                   RichPlacementType placement,
                                                                   AdEngineEndpoint endpoint)
{
    InstallAdapterRoutes();
    std::shared_ptr<MraidCreativeAdapter> adapter(
        new MraidCreativeAdapter(std::move(lineItem), std::move(delegate), std::move(reportService)));
    adapter->_endpoint = std::move(endpoint);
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
    if (fields && _reportService)
        _reportService->ReportStop(_lineItem.get(), IntegerOf(fields, "positionInSeconds"),
                                   IntegerOf(fields, "remainingInSeconds"));
}

void MraidCreativeAdapter::UpdateIncentivizedCreditPayload(Core::VariantMap* fields)
{
    const std::string payload = TextOf(fields, "payload");
    const std::string signature = TextOf(fields, "signature");
    if (payload.empty() || signature.empty() || !_lineItem || !_lineItem->IncentivizedCredit)
        return;
    _lineItem->IncentivizedCredit->UpdateProviderPayload(payload, signature);
}

void MraidCreativeAdapter::VerifyRewardGrant(Core::VariantMap* fields)
{
    if (!fields)
        return;
    const std::string adUnitId = TextOf(fields, "adUnitId");
    std::optional<std::string> playerId;
    if (const auto manager = ZuvaManager::Instance(); manager && manager->Context())
        if (const auto& user = manager->Context()->GetUserContext())
            playerId = user->PlayerId();
    if (!playerId)
        return;
    const auto request = std::make_shared<RewardGrantVerificationRequest>(_endpoint, *playerId);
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

std::shared_ptr<ImageCreativeAdapter> ImageCreativeAdapter::Create(std::shared_ptr<LineItem> lineItem,
                                                                   std::weak_ptr<ICreativeAdapterDelegate> delegate,
                                                                   std::shared_ptr<IReportService> reportService,
                                                                   ImagePlacementType placement)
{
    InstallAdapterRoutes();
    std::shared_ptr<ImageCreativeAdapter> adapter(
        new ImageCreativeAdapter(std::move(lineItem), std::move(delegate), std::move(reportService)));
    const auto json =
        adapter->_lineItem ? std::optional<std::string>(BuildLineItemString(*adapter->_lineItem)) : std::nullopt;
    adapter->Register(UniZuvaNativeInterface::CreateImageCreativeAdapter(json, MemberName(placement)));
    return adapter;
}

// The container ------------------------------------------------------------------------------------------------------

InterstitialAdContainer::InterstitialAdContainer(std::weak_ptr<IInterstitialAdContainerDelegate> delegate) :
    _adDelegate(std::move(delegate))
{}

InterstitialAdContainer::~InterstitialAdContainer()
{
    // A container released before its end was reported leaves no entry behind.
    Existing().Containers.Remove(_handle);
}

std::shared_ptr<InterstitialAdContainer>
InterstitialAdContainer::Create(std::weak_ptr<IInterstitialAdContainerDelegate> delegate)
{
    Receiver::SetRoute(Receiver::Route::ContainerEvents, &InterstitialAdContainer::RaiseEventForNativeMessage);
    std::shared_ptr<InterstitialAdContainer> container(new InterstitialAdContainer(std::move(delegate)));
    container->_handle = UniZuvaNativeInterface::CreateInterstitialAdContainer();
    Existing().Containers.Set(container->_handle, container);
    return container;
}

void InterstitialAdContainer::CloseAd()
{
    // The entry stays until the companion reports the container destroyed, so that the report still finds it.
    UniZuvaNativeInterface::CloseAdContainer(_handle);
}

void InterstitialAdContainer::RaiseEventForNativeMessage(const std::string& message, std::int32_t kind)
{
    Core::VariantMap json;
    const auto container = Find(message, Receiver::Route::ContainerEvents, Existing().Containers, json);
    if (!container)
        return;
    const auto type = static_cast<NativeMessageType>(kind);
    if (type == NativeMessageType::AdContainerDestroyed)
        Existing().Containers.Remove(container->_handle);
    const auto delegate = container->_adDelegate.lock();
    if (!delegate)
        return;
    switch (type) {
    case NativeMessageType::AdContainerCreated: delegate->OnAdContainerCreated(container); break;
    case NativeMessageType::AdContainerDestroyed: delegate->OnAdContainerDestroyed(container); break;
    case NativeMessageType::AdContainerVisible: delegate->OnAdContainerVisible(container); break;
    case NativeMessageType::UserRequestedClose: delegate->OnUserRequestedClose(container); break;
    }
}

} // namespace Corvane::Ads::Managed
