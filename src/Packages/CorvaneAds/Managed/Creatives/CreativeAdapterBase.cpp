/*
 * Supplies the answers that creative adapters have in common, read from the line item and from one
 * content chosen at construction. Most getters work out their value at each call, so a change to
 * the shared line item shows in the next answer, while the chosen content is a copy and stays as
 * it was. A missing line item or content is allowed and mostly gives an empty result. Custom data
 * for rewarded ads also draws on the signed-in user and the client parameters.
 */
#include "Packages/CorvaneAds/Managed/Creatives/CreativeAdapterBase.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/DeviceInfo.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Platform/Crypto/Encoding.h"

namespace Corvane::Ads::Managed {

CreativeAdapterBase::CreativeAdapterBase(std::shared_ptr<LineItem> lineItem,
                                         std::weak_ptr<ICreativeAdapterDelegate> delegate,
                                         std::shared_ptr<IReportService> reportService,
                                         std::optional<AdContent> adContent) :
    _delegate(std::move(delegate)), _lineItem(std::move(lineItem)), _adContent(std::move(adContent)),
    _reportService(std::move(reportService))
{
    // A content passed by the caller wins; the line item is searched only without one, and may
    // still yield none, which ValidateAd then reports.
    if (!_adContent)
        _adContent = SelectAdContent(_lineItem.get());
}

std::optional<AdContent> CreativeAdapterBase::SelectAdContent(const LineItem* lineItem)
{
    if (!lineItem)
        return std::nullopt;
    // List order decides: with contents of some other class, then ThirdParty, then Content, the
    // ThirdParty one is taken.
    for (const AdContent& content : lineItem->AdContents)
        if (content.ContentClass == ContentClassType::Content || content.ContentClass == ContentClassType::ThirdParty)
            return content;
    return std::nullopt;
}

std::optional<std::string> CreativeAdapterBase::GetVic() const
{
    return _adContent ? std::optional<std::string>(_adContent->Vic) : std::nullopt;
}

std::optional<double> CreativeAdapterBase::GetRevenue() const
{
    // CPM is the price of a thousand impressions, so a CPM of 2.5 gives 0.0025 for this one.
    // Without a line item the result is 0.0, not an empty value.
    return _lineItem ? _lineItem->CPM / 1000.0 : 0.0;
}

AdValidation CreativeAdapterBase::ValidateAd() const
{
    // A default AdValidation stands for a valid ad; the text is the reason for refusal.
    return _adContent ? AdValidation{} : AdValidation{"ad response had no content"};
}

std::optional<std::string> CreativeAdapterBase::GetAdGroupId() const
{
    return _lineItem ? std::optional<std::string>(std::to_string(_lineItem->LineItemId)) : std::nullopt;
}

std::optional<std::string> CreativeAdapterBase::GetAdGroupName() const
{
    return _lineItem ? std::optional<std::string>(_lineItem->AdSlotName) : std::nullopt;
}

std::optional<std::string> CreativeAdapterBase::GetCountry() const
{
    const auto& device = DeviceInfo::Instance();
    return device ? device->CountryCode : std::nullopt;
}

std::optional<std::string> CreativeAdapterBase::GetAdUnitFormat() const
{
    if (!_lineItem)
        return std::nullopt;
    switch (_lineItem->Type) {
    case AdSlotType::Banner: return "Banner";
    case AdSlotType::Interstitial: return "Interstitial";
    case AdSlotType::Rewarded: return "Rewarded Video";
    // Other slot types have no format name here, so callers must cope with none.
    default: return std::nullopt;
    }
}

std::optional<std::string> CreativeAdapterBase::GetCreativeId() const
{
    // An id of zero or below means no creative: 42 gives "42", 0 gives none.
    return _lineItem && _lineItem->CreativeId > 0 ? std::optional<std::string>(std::to_string(_lineItem->CreativeId))
                                                  : std::nullopt;
}

std::optional<std::string> CreativeAdapterBase::CreateCustomData(const std::string& surfaceName) const
{
    // Read outside the try block because the error message below needs it too.
    const std::string vic = GetVic().value_or("");
    try {
        UserAuthInfo user;
        // Without a manager the default user info is kept, and the data is still built.
        if (const auto manager = ZuvaManager::Instance())
            user = manager->GetUserAuthInfo();
        const auto& client = ClientParameters::Instance();
        // A missing text becomes an empty Variant, so its key stays in the map instead of being
        // left out.
        const auto text = [](const OptionalText& value) { return value ? Core::Variant(*value) : Core::Variant(); };
        // A missing line item gives empty texts and zero ids, so the set of keys is the same for
        // each ad.
        const Core::VariantMap data{{"appId", text(client.AppId)},
                                    {"clientId", client.ClientId},
                                    {"snid", text(user.snId)},
                                    {"vyid", text(user.snVyid)},
                                    {"adSlotName", _lineItem ? _lineItem->AdSlotName : ""},
                                    {"lineItemId", _lineItem ? _lineItem->LineItemId : 0},
                                    {"creativeId", _lineItem ? _lineItem->CreativeId : 0},
                                    {"impressionId", _lineItem ? _lineItem->ImpressionId : ""},
                                    {"surfaceName", surfaceName},
                                    {"adUnitId", vic}};
        return Platform::ToBase64(Core::Json::Serialize(data));
    } catch (const std::exception& exception) {
        // A failure here is logged and turned into none, so no standard exception from building
        // the data reaches the caller.
        AdLogger::Error("CreativeAdapterBase Failed to build custom data for Rewarded Ads  " + vic + ", " +
                        exception.what());
        return std::nullopt;
    }
}

} // namespace Corvane::Ads::Managed
