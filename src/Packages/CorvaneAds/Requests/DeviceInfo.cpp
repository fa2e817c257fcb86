/*
 * Gathers a description of the device and turns it into the flat, dotted entries of a request
 * context. Collect first fills what the engine side knows, such as screen, clock, mediator and
 * stored client values, and then adds what the native side reports as JSON. If that JSON is
 * missing or unreadable, the first part is still returned. Instance keeps one collected object for
 * the run, and ToDictionary builds a new map from its fields at each call.
 */
#include "Packages/CorvaneAds/Requests/DeviceInfo.h"

#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Engine/UniZuvaAdsRunner.h"
#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneAds/Requests/ClientStorage.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads {

using Core::Variant;
using Core::VariantMap;

namespace {

// Wraps the pointer in a type of its own for RunScoped; an empty pointer means that nothing has
// been collected yet.
struct DeviceInfoSlot
{
    std::shared_ptr<DeviceInfo> Instance;
};

// A missing text becomes null, so its key still appears in the dictionary.
Variant Text(const std::optional<std::string>& text)
{
    return text ? Variant(*text) : Variant();
}

/// 0 when tracking is allowed, 1 when it is not, "unknown" otherwise.
Variant LimitedAdTrackingValue(const std::optional<std::string>& status)
{
    // Lower-casing makes the comparison ignore case. A missing status matches none of the three
    // names and so ends as "unknown".
    const std::string lower = status ? Runtime::ToLower(*status) : std::string();
    if (lower == DeviceInfo::AUTHORIZED)
        return std::int64_t{0};
    if (lower == DeviceInfo::DENIED || lower == DeviceInfo::RESTRICTED)
        return std::int64_t{1};
    return "unknown";
}

} // namespace

// The reference is to the slot itself, so a later override also changes what an earlier caller's
// reference sees; copy the pointer to keep one object.
const std::shared_ptr<DeviceInfo>& DeviceInfo::Instance()
{
    std::shared_ptr<DeviceInfo>& instance = RunScoped<DeviceInfoSlot>().Instance;
    if (!instance)
        instance = Collect();
    return instance;
}

// Passing null empties the slot, and the next Instance call then collects again.
void DeviceInfo::OverrideInstanceForTesting(std::shared_ptr<DeviceInfo> instance)
{
    RunScoped<DeviceInfoSlot>().Instance = std::move(instance);
}

std::shared_ptr<DeviceInfo> DeviceInfo::Collect()
{
    auto info = std::make_shared<DeviceInfo>();
    const std::optional<std::string>& sdkVersion = ClientParameters::Instance().SdkVersion;
    info->ClientVersion = sdkVersion ? *sdkVersion : "NOT_SET";
    const Platform::Vector2 screen = Platform::Scene::Current().MainCamera().ScreenSize();
    // The casts drop any fraction, so a screen of 1080 by 1920 reads "1080x1920".
    info->ScreenResolution =
        std::to_string(static_cast<int>(screen.X)) + "x" + std::to_string(static_cast<int>(screen.Y));
    // In minutes, with the offset in force now: two hours ahead of UTC gives 120.
    info->UtcOffset = Runtime::DateTime::Now().UtcOffset().TotalMinutes();
    info->Mediator = UniZuvaAdsRunner::MediatorString();
    if (const auto application = Platform::Find<Platform::Application>())
        info->ScreenDensity = application->Screen.Dpi;
    // A copy taken at collection time, without the expirations, which matter only to the stored
    // form.
    info->ClientStorage = ClientStorage::SharedStorage().GetItems(false);

    const std::optional<std::string> native = UniZuvaNativeInterface::GetDeviceInfo();
    if (!native)
        return info;
    VariantMap device;
    try {
        device = JsonFields::ParseObject(*native);
    } catch (const std::exception&) {
        // The fields read below stay none and the game list stays null, while those set above are
        // kept.
        return info;
    }
    // The names read here are the same ones under which ToDictionary sends the values.
    const auto read = [&device](std::string_view key) { return JsonFields::Text(device, key); };
    info->DeviceAdvertisingIdentifier = read("device.idfa");
    info->LimitedAdTracking = read("device.limitedAdTracking");
    info->OsVersion = read("device.osVersion");
    info->Carrier = read("device.carrier");
    info->Manufacturer = read("device.manufacturer");
    info->Model = read("device.model");
    info->LayoutSize = read("device.layoutSize");
    info->Locale = read("device.locale");
    info->CountryCode = read("geo.countryCode");
    info->Connection = read("device.connection");
    info->Os = read("device.os");
    info->AndroidId = read("device.androidId");
    info->UserAgent = read("device.userAgent");
    info->ConnectionSubTypeId = read("device.connectionSubTypeId");
    // Taken over as it is, whatever its JSON type, unlike the text fields above.
    if (const Variant* games = device.Find("user.gamelist"))
        info->GameList = *games;
    return info;
}

VariantMap DeviceInfo::ToDictionary() const
{
    VariantMap map;
    map.Set("device.carrier", Text(Carrier));
    // One mediator goes out under another name. The comparison ignores case, while the other names
    // keep the case they came in.
    map.Set("client.mediator", Runtime::ToLower(Mediator) == "chartboost" ? std::string("helium") : Mediator);
    map.Set("client.type", ClientType);
    map.Set("client.version", ClientVersion);
    map.Set("device.connection", Text(Connection));
    map.Set("geo.countryCode", Text(CountryCode));
    map.Set("device.layoutSize", Text(LayoutSize));
    map.Set("device.locale", Text(Locale));
    map.Set("device.manufacturer", Text(Manufacturer));
    map.Set("device.model", Text(Model));
    map.Set("device.os", Text(Os));
    map.Set("device.osVersion", Text(OsVersion));
    map.Set("device.screenDensity", static_cast<double>(ScreenDensity));
    map.Set("device.screenResolution", ScreenResolution);
    map.Set("client.utcOffset", UtcOffset);
    map.Set("user.gamelist", GameList);
    map.Set("clientStorage", ClientStorage);
    map.Set("device.limitedAdTracking", LimitedAdTrackingValue(LimitedAdTracking));
    // The two device identifiers are left out altogether when missing, where the other optional
    // texts are sent as null.
    if (DeviceAdvertisingIdentifier)
        map.Set("device.idfa", *DeviceAdvertisingIdentifier);
    if (AndroidId)
        map.Set("device.androidId", *AndroidId);
    map.Set("device.userAgent", Text(UserAgent));
    map.Set("device.connectionSubTypeId", Text(ConnectionSubTypeId));
    return map;
}

} // namespace Corvane::Ads
