/*
 * Builds the Java classes that device queries go through and fills them from the device profile.
 * Values are read while the classes are being defined and captured by copy, so a later change to
 * the profile does not reach a bridge that is already set up. Most answers come from a table: a
 * row gives the key, the result field and the fallback, `ProfileValue` picks the value, and the
 * method wraps it in a result object. `CurrentActivity` must exist beforehand, because the files
 * folder is added to it.
 */
#include "sandbox/Plugins/DevicePlugins.h"

#include "Platform/Host/Settings.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"

#include <string>
#include <vector>

namespace Sandbox {

namespace {

using Platform::JavaArguments;
using Platform::JavaObject;
using Platform::JavaValue;

// Chooses the field of the result object that carries the answer. It converts nothing, so the
// value itself must already have the matching type.
enum class Kind { Text, Flag, Number };

struct Fact
{
    // Serves both as the key looked up in the profile and as the end of the Java method name, so
    // renaming it changes both.
    const char* Key;
    Kind Kind;
    // Must hold the type that `Kind` names, which is why the number rows are written as doubles,
    // such as 4096.0.
    Platform::Settings::Value Fallback;
};

/// The answers of `DeviceInfo` that come in a result object, with what a plain phone answers when the profile is
/// silent.
const std::vector<Fact>& Facts()
{
    // The kind follows the field that is filled, not the sound of the key:
    // `AreNotificationsDisplayed` is the text "True", and `IsPowerSaveMode` is the number 0.0.
    // Texts are wrapped in `std::string` so that the variant is sure to take its string
    // alternative.
    static const std::vector<Fact> facts{
        {"AreRemoteNotificationsEnabled", Kind::Flag, true},
        {"AreNotificationsDisplayed", Kind::Text, std::string("True")},
        {"CarrierName", Kind::Text, std::string("None")},
        {"ConnectionType", Kind::Text, std::string("WIFI")},
        {"IsTablet", Kind::Flag, false},
        {"IsAmazonAdTrackingEnabled", Kind::Flag, false},
        {"DeviceMemoryMB", Kind::Number, 4096.0},
        {"CurrentMemoryMB", Kind::Number, 512.0},
        {"RemainingMemoryMB", Kind::Number, 2048.0},
        {"AudioDeviceNames", Kind::Text, std::string("Speaker;Microphone")},
        {"GetPrimaryAudioInputDevice", Kind::Text, std::string("Microphone")},
        {"GetPrimaryAudioOutputDevice", Kind::Text, std::string("Speaker")},
        {"GetPrimaryAudioOutputChannels", Kind::Text, std::string("2")},
        {"CPUManufacturerName", Kind::Text, std::string("Generic")},
        {"CPUArchitectureName", Kind::Text, std::string("arm64-v8a")},
        {"CPUProcessorName", Kind::Text, std::string("Generic octa-core")},
        {"CPUMaxClockSpeedInMhz", Kind::Number, 2400.0},
        {"CPUNumberOfLogicalCores", Kind::Number, 8.0},
        {"RemainingBatteryPercentage", Kind::Number, 80.0},
        {"IsPowerSaveMode", Kind::Number, 0.0},
        {"ChargingMode", Kind::Number, 0.0},
        {"DisplayCount", Kind::Number, 1.0},
        {"MainDisplaySize", Kind::Text, std::string("1334:750")},
        {"MainDisplayNotchFrame", Kind::Text, std::string("0:0:0:0")},
        {"ScreenHeight", Kind::Number, 750.0},
        {"ScreenWidth", Kind::Number, 1334.0},
        {"ScreenDpi", Kind::Number, 160.0},
        {"BatteryTemperatureInCelsius", Kind::Number, 30.0},
        {"ThermalState", Kind::Number, 1.0},
        {"GetDeviceStorageInfos", Kind::Text,
         std::string(R"([{"FreeSizeInBytes":"8000000000","TotalSizeInBytes":"64000000000","IsExternal":"0"}])")},
        {"AndroidId", Kind::Text, std::string("9774d56d682e549c")},
        {"AmazonAdvertisingId", Kind::Text, std::string("")},
    };
    return facts;
}

// The profile's value wins over the fallback, and its own type decides what comes out, whatever
// the row's kind. A profile entry therefore has to be stored in the type its row expects.
JavaValue ProfileValue(const Platform::Settings& profile, const Fact& fact)
{
    const auto found = profile.Values().find(fact.Key);
    const Platform::Settings::Value& value = found == profile.Values().end() ? fact.Fallback : found->second;
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    // Whole numbers are widened, so a profile that stores 4096 gives the same 4096.0 as the
    // fallback.
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return {};
}

} // namespace

void DefineDevicePlugins(Platform::JavaBridge& bridge, const Platform::Settings& profile,
                         const std::filesystem::path& filesFolder)
{
    JavaObject& deviceInfo = bridge.DefineClass("com.corvane.core.platform.DeviceInfo");
    for (const Fact& fact : Facts()) {
        const JavaValue value = ProfileValue(profile, fact);
        const char* field = fact.Kind == Kind::Flag     ? "boolResult"
                            : fact.Kind == Kind::Number ? "doubleResult"
                                                        : "stringResult";
        // For example, `DeviceMemoryMB` becomes `Corvane_Core_Platform_DeviceMemoryMB` and, with
        // nothing in the profile, answers an object whose `doubleResult` is 4096.0. Each call
        // makes a new object, so callers do not share one. Capturing `field` as a pointer is
        // enough because it points to a literal.
        deviceInfo.DefineMethod(std::string("Corvane_Core_Platform_") + fact.Key, [value, field](const JavaArguments&) {
            auto result = std::make_shared<JavaObject>();
            result->DefineField(field, value);
            result->DefineField("exceptionString", "");
            return JavaValue(result);
        });
    }
    // These five answer with a bare string instead of a result object, so they cannot be rows of
    // the table.
    for (const char* key : {"LocaleCode", "OperatingSystem", "Manufacturer", "DeviceModel", "TimeZone"}) {
        const std::string value = profile.GetString(key, "");
        deviceInfo.DefineMethod(std::string("Corvane_Core_Platform_") + key,
                                [value](const JavaArguments&) { return JavaValue(value); });
    }

    const std::string advertisingId = profile.GetString("GoogleAdvertisingId", "38400000-8cf0-11bd-b23e-10b96e40000d");
    const bool limitTracking = profile.GetBool("LimitAdTracking", false);
    // The listener is the first argument and is called before `requestAdvertisingId` returns, with
    // the identifier first and the tracking limit second.
    bridge.DefineClass("com.corvane.core.platform.AdvertisingIdFetcher")
        .DefineAction("requestAdvertisingId", [advertisingId, limitTracking](const JavaArguments& arguments) {
            if (!arguments.empty())
                arguments[0].AsObject()->Call("onAdvertisingIdFetched", {advertisingId, limitTracking});
        });

    const auto availability = std::make_shared<JavaObject>();
    availability->DefineMethod("isGooglePlayServicesAvailable", [](const JavaArguments&) { return JavaValue(0); });
    bridge.DefineClass("com.google.android.gms.common.GoogleApiAvailability")
        .DefineMethod("getInstance", [availability](const JavaArguments&) { return JavaValue(availability); });

    // Built from the inside out, since each object is captured by the method that returns it:
    // `getClient` leads to `getAppSetIdInfo`, then through `await` to `getId`. The captured shared
    // pointers keep the chain alive after this function ends.
    const auto appSetInfo = std::make_shared<JavaObject>();
    const std::string appSetId = profile.GetString("AppSetId", "6b2a7f0e-5d41-4c0a-9b1f-3e0c2d9a8f11");
    appSetInfo->DefineMethod("getId", [appSetId](const JavaArguments&) { return JavaValue(appSetId); });
    const auto appSetClient = std::make_shared<JavaObject>();
    appSetClient->DefineMethod("getAppSetIdInfo", [appSetInfo](const JavaArguments&) { return JavaValue(appSetInfo); });
    bridge.DefineClass("com.google.android.gms.appset.AppSet")
        .DefineMethod("getClient", [appSetClient](const JavaArguments&) { return JavaValue(appSetClient); });
    // `getAppSetIdInfo` hands out the info object itself rather than a task, so waiting for it
    // just gives the argument back.
    bridge.DefineClass("com.google.android.gms.tasks.Tasks").DefineMethod("await", [](const JavaArguments& arguments) {
        return arguments.at(0);
    });

    const auto filesDir = std::make_shared<JavaObject>();
    const std::string path = filesFolder.string();
    filesDir->DefineMethod("getAbsolutePath", [path](const JavaArguments&) { return JavaValue(path); });
    bridge.CurrentActivity->DefineMethod("getFilesDir",
                                         [filesDir](const JavaArguments&) { return JavaValue(filesDir); });
}

} // namespace Sandbox
