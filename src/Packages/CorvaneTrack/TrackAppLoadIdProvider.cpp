/*
 * Makes the ids that mark an app load and reports them through the track service. The first
 * request for an id runs InitializeAppLoadId, which stores the new id, counts the start and sends
 * the cold report with the device facts; later requests return the ids held in memory.
 * RefreshAppLoadId replaces only the current id and keeps its key in preferences until the sent
 * events are confirmed. The lock is held while reports are sent and the ids are set before that,
 * so a nested request finds them instead of starting a second initialization.
 */
#include "Packages/CorvaneTrack/TrackAppLoadIdProvider.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"
#include "Packages/CorvaneTrack/AppLoadEvents.h"
#include "Packages/CorvaneTrack/TrackUtils.h"
#include "Platform/Crypto/Crypto.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"

#include <climits>
#include <cmath>

namespace Corvane::Services::Track {

namespace {

std::string Lower(std::string_view text)
{
    return Runtime::ToLower(text);
}

// Decides whether an optional fact gets an event at all. The comparison is case-sensitive, so
// "unknown" in lower case would pass.
bool Known(std::string_view value)
{
    return !value.empty() && value != "Unknown";
}

std::string RamArchitecture(Core::MemoryType type)
{
    // These four get names that lower-casing would not give, such as ddr2_fb_dimm for DDR2FBDIMM;
    // the other types go out as their enum name in lower case.
    switch (type) {
    case Core::MemoryType::SynchronousDRAM: return "synchronous";
    case Core::MemoryType::CacheDRAM: return "cache";
    case Core::MemoryType::RAM3D: return "ram_3d";
    case Core::MemoryType::DDR2FBDIMM: return "ddr2_fb_dimm";
    default: return Lower(EnumName(type));
    }
}

std::string Pixels(const Core::Size& size)
{
    // The casts drop any fraction: 1920.5 by 1080 becomes 1920x1080.
    return Runtime::Format("{0}x{1}", static_cast<int>(size.Width), static_cast<int>(size.Height));
}

/// Logs a typed event through the track service, marked as collected by the package.
template <class Event> void Report(TrackServiceBase& trackService, Event& event)
{
    event.SetIsAutoCollected(true);
    // The result is not looked at, so an event that is turned down does not hold back the next
    // one.
    static_cast<void>(trackService.LogEvent(TrackEventPtr(event.ToTrackEvent())));
}

} // namespace

// The members are assigned together after the checks, which is why IsConfigured can test _prefs
// alone: when it is set, the client and the hooks are set too. A failed check leaves the provider
// empty, and its id requests then return nothing.
TrackAppLoadIdProvider::TrackAppLoadIdProvider(std::shared_ptr<Core::PreferencesBase> prefs,
                                               std::shared_ptr<ServiceClientBase> serviceClient,
                                               std::shared_ptr<TrackHooks> trackHooks,
                                               std::shared_ptr<Core::DeviceInfoBase> deviceInfo, std::string appVersion,
                                               bool initializeForServer)
{
    Core::MultiPreconditions checks;
    checks.NotNull(prefs, "prefs");
    checks.NotNull(serviceClient, "serviceClient");
    checks.NotNull(trackHooks, "trackHooks");
    if (!checks.IsSuccessful())
        return;
    _prefs = std::move(prefs);
    _serviceClient = std::move(serviceClient);
    _trackHooks = std::move(trackHooks);
    // The device information is optional for the caller but not for SendDeviceReport, which
    // dereferences it without a test.
    _deviceInfo = deviceInfo ? std::move(deviceInfo) : New<Core::DeviceInfoDefault>();
    _appVersion = std::move(appVersion);
    _initializeForServer = initializeForServer;
}

std::optional<std::int64_t> TrackAppLoadIdProvider::CurrentAppLoadId(TrackServiceBase& trackService)
{
    const std::scoped_lock lock(_lock);
    if (!_currentAppLoadId)
        InitializeAppLoadId(trackService, "CurrentAppLoadId", false);
    // The field is returned, not the result of the call above, so an id that was set before a
    // later step threw is still handed out.
    return _currentAppLoadId;
}

std::optional<std::int64_t> TrackAppLoadIdProvider::ColdAppLoadId(TrackServiceBase& trackService)
{
    const std::scoped_lock lock(_lock);
    if (!_coldAppLoadId)
        InitializeAppLoadId(trackService, "ColdAppLoadId", false);
    return _coldAppLoadId;
}

std::optional<std::int64_t> TrackAppLoadIdProvider::InitializeAppLoadId(TrackServiceBase& trackService,
                                                                        std::string action, bool analyticsTriggered)
{
    if (!IsConfigured())
        return std::nullopt;
    const std::scoped_lock lock(_lock);
    // A cold id is there after an earlier start or when this call is nested in the report below.
    // Going on would count and report the same start twice.
    if (_coldAppLoadId)
        return _coldAppLoadId;
    try {
        const std::int64_t id = TrackUtils::GenerateAppLoadId(_initializeForServer);
        // Both ids start equal; only a refresh moves the current one away from the cold one.
        _coldAppLoadId = _currentAppLoadId = id;
        // Read before the key is overwritten, because the cold event carries the id of the start
        // before this one. With 500 stored and 900 generated it reports 500; on a first start
        // there is no key and it reports 900.
        const std::int64_t previous = _prefs->HasKey(ColdAppLoadIdKey) ? _prefs->GetLong(ColdAppLoadIdKey, id) : id;
        _prefs->SetLong(ColdAppLoadIdKey, id);
        // Counts over processes: a missing key reads as 0, so the first start is reported as 1.
        // The warm counter lives in memory and starts again at 0 here.
        const std::int64_t counter = _prefs->GetLong(ColdAppLoadIdCounterKey, 0) + 1;
        _prefs->SetLong(ColdAppLoadIdCounterKey, counter);
        _warmAppLoadIdCounter = 0;
        // The client and the report get this derived id, while preferences and hooks get the
        // generated one.
        const std::int64_t server = TrackUtils::ComputeServerLoadId(id);
        _serviceClient->SetVtAppLoadId(server);
        SendColdStartReport(trackService, previous, server, action, analyticsTriggered, counter);
        // A warm id still stored here comes from an earlier process. Removing it keeps the first
        // refresh of this process from reporting it as unconfirmed.
        if (_prefs->HasKey(WarmAppLoadIdKey))
            _prefs->DeleteKey(WarmAppLoadIdKey);
        _prefs->Save();
        _trackHooks->RaiseAppLoadIdInitialized(id);
        static_cast<void>(trackService.LogWindowsAdTracking(true));
        return _coldAppLoadId;
    } catch (...) {
        // What the steps above throw stops here; the caller sees an empty result.
        return std::nullopt;
    }
}

std::optional<std::int64_t> TrackAppLoadIdProvider::RefreshAppLoadId(TrackServiceBase& trackService, std::string action,
                                                                     bool analyticsTriggered)
{
    if (!IsConfigured())
        return std::nullopt;
    const std::scoped_lock lock(_lock);
    try {
        // A refresh can be the first call of a process, and the warm events below carry the cold
        // id. A completed initialization also clears the warm key, so the next check then passes
        // only for OnRenewSession.
        if (!_coldAppLoadId)
            InitializeAppLoadId(trackService, "OnRefreshAppLoadId", analyticsTriggered);
        // A key that is still present means that the events of the last refresh were not
        // confirmed. This event goes out before the current id is replaced, so an entry that asks
        // for the current id while it is logged gets the old one.
        if (_prefs->HasKey(WarmAppLoadIdKey) || action == "OnRenewSession") {
            VTrackWarmAppLoadId unconfirmed(analyticsTriggered);
            unconfirmed.Id(_coldAppLoadId);
            unconfirmed.Action(action);
            Report(trackService, unconfirmed);
        }
        const std::int64_t newId = TrackUtils::GenerateAppLoadId(_initializeForServer);
        _currentAppLoadId = newId;
        const std::int64_t server = TrackUtils::ComputeServerLoadId(newId);
        _serviceClient->SetVtAppLoadId(server);
        // Marks this refresh as unconfirmed. It has to be stored before LogEvents, because the
        // callback compares against it and would find nothing to delete if it ran first.
        _prefs->SetLong(WarmAppLoadIdKey, newId);
        ++_warmAppLoadIdCounter;

        VTrackWarmAppLoadId warm(analyticsTriggered);
        warm.Id(_coldAppLoadId);
        warm.Action(action);
        VTrackServerLoadId serverLoadId;
        serverLoadId.ServerLoadId(server);
        VTrackWarmAppLoadCounter counter;
        counter.WarmAppLoadCounter(_warmAppLoadIdCounter);
        TrackEvents events;
        // The three events go out in one call so that a single outcome confirms the whole refresh.
        // An event that builds to nothing is skipped and the others still go.
        for (VTrackEvent* event : std::initializer_list<VTrackEvent*>{&warm, &serverLoadId, &counter}) {
            auto built = event->ToTrackEvent();
            if (built) {
                built->IsAutoCollected = true;
                events.push_back(std::move(built));
            }
        }
        // The callback holds a shared reference, so the provider stays alive until the outcome
        // arrives, even if its owner has let go of it.
        const auto self = std::static_pointer_cast<TrackAppLoadIdProvider>(Self(this));
        trackService.LogEvents(std::move(events)).Callback([self, newId](const Task<LogEventsOutcome>& sent) {
            // The lock is re-entrant, so this works both on another thread and inside the
            // LogEvents call itself.
            const std::scoped_lock confirm(self->_lock);
            // Only the latest refresh may clear the key: if 700 is confirmed after a refresh to
            // 900, the key holds 900 and stays. HasKey covers a new id of 0, which would otherwise
            // equal the default for a missing key.
            if (sent.IsSucceeded() && sent.Result().IsSuccessful() &&
                self->_prefs->GetLong(WarmAppLoadIdKey, 0) == newId && self->_prefs->HasKey(WarmAppLoadIdKey)) {
                self->_prefs->DeleteKey(WarmAppLoadIdKey);
                self->_prefs->Save();
            }
        });
        _prefs->Save();
        _trackHooks->RaiseAppLoadIdRefreshed(newId);
        return newId;
    } catch (...) {
        return std::nullopt;
    }
}

void TrackAppLoadIdProvider::SendColdStartReport(TrackServiceBase& trackService, std::int64_t previous,
                                                 std::int64_t server, const std::string& action,
                                                 bool analyticsTriggered, std::int64_t counter)
{
    VTrackColdAppLoadId cold(analyticsTriggered);
    cold.Id(previous);
    cold.Action(action);
    // Unlike the events of a refresh, those of a cold start are logged one by one and no outcome
    // is awaited.
    Report(trackService, cold);
    VTrackServerLoadId serverLoadId;
    serverLoadId.ServerLoadId(server);
    Report(trackService, serverLoadId);
    VTrackPackageVersion package;
    package.PackageName("track");
    package.PackageVersion(std::string(PackageVersion));
    package.Language("csharp");
    package.SdkType(VTrackPackageVersion::ESdkType::Vsk);
    Report(trackService, package);
    VTrackClientBuildVersion build;
    build.ClientBuildVersion(_appVersion);
    Report(trackService, build);
    SendDeviceReport(trackService, counter);
    VTrackPlayerDemographics demographics;
    demographics.SourceLocation(VTrackPlayerDemographics::ESourceLocation::Internal);
    demographics.SurfaceLocation("appLoadId-metadata");
    const auto settings = _serviceClient->Settings();
    // Missing settings and a missing app id both give an empty text, so the event is sent either
    // way.
    demographics.SourceAppId(settings ? settings->CorvaneAppId().value_or("") : std::string());
    Report(trackService, demographics);
}

// Runs inside the try block of InitializeAppLoadId, so a throw from one device query ends this
// report and the steps that follow it there.
void TrackAppLoadIdProvider::SendDeviceReport(TrackServiceBase& trackService, std::int64_t coldStarts)
{
    const Core::DeviceInfoBase& device = *_deviceInfo;
    VTrackClientOsVersion os;
    // Without a version only this field stays unset; the event still carries the operating system.
    if (const auto version = device.OperatingSystemVersion())
        os.ClientOsVersion(Lower(version->ToString()));
    os.ClientOs(device.OperatingSystem());
    Report(trackService, os);
    VTrackClientPlatform platform;
    platform.ClientPlatform(Lower(EnumName(device.Platform())));
    Report(trackService, platform);
    VTrackDeviceId deviceId;
    deviceId.DeviceId(device.DeviceUniqueIdentifier());
    Report(trackService, deviceId);
    VTrackClientMake make;
    make.ClientMake(Lower(device.Manufacturer()));
    Report(trackService, make);
    VTrackClientModelVersion modelVersion;
    modelVersion.ClientModelVersion(device.DeviceModel());
    Report(trackService, modelVersion);
    VTrackClientNetworkCarrier carrier;
    carrier.ClientNetworkCarrier(device.CarrierName());
    Report(trackService, carrier);
    VTrackClientNetworkConnection connection;
    connection.ClientNetworkConnection(device.ConnectionType());
    Report(trackService, connection);
    VTrackColdAppLoadCounter loads;
    loads.ColdAppLoadCounter(coldStarts);
    Report(trackService, loads);
    VTrackDeviceMemoryCapacityBytes memory;
    memory.DeviceMemoryCapacityBytes(Runtime::Format("{0}", device.DeviceMemoryMB()));
    Report(trackService, memory);
    if (Known(device.TimeZone())) {
        VTrackTimeZone zone;
        zone.TimeZone(device.TimeZone());
        Report(trackService, zone);
    }
    if (Known(device.PreferredLanguage())) {
        VTrackDeviceLocale locale;
        // A language such as en-US is sent as en_US.
        locale.DeviceLang(Runtime::Replace(device.PreferredLanguage(), "-", "_"));
        Report(trackService, locale);
    }
    VTrackDeviceCpuProfile cpu;
    cpu.Brand(device.CPUManufacturerName());
    cpu.Architecture(device.CPUArchitectureName());
    cpu.Name(device.CPUProcessorName());
    cpu.MaxClockSpeedMegaHertz(std::to_string(device.CPUMaxClockSpeedInMhz()));
    cpu.NumberLogicalProcessors(device.CPUNumberOfLogicalCores());
    Report(trackService, cpu);
    const auto modules = device.PhysicalMemoryInfos();
    // One event per module, with positions counted from 1: two modules are sent as 1 and 2, and an
    // empty list sends nothing.
    for (std::size_t index = 0; index < modules.size(); ++index) {
        VTrackDeviceRamProfile ram;
        ram.RelativePosition(static_cast<std::int64_t>(index + 1));
        ram.Brand(modules[index].RamManufacturerName);
        ram.Name(modules[index].RamName);
        ram.Architecture(RamArchitecture(modules[index].RamType));
        ram.CapacityBytes(std::to_string(modules[index].RamSize));
        ram.Speed(std::to_string(modules[index].RamSpeed));
        Report(trackService, ram);
    }
    VTrackDeviceDisplay display;
    display.DisplayCount(std::to_string(device.DisplayCount()));
    display.VirtualScreenDimensionsPixels(Pixels(device.VirtualScreenSize()));
    display.PixelsPrimaryDisplay(Pixels(device.MainDisplaySize()));
    const Core::Size physical = device.MainDisplayPhysicalSize();
    // The diagonal of the physical size with one decimal: a width of 3 and a height of 4 give 5.0.
    display.ScreenSizePixels(Runtime::Format(
        "{0:F1}", std::hypot(static_cast<double>(physical.Width), static_cast<double>(physical.Height))));
    display.ScreenDensityPPI(std::to_string(static_cast<int>(device.MainDisplayDpi())));
    display.RefreshRateHertz(device.MainDisplayRefreshRate());
    const Core::Rect notch = device.MainDisplayNotchFrame();
    // Both sides must be above 0 to count as a notch. One at 100, 0 that is 200 wide and 30 high
    // is sent as 100_0_200_30.
    display.NotchSizePixels(notch.Width > 0 && notch.Height > 0
                                ? Runtime::Format("{0}_{1}_{2}_{3}", static_cast<int>(notch.X),
                                                  static_cast<int>(notch.Y), static_cast<int>(notch.Width),
                                                  static_cast<int>(notch.Height))
                                : std::string("no_notch"));
    Report(trackService, display);
    VTrackClientMemory remaining;
    remaining.ClientMemory(Runtime::Format("{0}", device.RemainingMemoryMB()));
    Report(trackService, remaining);
    VTrackClientModel model;
    // The model version event above passes the model on as it is; here an empty one becomes
    // Unknown.
    model.Model(device.DeviceModel().empty() ? std::string("Unknown") : device.DeviceModel());
    Report(trackService, model);
    VTrackDeviceGpuProfile gpu;
    // Numbers outside 1 to 11 are sent as 0, so an enum value of 12 does not go out as 12.
    const auto inTable = [](int value) { return value >= 1 && value <= 11 ? value : 0; };
    gpu.Architecture(inTable(static_cast<int>(device.GPUArchitecture())));
    gpu.VideoMemoryType(inTable(static_cast<int>(device.GPUMemoryType())));
    gpu.Brand(device.GPUManufacturer());
    gpu.Name(device.GPUName());
    gpu.VideoRamBytes(device.GPUMemorySize());
    Report(trackService, gpu);
    VTrackDeviceGpuDriver driver;
    driver.Brand(device.GPUManufacturer());
    driver.DriverVersion(device.GPUDriverVersion());
    driver.DisplayDrivers(device.GPUDriverList());
    Report(trackService, driver);
    VTrackDeviceGraphicsApi graphics;
    graphics.GraphicsApiName(device.GraphicsApiName());
    graphics.DriverVersionNumber(device.GraphicsApiVersion());
    graphics.FeatureLevel(device.GraphicsApiFeatureLevel());
    Report(trackService, graphics);
    const auto controllers = device.DeviceControllerInfos();
    // Groups the controllers by type in this fixed order and sends one event for each type that
    // occurs. A controller of a type not listed here is left out.
    for (const auto type :
         {Core::DeviceControllerType::Unknown, Core::DeviceControllerType::Touch, Core::DeviceControllerType::Mouse,
          Core::DeviceControllerType::Keyboard, Core::DeviceControllerType::GameController}) {
        std::vector<std::string> names;
        std::vector<std::string> methods;
        for (const auto& controller : controllers) {
            if (controller.DeviceControllerType != type)
                continue;
            names.push_back(controller.DeviceControllerName);
            // Names keep their duplicates, methods do not: controllers A and B that share method X
            // give A_B and X.
            if (std::ranges::find(methods, controller.ApiMethod) == methods.end())
                methods.push_back(controller.ApiMethod);
        }
        if (names.empty())
            continue;
        VTrackDeviceController controller;
        const int number = static_cast<int>(type);
        // Types 1 to 4 become categories 0 to 3, so 2 is sent as 1; 0 and anything above 4 count
        // as Other.
        controller.ControllerCategory(number >= 1 && number <= 4
                                          ? static_cast<VTrackDeviceController::EControllerCategory>(number - 1)
                                          : VTrackDeviceController::EControllerCategory::Other);
        controller.ControllerName(Runtime::Join(names, "_"));
        // A lone method with an empty name joins to nothing, and the field is then left unset.
        if (const std::string joined = Runtime::Join(methods, "_"); !joined.empty())
            controller.ApiMethod(joined);
        Report(trackService, controller);
    }
    // All audio devices share one event; without a device in the list, the primary devices and
    // channels are not reported either.
    if (const auto audio = device.AudioDevices(); !audio.empty()) {
        VTrackDeviceAudio sound;
        sound.DeviceList(Runtime::Join(audio, ", "));
        sound.PrimaryInputDevice(device.AudioPrimaryInputDevice());
        sound.PrimaryOutputDevice(device.AudioPrimaryOutputDevice());
        sound.AudioChannel(device.AudioPrimaryOutputChannels());
        Report(trackService, sound);
    }
    const auto storages = device.DeviceStorageInfos();
    for (std::size_t index = 0; index < storages.size(); ++index) {
        VTrackDeviceStorageProfile storage;
        // Value is the position from 1 and Attribute the number of storages: the second of three
        // is sent as 2 and 3.
        storage.Value(static_cast<std::int64_t>(index + 1));
        storage.Attribute(std::to_string(storages.size()));
        storage.InternalOrExternal(storages[index].IsExternalStorage);
        storage.TotalSizeBytes(storages[index].TotalSizeInBytes);
        storage.RemainingSizeBytes(storages[index].RemainingSizeInBytes);
        Report(trackService, storage);
    }
    VTrackGoogleAid aid;
    // Not filtered through Known, so the event goes out whatever the device returns.
    aid.GoogleAid(device.GoogleAdvertisingId());
    Report(trackService, aid);
}

} // namespace Corvane::Services::Track
