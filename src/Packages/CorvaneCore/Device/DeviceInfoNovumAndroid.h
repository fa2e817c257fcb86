#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoNovumCommon.h"

#include <mutex>

namespace Corvane::Core {

/// The device facts of an Android build: the kit's Java class `DeviceInfo` answers most of them through the Java
/// bridge, Google Play services the app-set identifier, and `AdvertisingIdFetcher` the advertising identifier, which
/// `Initialize` asks for once.
class DeviceInfoNovumAndroid final : public DeviceInfoNovumCommon
{
public:
    /// The name under which `DeviceInfoBuilder` finds this class.
    static void Register();

    void Initialize() override;

    std::string PersistentDataPath() const override;
    TriState AreRemoteNotificationsEnabled() const override;
    TriState AreNotificationsDisplayed() const override;
    std::string CarrierName() const override { return AndroidText("CarrierName"); }
    std::string ConnectionType() const override { return AndroidText("ConnectionType"); }
    TriState IsAdTrackingEnabled() const override;
    std::string LocaleCode() const override { return PlainText("LocaleCode"); }
    std::string PreferredLanguage() const override { return LocaleCode(); }
    std::string TimeZone() const override;
    Core::FormFactor FormFactor() const override;
    Core::ClientId ClientId() const override;
    std::string OperatingSystem() const override { return PlainText("OperatingSystem"); }
    DevicePlatform Platform() const override;
    std::string Manufacturer() const override { return PlainText("Manufacturer"); }
    std::string DeviceModel() const override { return PlainText("DeviceModel"); }
    std::string DeviceName() const override { return DeviceModel(); }
    double DeviceMemoryMB() const override { return AndroidNumber("DeviceMemoryMB"); }
    double CurrentMemoryMB() const override { return AndroidNumber("CurrentMemoryMB"); }
    double RemainingMemoryMB() const override { return AndroidNumber("RemainingMemoryMB"); }
    std::optional<Version> OperatingSystemVersion() const override;
    std::vector<std::string> AudioDevices() const override;
    std::string AudioPrimaryInputDevice() const override { return AndroidText("GetPrimaryAudioInputDevice"); }
    std::string AudioPrimaryOutputDevice() const override { return AndroidText("GetPrimaryAudioOutputDevice"); }
    std::string AudioPrimaryOutputChannels() const override { return AndroidText("GetPrimaryAudioOutputChannels"); }
    std::string CPUManufacturerName() const override { return AndroidText("CPUManufacturerName"); }
    std::string CPUArchitectureName() const override { return AndroidText("CPUArchitectureName"); }
    std::string CPUProcessorName() const override { return AndroidText("CPUProcessorName"); }
    int CPUMaxClockSpeedInMhz() const override { return AndroidInteger("CPUMaxClockSpeedInMhz"); }
    int CPUNumberOfPhysicalCores() const override { return 0; }
    int CPUNumberOfLogicalCores() const override { return AndroidInteger("CPUNumberOfLogicalCores"); }
    Task<int> CPULoadPercentage() const override { return Task<int>::FromResult(-1); }
    int DeviceBatteryLevelPercentage() const override { return AndroidInteger("RemainingBatteryPercentage"); }
    PowerMode DevicePowerMode() const override;
    BatteryChargingStatus DeviceBatteryChargingStatus() const override;
    int DisplayCount() const override;
    Size VirtualScreenSize() const override { return MainDisplaySize(); }
    Size MainDisplaySize() const override;
    Size MainDisplayPhysicalSize() const override { return {}; }
    Rect MainDisplayNotchFrame() const override;
    int ScreenHeight() const override { return AndroidInteger("ScreenHeight"); }
    int ScreenWidth() const override { return AndroidInteger("ScreenWidth"); }
    double ScreenDpi() const override { return AndroidNumber("ScreenDpi"); }
    float TemperatureInCelsius() const override
    {
        return static_cast<float>(AndroidNumber("BatteryTemperatureInCelsius"));
    }
    Core::ThermalState ThermalState() const override;
    std::vector<DeviceStorageInfo> DeviceStorageInfos() const override;
    std::string AndroidId() const override { return AndroidText("AndroidId"); }
    std::string AmazonAdvertisingId() const override;
    std::string GoogleAdvertisingId() const override;
    std::string GoogleAppSetId() const override;

    /// "Android OS 13" gives 13.0 and "Android OS 7,1" gives 7.1; a text without the prefix gives none.
    static std::optional<Version> ParseOperatingSystemVersion(std::string_view operatingSystem);
    /// "width:height"; anything else is 0 by 0.
    static Size ParseDisplaySize(std::string_view text);
    /// "x:y:width:height"; anything else is all zero.
    static Rect ParseNotchFrame(std::string_view text);
    static Core::ThermalState ToThermalState(int index);

private:
    static std::string AndroidText(std::string_view key);
    static bool AndroidFlag(std::string_view key);
    static double AndroidNumber(std::string_view key);
    static int AndroidInteger(std::string_view key);
    static std::string PlainText(std::string_view key);
    bool IsAmazon() const;

    // The advertising identifier arrives on a thread of the Java side.
    mutable std::mutex _mutex;
    bool _isAdTrackingEnabled = false;
    std::optional<std::string> _googleAdvertisingId;
};

} // namespace Corvane::Core
