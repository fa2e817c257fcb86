#pragma once

#include "Packages/CorvaneTrack/VTrackNamedEvent.h"
#include "Runtime/DateTime.h"

#include <array>

// The named events that describe the client, the device and the app loads, all counts.

namespace Corvane::Services::Track {

/// The wire value of an enumeration member by its table; a member outside the table gives the first entry.
template <std::size_t N, class E> std::string_view WireValue(const std::array<std::string_view, N>& table, E value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < N ? table[index] : table.front();
}

#define QUADREL_COUNT_FACT(Class, Name, Version, Counter, Property)                                                    \
    class Class final : public VTrackNamedEvent<VTrackCount>                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        Class() : VTrackNamedEvent(Name, Version, {{"counter", Counter}}) {}                                           \
        void Property(std::string value)                                                                               \
        {                                                                                                              \
            Write("kingdom", Core::Variant(std::move(value)));                                                         \
        }                                                                                                              \
    };

QUADREL_COUNT_FACT(VTrackClientBuildVersion, "count.client_build_version", "1.0.0", "client_build_version",
                   ClientBuildVersion)
QUADREL_COUNT_FACT(VTrackClientMake, "count.client_make", "1.0.0", "client_make", ClientMake)
QUADREL_COUNT_FACT(VTrackClientMemory, "count.client_memory", "1.0.0", "client_memory", ClientMemory)
QUADREL_COUNT_FACT(VTrackClientModel, "count.client_model", "1.0.0", "client_model", Model)
QUADREL_COUNT_FACT(VTrackClientModelVersion, "count.client_model_version", "1.0.0", "client_model_version",
                   ClientModelVersion)
QUADREL_COUNT_FACT(VTrackClientNetworkCarrier, "count.client_network_carrier", "1.0.0", "client_network_carrier",
                   ClientNetworkCarrier)
QUADREL_COUNT_FACT(VTrackClientNetworkConnection, "count.client_network_connection", "1.0.0",
                   "client_network_connection", ClientNetworkConnection)
QUADREL_COUNT_FACT(VTrackClientOperationMode, "count.client_operation_mode", "1.0.0", "count.client_operation_mode",
                   Mode)
QUADREL_COUNT_FACT(VTrackClientPlatform, "count.client_platform", "1.0.0", "client_platform", ClientPlatform)
QUADREL_COUNT_FACT(VTrackDeviceId, "count.device_id", "1.0.0", "device_id", DeviceId)
QUADREL_COUNT_FACT(VTrackDeviceMemoryCapacityBytes, "count.device_memory_capacity_bytes", "1.0.0",
                   "device_memory_capacity_bytes", DeviceMemoryCapacityBytes)
QUADREL_COUNT_FACT(VTrackGoogleAid, "count.google_aid", "1.0.0", "google_aid", GoogleAid)
QUADREL_COUNT_FACT(VTrackIdfa, "count.idfa", "1.0.0", "idfa", Idfa)
QUADREL_COUNT_FACT(VTrackIdfv, "count.idfv", "1.0.0", "idfv", Idfv)
QUADREL_COUNT_FACT(VTrackTimeZone, "count.time_zone", "1.0.0", "time_zone", TimeZone)
#undef QUADREL_COUNT_FACT

class VTrackWindowsAid final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackWindowsAid() : VTrackNamedEvent("count.windows_aid", "1.0.1", {{"counter", "windows_aid"}}) {}
    QUADREL_TEXT_PROPERTY(WindowsAid, "kingdom")
    QUADREL_TEXT_PROPERTY(WindowsReferrer, "phylum")
};

class VTrackUserAgent final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackUserAgent() : VTrackNamedEvent("count.user_agent", "1.0.0", {{"counter", "user_agent"}}) {}
    QUADREL_TEXT_PROPERTY(Browser, "kingdom")
    QUADREL_TEXT_PROPERTY(BrowserVersion, "phylum")
    QUADREL_TEXT_PROPERTY(OperatingSystem, "class")
    QUADREL_TEXT_PROPERTY(Locale, "family")
    QUADREL_TEXT_PROPERTY(UserAgent, "genus")
    QUADREL_NUMBER_PROPERTY(ClientId, "clientId")
    QUADREL_NUMBER_PROPERTY(PlayerId, "playerId")
};

class VTrackClientOsVersion final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackClientOsVersion() : VTrackNamedEvent("count.client_os_version", "1.0.2", {{"counter", "client_os_version"}})
    {}
    void ClientOs(std::string value) { Write("kingdom", Core::Variant(std::move(value))); }
    void ClientOsVersion(std::string value) { Write("phylum", Core::Variant(std::move(value))); }
};

class VTrackDeviceLocale final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackDeviceLocale() :
        VTrackNamedEvent("count.device_locale", "1.0.0", {{"counter", "locale"}, {"phylum", "device_platform_lang"}})
    {}
    void DeviceLang(std::string value) { Write("kingdom", Core::Variant(std::move(value))); }
};

class VTrackDeviceAudio final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackDeviceAudio() : VTrackNamedEvent("count.device_audio", "1.0.0", {{"counter", "device_audio"}}) {}
    void PrimaryOutputDevice(std::string value) { Write("kingdom", Core::Variant(std::move(value))); }
    void PrimaryInputDevice(std::string value) { Write("phylum", Core::Variant(std::move(value))); }
    void AudioChannel(std::string value) { Write("class", Core::Variant(std::move(value))); }
    void DeviceList(std::string value) { Write("genus", Core::Variant(std::move(value))); }
};

class VTrackDeviceController final : public VTrackNamedEvent<VTrackCount>
{
public:
    enum class EControllerCategory { Touch = 0, Mouse = 1, Keyboard = 2, Controller = 3, Other = 4 };
    static constexpr std::array<std::string_view, 5> EControllerCategoryMap = {"touch", "mouse", "keyboard",
                                                                               "controller", "other"};

    VTrackDeviceController() : VTrackNamedEvent("count.device_controller", "1.0.0", {{"counter", "device_controller"}})
    {}
    void ControllerCategory(EControllerCategory value)
    {
        Write("attribute", Core::Variant(WireValue(EControllerCategoryMap, value)));
    }
    void ApiMethod(std::string value) { Write("phylum", Core::Variant(std::move(value))); }
    void ControllerName(std::string value) { Write("genus", Core::Variant(std::move(value))); }
};

class VTrackDeviceCpuProfile final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackDeviceCpuProfile() :
        VTrackNamedEvent("count.device_cpu_profile", "1.0.0", {{"counter", "device_cpu_profile"}})
    {}
    void Architecture(std::string value) { Write("kingdom", Core::Variant(std::move(value))); }
    void Brand(std::string value) { Write("attribute", Core::Variant(std::move(value))); }
    void MaxClockSpeedMegaHertz(std::string value) { Write("class", Core::Variant(std::move(value))); }
    void Name(std::string value) { Write("genus", Core::Variant(std::move(value))); }
    void NumberLogicalProcessors(std::optional<std::int64_t> value) { Write("value", value); }
};

class VTrackDeviceDisplay final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackDeviceDisplay() : VTrackNamedEvent("count.device_display", "1.0.0", {{"counter", "device_display"}}) {}
    void DisplayCount(std::string value) { Write("attribute", Core::Variant(std::move(value))); }
    void PixelsPrimaryDisplay(std::string value) { Write("kingdom", Core::Variant(std::move(value))); }
    void VirtualScreenDimensionsPixels(std::string value) { Write("phylum", Core::Variant(std::move(value))); }
    void NotchSizePixels(std::string value) { Write("class", Core::Variant(std::move(value))); }
    void ScreenDensityPPI(std::string value) { Write("genus", Core::Variant(std::move(value))); }
    void ScreenSizePixels(std::string value) { Write("family", Core::Variant(std::move(value))); }
    void RefreshRateHertz(std::optional<std::int64_t> value) { Write("value", value); }
};

class VTrackDeviceGpuDriver final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackDeviceGpuDriver() : VTrackNamedEvent("count.device_gpu_driver", "1.0.0", {{"counter", "device_gpu_driver"}})
    {}
    void Brand(std::string value) { Write("attribute", Core::Variant(std::move(value))); }
    void DriverVersion(std::string value) { Write("kingdom", Core::Variant(std::move(value))); }
    void DisplayDrivers(std::string value) { Write("genus", Core::Variant(std::move(value))); }
};

class VTrackDeviceGpuProfile final : public VTrackNamedEvent<VTrackCount>
{
public:
    static constexpr std::array<std::string_view, 12> EArchitectureMap = {
        "unknown", "cga", "ega", "vga", "svga", "mda", "hgc", "mcga", "a_8514", "xga", "linear_frame_buffer", "pc_98"};
    static constexpr std::array<std::string_view, 12> EVideoMemoryTypeMap = {
        "unknown", "vram",   "dram",  "sram", "wram", "edo_ram", "burst_synchronous_dram", "pipelined_burst_sram",
        "cdram",   "ram_3d", "sdram", "sgram"};

    VTrackDeviceGpuProfile() :
        VTrackNamedEvent("count.device_gpu_profile", "1.0.0", {{"counter", "device_gpu_profile"}})
    {}
    /// Members by number, as in the tables above.
    void Architecture(int value) { Write("kingdom", Core::Variant(WireValue(EArchitectureMap, value))); }
    void VideoMemoryType(int value) { Write("class", Core::Variant(WireValue(EVideoMemoryTypeMap, value))); }
    void Brand(std::string value) { Write("attribute", Core::Variant(std::move(value))); }
    void Name(std::string value) { Write("genus", Core::Variant(std::move(value))); }
    void VideoRamBytes(std::optional<std::int64_t> value) { Write("value", value); }
};

class VTrackDeviceGraphicsApi final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackDeviceGraphicsApi() :
        VTrackNamedEvent("count.device_graphics_api", "1.0.0", {{"counter", "device_graphics_api"}})
    {}
    void GraphicsApiName(std::string value) { Write("attribute", Core::Variant(std::move(value))); }
    void DriverVersionNumber(std::string value) { Write("kingdom", Core::Variant(std::move(value))); }
    void FeatureLevel(std::string value) { Write("genus", Core::Variant(std::move(value))); }
};

class VTrackDeviceRamProfile final : public VTrackNamedEvent<VTrackCount>
{
public:
    static constexpr std::array<std::string_view, 26> EArchitectureMap = {
        "ram_3d", "cache", "cdram",  "ddr",   "ddr2", "ddr2_fb_dimm", "ddr3",    "ddr4",  "dram",
        "edo",    "edram", "eeprom", "eprom", "fbd2", "feprom",       "flash",   "other", "ram",
        "rdram",  "rom",   "sdram",  "sgram", "sram", "synchronous",  "unknown", "vram"};

    VTrackDeviceRamProfile() :
        VTrackNamedEvent("count.device_ram_profile", "1.0.0", {{"counter", "device_ram_profile"}})
    {}
    /// The wire value of the memory type; a value outside the table gives "ram_3d".
    void Architecture(std::string_view value)
    {
        const bool known = std::ranges::find(EArchitectureMap, value) != EArchitectureMap.end();
        Write("kingdom", Core::Variant(known ? value : EArchitectureMap.front()));
    }
    void Brand(std::string value) { Write("attribute", Core::Variant(std::move(value))); }
    void CapacityBytes(std::string value) { Write("class", Core::Variant(std::move(value))); }
    void Name(std::string value) { Write("genus", Core::Variant(std::move(value))); }
    void Speed(std::string value) { Write("family", Core::Variant(std::move(value))); }
    void RelativePosition(std::optional<std::int64_t> value) { Write("value", value); }
};

class VTrackDeviceStorageProfile final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackDeviceStorageProfile() :
        VTrackNamedEvent("count.device_storage_profile", "1.0.0", {{"counter", "device_storage_profile"}})
    {}
    void Attribute(std::string value) { Write("attribute", Core::Variant(std::move(value))); }
    void InternalOrExternal(bool external) { Write("kingdom", Core::Variant(external ? "external" : "internal")); }
    void RemainingSizeBytes(std::string value) { Write("phylum", Core::Variant(std::move(value))); }
    void TotalSizeBytes(std::string value) { Write("class", Core::Variant(std::move(value))); }
    void Brand(std::string value) { Write("genus", Core::Variant(std::move(value))); }
    void Value(std::optional<std::int64_t> value) { Write("value", value); }
};

/// A counter's value under "value".
class VTrackColdAppLoadCounter final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackColdAppLoadCounter() :
        VTrackNamedEvent("count.cold_app_load_counter", "1.0.0", {{"counter", "cold_app_load_counter"}})
    {}
    void ColdAppLoadCounter(std::optional<std::int64_t> value) { Write("value", value); }
};

class VTrackWarmAppLoadCounter final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackWarmAppLoadCounter() :
        VTrackNamedEvent("count.warm_app_load_counter", "1.0.0", {{"counter", "warm_app_load_counter"}})
    {}
    void WarmAppLoadCounter(std::optional<std::int64_t> value) { Write("value", value); }
};

class VTrackServerLoadId final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackServerLoadId() : VTrackNamedEvent("count.server_load_id", "1.0.0", {{"counter", "server_load_id"}}) {}
    void ServerLoadId(std::optional<std::int64_t> value) { Write("value", value); }
};

/// An app-load id with what caused it: under "kingdom" when the analytics service caused it, else under "phylum".
template <const std::string_view& Name, const std::string_view& Counter>
class VTrackAppLoadIdEvent final : public VTrackNamedEvent<VTrackCount>
{
public:
    explicit VTrackAppLoadIdEvent(bool analyticsTriggered = false) :
        VTrackNamedEvent(Name, "1.0.0", {{"counter", Counter}}), _analyticsTriggered(analyticsTriggered)
    {}
    void Id(std::optional<std::int64_t> value) { Write("value", value); }
    void Action(std::string action)
    {
        if (_analyticsTriggered) {
            Write("kingdom", Core::Variant(std::move(action)));
        } else {
            Write("kingdom", std::nullopt);
            Write("phylum", Core::Variant(std::move(action)));
        }
    }

private:
    bool _analyticsTriggered;
};

namespace Detail {
inline constexpr std::string_view ColdAppLoadIdName = "count.cold_app_load_id";
inline constexpr std::string_view ColdAppLoadIdCounter = "cold_app_load_id";
inline constexpr std::string_view WarmAppLoadIdName = "count.warm_app_load_id";
inline constexpr std::string_view WarmAppLoadIdCounter = "warm_app_load_id";
} // namespace Detail

using VTrackColdAppLoadId = VTrackAppLoadIdEvent<Detail::ColdAppLoadIdName, Detail::ColdAppLoadIdCounter>;
using VTrackWarmAppLoadId = VTrackAppLoadIdEvent<Detail::WarmAppLoadIdName, Detail::WarmAppLoadIdCounter>;

class VTrackPackageVersion final : public VTrackNamedEvent<VTrackCount>
{
public:
    enum class ESdkType { Vsk = 0, Sdk3p = 1 };
    static constexpr std::array<std::string_view, 2> ESdkTypeMap = {"vsk", "sdk_3p"};

    VTrackPackageVersion() : VTrackNamedEvent("count.package_version", "1.0.1", {{"counter", "count.package_version"}})
    {}
    void PackageName(std::string value) { Write("genus", Core::Variant(std::move(value))); }
    void PackageVersion(std::string value) { Write("phylum", Core::Variant(std::move(value))); }
    void SdkType(ESdkType value) { Write("family", Core::Variant(WireValue(ESdkTypeMap, value))); }
    void Language(std::string value) { Write("class", Core::Variant(std::move(value))); }
};

/// The player's demographics; "channel" names where they came from once both the app and the surface are known.
class VTrackPlayerDemographics final : public VTrackNamedEvent<VTrackDemographic>
{
public:
    enum class ESourceLocation { Internal = 0, External = 1 };
    static constexpr std::array<std::string_view, 2> ESourceLocationMap = {"internal", "external"};
    enum class EGender { Other = 0, Male = 1, Female = 2 };
    static constexpr std::array<std::string_view, 3> EGenderMap = {"other", "male", "female"};

    VTrackPlayerDemographics() : VTrackNamedEvent("demographic.player_demographics", "1.0.0", {}) {}
    void SourceAppId(std::string value)
    {
        _sourceAppId = std::move(value);
        WriteChannel();
    }
    void SurfaceLocation(std::string value)
    {
        _surfaceLocation = std::move(value);
        WriteChannel();
    }
    void SourceLocation(ESourceLocation value)
    {
        _sourceLocation = value;
        WriteChannel();
    }
    void PlayerId(std::optional<std::int64_t> value) { Write("playerId", value); }
    void Age(std::optional<std::int64_t> value) { Write("age", value); }
    /// The default date clears it.
    void BirthDate(DateTime date)
    {
        Write("birthDate",
              date == DateTime() ? std::nullopt : std::optional<Core::Variant>(date.ToString("yyyy-MM-dd")));
    }
    void City(std::string value) { Write("city", Core::Variant(std::move(value))); }
    void Country(std::string value) { Write("country", Core::Variant(std::move(value))); }
    void Email(std::string value) { Write("email", Core::Variant(std::move(value))); }
    void FirstName(std::string value) { Write("firstName", Core::Variant(std::move(value))); }
    void Gender(EGender value) { Write("gender", Core::Variant(WireValue(EGenderMap, value))); }
    void IP(std::string value) { Write("ip", Core::Variant(std::move(value))); }
    void LastName(std::string value) { Write("lastName", Core::Variant(std::move(value))); }
    void Phone(std::string value) { Write("phone", Core::Variant(std::move(value))); }
    void State(std::string value) { Write("state", Core::Variant(std::move(value))); }
    void ZipCode(std::string value) { Write("zip", Core::Variant(std::move(value))); }

private:
    void WriteChannel()
    {
        if (_sourceAppId.empty() || _surfaceLocation.empty())
            Write("channel", std::nullopt);
        else
            Write("channel", Core::Variant(_sourceAppId + "_" + _surfaceLocation + "_" +
                                           std::string(WireValue(ESourceLocationMap, _sourceLocation))));
    }

    std::string _sourceAppId;
    std::string _surfaceLocation;
    ESourceLocation _sourceLocation = ESourceLocation::Internal;
};

} // namespace Corvane::Services::Track
