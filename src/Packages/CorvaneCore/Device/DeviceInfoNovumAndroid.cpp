#include "Packages/CorvaneCore/Device/DeviceInfoNovumAndroid.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBuilder.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Profiling/StorageProfiler.h"
#include "Packages/CorvaneCore/Reflection/ReflectionHelper.h"
#include "Packages/CorvaneCore/Text/StringUtil.h"

#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"
#include "Platform/Storage/Files.h"

#include "Runtime/Strings.h"

#include <cmath>
#include <filesystem>
#include <limits>

namespace Corvane::Core {

namespace {

constexpr std::string_view DeviceInfoClass = "DeviceInfo";
constexpr std::string_view MethodPrefix = "Corvane_Core_Platform_";
/// Written and deleted again to find out whether the data folder can be written.
constexpr std::string_view TestFileName = "ec4b297d59178d25616a06de5d8aa5ed.txt";

std::string Unknown()
{
    return std::string(DeviceInfoConstants::UnknownValue);
}

const Platform::JavaBridge& Bridge()
{
    return Platform::Get<Platform::JavaBridge>();
}

Platform::JavaValue CallDeviceInfo(std::string_view key)
{
    return Bridge().CallStatic(DeviceInfoClass, std::string(MethodPrefix) + std::string(key));
}

/// The value of a result object; its "exceptionString" is read and not acted on.
Platform::JavaValue ResultOf(std::string_view key, std::string_view field)
{
    const std::shared_ptr<Platform::JavaObject> result = CallDeviceInfo(key).AsObject();
    static_cast<void>(result->Field("exceptionString"));
    return result->Field(field);
}

std::optional<float> ParseFloat(std::string_view text)
{
    float value = 0;
    return StringUtil::TryParseInvariant(text, value) ? std::optional(value) : std::nullopt;
}

bool IsPhoneOrTablet(const ClientId& client)
{
    return client == ClientId::AndroidPhone || client == ClientId::AndroidTablet;
}

} // namespace

void DeviceInfoNovumAndroid::Register()
{
    ReflectionHelper::Register({
        .FullName = std::string(DeviceInfoBuilder::PlatformDeviceInfoName),
        .Create = [](const ReflectedType::Arguments&) -> std::shared_ptr<Object> {
            return New<DeviceInfoNovumAndroid>();
        },
    });
}

std::string DeviceInfoNovumAndroid::AndroidText(std::string_view key)
{
    return ResultOf(key, "stringResult").AsString();
}

bool DeviceInfoNovumAndroid::AndroidFlag(std::string_view key)
{
    return ResultOf(key, "boolResult").AsBool();
}

double DeviceInfoNovumAndroid::AndroidNumber(std::string_view key)
{
    return ResultOf(key, "doubleResult").AsDouble();
}

int DeviceInfoNovumAndroid::AndroidInteger(std::string_view key)
{
    const double number = AndroidNumber(key);
    // Truncated toward zero; what does not fit reads as the most negative value, as a positive infinity does.
    if (!std::isfinite(number) || number >= 2147483648.0 || number < -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

std::string DeviceInfoNovumAndroid::PlainText(std::string_view key)
{
    return CallDeviceInfo(key).AsString();
}

bool DeviceInfoNovumAndroid::IsAmazon() const
{
    return Contains(ToLower(Manufacturer()), "amazon");
}

void DeviceInfoNovumAndroid::Initialize()
{
    if (!IsPhoneOrTablet(ClientId()))
        return;
    auto listener = std::make_shared<Platform::JavaObject>();
    listener->DefineAction("onAdvertisingIdFetched",
                           [lifetime = Watch(), self = this](const Platform::JavaArguments& arguments) {
                               const auto alive = lifetime.lock();
                               if (!alive || arguments.size() < 2)
                                   return;
                               const std::scoped_lock lock(self->_mutex);
                               self->_googleAdvertisingId = arguments[0].AsString();
                               self->_isAdTrackingEnabled = !arguments[1].AsBool();
                           });
    Bridge().CallStatic("AdvertisingIdFetcher", "requestAdvertisingId", {Platform::JavaValue(listener)});
}

std::string DeviceInfoNovumAndroid::PersistentDataPath() const
{
    const std::string folder = DeviceInfoNovumCommon::PersistentDataPath();
    try {
        const std::filesystem::path testFile = std::filesystem::path(folder) / TestFileName;
        constexpr std::string_view Probe = "test";
        Platform::WriteFileAtomically(testFile, Probe);
        StorageProfiler::RegisterStorageOutputTransfer(testFile.string(), Probe.size());
        std::filesystem::remove(testFile);
        return folder;
    } catch (const std::exception&) {
        const auto filesDir = Bridge().CurrentActivity->Call("getFilesDir").AsObject();
        return filesDir->Call("getAbsolutePath").AsString();
    }
}

TriState DeviceInfoNovumAndroid::AreRemoteNotificationsEnabled() const
{
    return AndroidFlag("AreRemoteNotificationsEnabled") ? TriState::True : TriState::False;
}

TriState DeviceInfoNovumAndroid::AreNotificationsDisplayed() const
{
    const std::string shown = AndroidText("AreNotificationsDisplayed");
    if (EqualsIgnoreCase(shown, "True"))
        return TriState::True;
    if (EqualsIgnoreCase(shown, "False"))
        return TriState::False;
    return TriState::Unknown;
}

TriState DeviceInfoNovumAndroid::IsAdTrackingEnabled() const
{
    const Core::ClientId client = ClientId();
    if (client == ClientId::Kindle)
        return AndroidFlag("IsAmazonAdTrackingEnabled") ? TriState::True : TriState::False;
    if (!IsPhoneOrTablet(client))
        return TriState::False;
    const std::scoped_lock lock(_mutex);
    return _isAdTrackingEnabled ? TriState::True : TriState::False;
}

std::string DeviceInfoNovumAndroid::TimeZone() const
{
    const std::string zone = PlainText("TimeZone");
    return zone.empty() ? Unknown() : zone;
}

Core::FormFactor DeviceInfoNovumAndroid::FormFactor() const
{
    return AndroidFlag("IsTablet") ? FormFactor::Tablet : FormFactor::Phone;
}

Core::ClientId DeviceInfoNovumAndroid::ClientId() const
{
    if (IsAmazon())
        return ClientId::Kindle;
    return FormFactor() == FormFactor::Tablet ? ClientId::AndroidTablet : ClientId::AndroidPhone;
}

DevicePlatform DeviceInfoNovumAndroid::Platform() const
{
    return IsAmazon() ? DevicePlatform::Amazon : DevicePlatform::Android;
}

std::optional<Version> DeviceInfoNovumAndroid::ParseOperatingSystemVersion(std::string_view operatingSystem)
{
    constexpr std::string_view Prefix = "Android OS ";
    if (!operatingSystem.starts_with(Prefix))
        return std::nullopt;
    std::string version = Replace(operatingSystem.substr(Prefix.size()), ",", ".");
    if (!Contains(version, '.') && ParseInt64(version))
        version = Trim(version) + ".0";
    return Version::TryParse(version);
}

std::optional<Version> DeviceInfoNovumAndroid::OperatingSystemVersion() const
{
    return ParseOperatingSystemVersion(OperatingSystem());
}

std::vector<std::string> DeviceInfoNovumAndroid::AudioDevices() const
{
    return Split(AndroidText("AudioDeviceNames"), ';');
}

PowerMode DeviceInfoNovumAndroid::DevicePowerMode() const
{
    const int mode = AndroidInteger("IsPowerSaveMode");
    return mode == 1 ? PowerMode::PowerSaver : mode == -1 ? PowerMode::Unknown : PowerMode::Balanced;
}

BatteryChargingStatus DeviceInfoNovumAndroid::DeviceBatteryChargingStatus() const
{
    const int mode = AndroidInteger("ChargingMode");
    return mode > 0    ? BatteryChargingStatus::Charging
           : mode == 0 ? BatteryChargingStatus::Discharging
                       : BatteryChargingStatus::Unknown;
}

int DeviceInfoNovumAndroid::DisplayCount() const
{
    const int count = AndroidInteger("DisplayCount");
    return count > 0 ? count : ::Platform::Get<::Platform::Application>().Screen.DisplayCount;
}

Size DeviceInfoNovumAndroid::ParseDisplaySize(std::string_view text)
{
    const std::vector<std::string> parts = Split(text, ':');
    if (parts.size() != 2)
        return {};
    const auto width = ParseFloat(parts[0]);
    const auto height = ParseFloat(parts[1]);
    return width && height ? Size{*width, *height} : Size{};
}

Rect DeviceInfoNovumAndroid::ParseNotchFrame(std::string_view text)
{
    const std::vector<std::string> parts = Split(text, ':');
    if (parts.size() != 4)
        return {};
    std::array<float, 4> values{};
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const auto value = ParseFloat(parts[index]);
        if (!value)
            return {};
        values[index] = *value;
    }
    return {values[0], values[1], values[2], values[3]};
}

Size DeviceInfoNovumAndroid::MainDisplaySize() const
{
    return ParseDisplaySize(AndroidText("MainDisplaySize"));
}

Rect DeviceInfoNovumAndroid::MainDisplayNotchFrame() const
{
    return ParseNotchFrame(AndroidText("MainDisplayNotchFrame"));
}

Core::ThermalState DeviceInfoNovumAndroid::ToThermalState(int index)
{
    constexpr Core::ThermalState ByIndex[]{ThermalState::Unknown,          ThermalState::AndroidNone,
                                           ThermalState::AndroidLight,     ThermalState::AndroidModerate,
                                           ThermalState::AndroidSevere,    ThermalState::AndroidCritical,
                                           ThermalState::AndroidEmergency, ThermalState::AndroidShutdown};
    return index >= 0 && index < static_cast<int>(std::size(ByIndex)) ? ByIndex[index] : ThermalState::Other;
}

Core::ThermalState DeviceInfoNovumAndroid::ThermalState() const
{
    return ToThermalState(AndroidInteger("ThermalState"));
}

std::vector<DeviceStorageInfo> DeviceInfoNovumAndroid::DeviceStorageInfos() const
{
    std::vector<DeviceStorageInfo> storages;
    const Variant parsed = Json::Deserialize(AndroidText("GetDeviceStorageInfos"));
    if (const VariantList* list = parsed.AsList()) {
        for (const Variant& entry : *list) {
            const VariantMap* storage = entry.AsDictionary();
            if (!storage)
                continue;
            double external = 0;
            const bool isExternal =
                StringUtil::TryParseInvariant(CollectionsUtil::GetString(*storage, "IsExternal"), external) &&
                external > 0;
            storages.push_back({CollectionsUtil::GetString(*storage, "FreeSizeInBytes", Unknown()),
                                CollectionsUtil::GetString(*storage, "TotalSizeInBytes", Unknown()), isExternal});
        }
    }
    return storages;
}

std::string DeviceInfoNovumAndroid::AmazonAdvertisingId() const
{
    if (ClientId() != ClientId::Kindle)
        return Unknown();
    const std::string identifier = AndroidText("AmazonAdvertisingId");
    return identifier.empty() ? Unknown() : identifier;
}

std::string DeviceInfoNovumAndroid::GoogleAdvertisingId() const
{
    if (!IsPhoneOrTablet(ClientId()))
        return Unknown();
    const std::scoped_lock lock(_mutex);
    return _googleAdvertisingId && !_googleAdvertisingId->empty() ? *_googleAdvertisingId : Unknown();
}

std::string DeviceInfoNovumAndroid::GoogleAppSetId() const
{
    if (!IsPhoneOrTablet(ClientId()))
        return Unknown();
    const Platform::JavaBridge& bridge = Bridge();
    const auto availability = bridge.CallStatic("GoogleApiAvailability", "getInstance").AsObject();
    constexpr std::int64_t Success = 0;
    if (availability->Call("isGooglePlayServicesAvailable", {Platform::JavaValue(bridge.CurrentActivity)}).AsInt() !=
        Success)
        return Unknown();
    const auto client =
        bridge.CallStatic("AppSet", "getClient", {Platform::JavaValue(bridge.CurrentActivity)}).AsObject();
    const auto pending = client->Call("getAppSetIdInfo").AsObject();
    // Blocks the reading thread until Play services answer.
    const auto info = bridge.CallStatic("Tasks", "await", {Platform::JavaValue(pending)}).AsObject();
    return info->Call("getId").AsString();
}

} // namespace Corvane::Core
