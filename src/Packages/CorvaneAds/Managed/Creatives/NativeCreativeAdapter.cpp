/*
 * Forwards the ad's lifecycle calls to a companion object by handle, and brings the companion's
 * messages back as delegate calls or virtual handler calls. InstallRoutes binds three static
 * handlers; Register stores the handle and files the adapter in a weak map shared by the adapters
 * of the run. A message is matched to its adapter through that map and dropped when none is found.
 * DestroyAd takes the adapter out again.
 */
#include "Packages/CorvaneAds/Managed/Creatives/NativeCreativeAdapter.h"

#include "Packages/CorvaneAds/Context/ZuvaContext.h"
#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"
#include "Packages/CorvaneAds/Engine/UniZuvaNativeMessageReceiver.h"
#include "Packages/CorvaneAds/Managed/Creatives/InterstitialAdContainer.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Managed/RewardGrantVerificationRequest.h"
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

// Holds the adapters weakly, so being listed here doesn't keep one alive; whoever created it must
// hold it for messages to arrive.
struct Registries
{
    WeakReferenceMap<NativeCreativeAdapter> Adapters;
};

Registries& Existing()
{
    return Runtime::RunScoped<Registries>();
}

std::string UpperName(std::string_view name)
{
    std::string upper(name);
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold.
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

} // namespace

NativeCreativeAdapter::~NativeCreativeAdapter() = default;

void NativeCreativeAdapter::InstallRoutes()
{
    // The handlers are static, so no route is tied to one adapter; the hash code in the message
    // says which one is meant.
    Receiver::SetRoute(Receiver::Route::CreativeEvents, &NativeCreativeAdapter::RaiseCreativeEventForNativeMessage);
    Receiver::SetRoute(Receiver::Route::ReportEvents, &NativeCreativeAdapter::RaiseEventForNativeMessage);
    Receiver::SetRoute(Receiver::Route::RemoteServiceEvents,
                       &NativeCreativeAdapter::RaiseRemoteServiceEventForNativeMessage);
}

void NativeCreativeAdapter::Register(NativeHandle handle)
{
    // The parameter is empty-handed after this move, so the map is keyed by the stored handle. The
    // adapter must already be owned by a shared_ptr, which rules out calling this from a
    // constructor.
    _handle = std::move(handle);
    Existing().Adapters.Set(_handle, shared_from_this());
}

std::string NativeCreativeAdapter::BuildLineItemString(const LineItem& lineItem)
{
    Core::VariantList contents;
    // Opacity goes out as a rounded whole percentage: 0.256 becomes 25.6 and then 26, where a
    // plain cast would cut it to 25. Enum values travel by name; the payload type keeps its case,
    // while the content class is put in lower case. Without contents the list is still present,
    // but empty.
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
    // The contents are moved in here, so the list has to be complete by now and can't be used
    // afterwards. The creative type goes out in upper case, unlike the line item's own type below.
    Core::VariantMap creative{{"id", lineItem.CreativeId},
                              {"type", UpperName(MemberName(lineItem.CreativeType))},
                              {"redirect", lineItem.RedirectUrl},
                              {"closeAdOnClickthrough", lineItem.CloseAdOnClickthrough},
                              {"contents", std::move(contents)}};
    // The line item carries a single creative, yet it is wrapped in a list because the field is a
    // plural one.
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
    // The companion needs a native handle, which this container type provides. Another container
    // type or a null pointer fails the cast, and the ad is then not shown, with only a warning to
    // tell.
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
    // The same cast as in ShowAd, with the same result: without a native handle the companion
    // isn't told of the change.
    const auto container = std::dynamic_pointer_cast<InterstitialAdContainer>(adContainer);
    if (!container) {
        Runtime::Console::Warning("NativeCreativeAdapter Unable to get native handle for ad container");
        return;
    }
    UniZuvaNativeInterface::OnCloseAllowedChangedCreativeAdapter(_handle, container->GetNativeHandle());
}

void NativeCreativeAdapter::RequestClose()
{
    // Only passes the request on; the adapter stays registered and findable until DestroyAd.
    UniZuvaNativeInterface::RequestCloseCreativeAdapter(_handle);
}

bool NativeCreativeAdapter::IsAdTranslucent() const
{
    // Asked of the companion at each call, with nothing cached here.
    return UniZuvaNativeInterface::IsAdTranslucentCreativeAdapter(_handle);
}

void NativeCreativeAdapter::DestroyAd()
{
    // The companion is told while the adapter is still registered, so a message sent during the
    // teardown can still find it. After the removal, messages with this hash are dropped. The base
    // class cleans up last.
    UniZuvaNativeInterface::DestroyAdCreativeAdapter(_handle);
    Existing().Adapters.Remove(_handle);
    CreativeAdapterBase::DestroyAd();
}

void NativeCreativeAdapter::RaiseCreativeEventForNativeMessage(const std::string& message, std::int32_t kind)
{
    Core::VariantMap json;
    // Decodes the message into the map as well as finding the adapter, so the map is read only
    // after this call.
    const auto adapter = Receiver::FindTarget(message, Receiver::Route::CreativeEvents, Existing().Adapters, json);
    const auto delegate = adapter ? adapter->Delegate() : nullptr;
    // One test covers two cases: an unknown adapter also leaves the delegate null, as does a
    // delegate that is gone.
    if (!delegate)
        return;
    // The enum has a fixed underlying type, so casting any number is well defined. One that
    // matches no case, such as 11, is ignored.
    switch (static_cast<CreativeNativeMessageType>(kind)) {
    case CreativeNativeMessageType::AdLoaded: delegate->OnLoadedAd(adapter); break;
    // The delegate gets an empty text when the message gives no reason.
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
    const auto adapter = Receiver::FindTarget(message, Receiver::Route::ReportEvents, Existing().Adapters, json);
    if (!adapter)
        return;
    // The hash code has done its work in the lookup. Report and ReportConsent hand the whole map
    // on, so it would otherwise go out among the reported fields.
    json.Remove(Receiver::HASH_CODE_KEY);
    switch (static_cast<NativeMessageType>(kind)) {
    // These calls are virtual and do nothing in this class, so the effect depends on the derived
    // adapter. The map is local: a handler may change it, but must not keep the pointer.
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
    const auto adapter = Receiver::FindTarget(message, Receiver::Route::RemoteServiceEvents, Existing().Adapters, json);
    // This route knows a single kind, 0; other numbers and unknown adapters are ignored.
    if (adapter &&
        static_cast<RemoteServiceNativeMessageType>(kind) == RemoteServiceNativeMessageType::VerifyRewardGrant)
        adapter->VerifyRewardGrant(&json);
}

} // namespace Corvane::Ads::Managed
