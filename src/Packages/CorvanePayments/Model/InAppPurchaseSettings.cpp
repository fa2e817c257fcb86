/*
 * Fills the builder's device-dependent defaults and derives store, SKU and addresses from the
 * settings. DetermineStore is the root of most of these answers: the wire name follows from it,
 * the SKU from the name, the catalogue file from the SKU and the catalogue URL from the file.
 * Nothing derived is cached, so a setter call on a built object shows in the next answer. The
 * web-store address depends on the environment and app id instead.
 */
#include "Packages/CorvanePayments/Model/InAppPurchaseSettings.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneServices/Common/PercentEncoding.h"
#include "Runtime/Exception.h"

#include <filesystem>

namespace Corvane::Payments::IAP {

InAppPurchaseSettings::Builder::Builder(const Core::DeviceInfoBase& deviceInfo) :
    Builder(deviceInfo.Platform(), deviceInfo.PersistentDataPath())
{}

// The other constructors end up here or in the copy constructor; the remaining defaults come from
// the member initialisers.
InAppPurchaseSettings::Builder::Builder(Core::DevicePlatform platform, const std::string& persistentDataPath) :
    Platform(platform), CachedCatalogFilePath(GetCachedCatalogDefaultPath(persistentDataPath))
{}

// Delegates to the implicit copy constructor first, so the assignments in the body overwrite
// copied values. A new field is carried over unless it is reset here.
InAppPurchaseSettings::Builder::Builder(const InAppPurchaseSettings& initial) : Builder(initial.Values())
{
    DevEnvironmentSlice = 1;
    LocalEnvironmentIp = "127.0.0.1";
    IsMultiSku = false;
    StoreInit.MaxRetries = Unbounded;
    FetchUnconsumed = RetryPolicy{4, Runtime::TimeSpan::FromSeconds(1), 2.0, Runtime::TimeSpan::FromMinutes(5)};
    Consume = RetryPolicy{Unbounded, Runtime::TimeSpan::FromSeconds(1), 2.0, Runtime::TimeSpan::FromMinutes(5)};
    // Stores the resolved address, not the raw field. If it was derived in the initial settings,
    // it is now fixed, and a later change of environment or app id on this builder no longer
    // affects it.
    CorvaneStoreBaseUrl = initial.CorvaneStoreBaseUrl();
}

InAppPurchaseSettings InAppPurchaseSettings::Builder::Build() const
{
    return InAppPurchaseSettings(*this);
}

// An explicit Android override wins over the platform; without one, Amazon devices get Amazon and
// everything else Google Play. The standalone and web overrides are not consulted. Since the
// method is virtual, a subclass changes the name, SKU and catalogue URL along with it.
Store InAppPurchaseSettings::DetermineStore() const
{
    if (_values.AndroidStoreOverride) {
        switch (*_values.AndroidStoreOverride) {
        case AndroidStore::GooglePlay: return Store::GooglePlay;
        case AndroidStore::Amazon: return Store::Amazon;
        case AndroidStore::Stripe: return Store::StripeAndroid;
        }
    }
    if (_values.Platform == Core::DevicePlatform::Amazon)
        return Store::Amazon;
    return Store::GooglePlay;
}

std::string InAppPurchaseSettings::StoreName(Store store)
{
    // Indexed by the numeric value of Store, so the order must match the enum and a new store
    // needs its name at the same position.
    static constexpr std::string_view names[]{"apple",    "apple_mac",       "google_play",       "amazon",
                                              "facebook", "microsoft",       "simulator",         "direct_pay",
                                              "steam",    "microsoft_store", "direct_pay_android"};
    const auto index = static_cast<std::size_t>(Runtime::ToUnderlying(store));
    // A negative value turns into a huge index and is refused here too.
    if (index >= std::size(names))
        throw Runtime::NotSupportedException("No wire name for store " + std::to_string(index));
    return std::string(names[index]);
}

std::string InAppPurchaseSettings::ActiveStoreName() const
{
    return StoreName(DetermineStore());
}

bool InAppPurchaseSettings::IsActiveStoreMobile() const
{
    // The shown DetermineStore yields only Google Play, Amazon or Stripe, the last of which is not
    // mobile; the other cases serve subclasses that override it.
    switch (DetermineStore()) {
    case Store::Apple:
    case Store::AppleMac:
    case Store::GooglePlay:
    case Store::Amazon:
    case Store::Microsoft:
    case Store::Simulator: return true;
    default: return false;
    }
}

bool InAppPurchaseSettings::SendMetadataOnlyInInitialize() const
{
    // Relies on the enum's numbering: by the name table, values 0 to 2 are the two Apple stores
    // and Google Play, so Amazon at 3 gives false. Renumbering would change the answer.
    return Runtime::ToUnderlying(DetermineStore()) < 3;
}

std::string InAppPurchaseSettings::GameSku() const
{
    std::string sku = ActiveStoreName();
    // Converts ASCII letters by hand, so the result does not depend on the locale. The label is
    // added afterwards and keeps its case: "beta" gives GOOGLE_PLAY-beta.
    for (char& c : sku)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (_values.GameSkuLabel && !_values.GameSkuLabel->empty())
        sku += "-" + *_values.GameSkuLabel;
    return sku;
}

std::string InAppPurchaseSettings::CatalogUrl() const
{
    std::string url = "https://";
    // The local environment needs an address; with an empty one it falls back to the catalogue
    // server.
    if (_values.Environment == IAP::Environment::Local && !_values.LocalEnvironmentIp.empty())
        url += _values.LocalEnvironmentIp + "/iap";
    else
        url += _values.CatalogServerHost;
    // Environments not listed, such as Production and Local, add no segment. Staging with app id
    // "game" on Google Play ends in "/staging/catalog/game/GOOGLE_PLAY.json".
    switch (_values.Environment) {
    case IAP::Environment::Staging:
    case IAP::Environment::Staging2: url += "/staging"; break;
    case IAP::Environment::Smoke:
    case IAP::Environment::Smoke2:
    case IAP::Environment::Smoke3:
    case IAP::Environment::Smoke4:
    case IAP::Environment::Smoke5:
    case IAP::Environment::Smoke6:
    case IAP::Environment::Dev: url += "/smoke"; break;
    default: break;
    }
    return url + "/catalog/" + _values.CorvaneAppId.value_or("") + "/" + CatalogFile();
}

std::string InAppPurchaseSettings::CorvaneStoreBaseUrl() const
{
    // A configured address is returned as it stands, without the app id being appended.
    if (!_values.CorvaneStoreBaseUrl.empty())
        return _values.CorvaneStoreBaseUrl;
    // Whatever is neither production nor staging uses the development host, the local environment
    // included.
    const std::string& host =
        _values.Environment == IAP::Environment::Production ? _values.WebStoreProductionHost
        : _values.Environment == IAP::Environment::Staging || _values.Environment == IAP::Environment::Staging2
            ? _values.WebStoreStagingHost
            : _values.WebStoreDevelopmentHost;
    return "https://" + host + "/" + Services::PercentEncode(_values.CorvaneAppId.value_or(""), "-._~");
}

std::string InAppPurchaseSettings::GetCachedCatalogDefaultPath(const Core::DeviceInfoBase& deviceInfo)
{
    return GetCachedCatalogDefaultPath(deviceInfo.PersistentDataPath());
}

// The empty result matches the rule of FileCatalogSerializer, which keeps no file for an empty
// path.
std::string InAppPurchaseSettings::GetCachedCatalogDefaultPath(const std::string& persistentDataPath)
{
    // Without a data folder the path would lead into the working folder, which is nobody's to write in.
    if (persistentDataPath.empty())
        return {};
    return (std::filesystem::path(persistentDataPath) / "IAP" / "cachedCatalog.json").string();
}

} // namespace Corvane::Payments::IAP
