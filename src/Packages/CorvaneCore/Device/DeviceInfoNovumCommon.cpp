#include "Packages/CorvaneCore/Device/DeviceInfoNovumCommon.h"

#include "Packages/CorvaneCore/Storage/NovumPreferences.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

#include "Runtime/Format.h"
#include "Runtime/Strings.h"

namespace Corvane::Core {

namespace {

/// The engine's memory counters, each shifted from bytes to MiB.
constexpr int BitShiftNeededForMbConversion = 20;

std::string Unknown()
{
    return std::string(DeviceInfoConstants::UnknownValue);
}

bool IsVersionNumber(std::string_view part)
{
    return !part.empty() && part.front() >= '0' && part.front() <= '9' &&
           part.find_first_not_of("0123456789.") == std::string_view::npos;
}

} // namespace

std::string GraphicsVersionPart(std::string_view deviceVersion)
{
    for (const std::string& part : Split(deviceVersion, ' ', EmptyParts::Drop))
        if (IsVersionNumber(part))
            return part;
    return Unknown();
}

std::string GraphicsFeatureLevel(std::string_view deviceVersion)
{
    const std::size_t open = deviceVersion.find('[');
    const std::size_t close = open == std::string_view::npos ? open : deviceVersion.find(']', open);
    if (close == std::string_view::npos)
        return Unknown();
    const std::string level = Trim(deviceVersion.substr(open + 1, close - open - 1));
    return level.empty() ? Unknown() : level;
}

const Platform::Settings& DeviceInfoNovumCommon::Profile()
{
    return Platform::Get<Platform::DeviceProfile>();
}

std::string DeviceInfoNovumCommon::EngineOperatingSystem()
{
    return Profile().GetString("OperatingSystem", Unknown());
}

std::string DeviceInfoNovumCommon::PersistentDataPath() const
{
    return Platform::Get<Platform::Application>().DataFolder().string();
}

std::string DeviceInfoNovumCommon::DeviceUniqueIdentifier() const
{
    std::string identifier;
    try {
        NovumPreferences preferences;
        identifier = preferences.GetString(deviceIdKey, "");
        if (!identifier.empty())
            return identifier;
        identifier = Platform::NewGuid();
        preferences.SetString(deviceIdKey, identifier);
        preferences.Save();
    } catch (const std::exception&) {
        // The identifier made is still the device's for this run.
        if (identifier.empty())
            identifier = Platform::NewGuid();
    }
    return identifier;
}

std::string DeviceInfoNovumCommon::UserAgent() const
{
    const Platform::Application& application = Platform::Get<Platform::Application>();
    return Format("{0}/{1} @{2}; U; {3}; {4}_", application.ProductName, application.Version,
                  Profile().GetString("OperatingSystemFamily", "Other"), EngineOperatingSystem(), DeviceModel());
}

std::string DeviceInfoNovumCommon::GPUManufacturer() const
{
    return Profile().GetString("GraphicsDeviceVendor", Unknown());
}

std::string DeviceInfoNovumCommon::GPUName() const
{
    return Profile().GetString("GraphicsDeviceName", Unknown());
}

int DeviceInfoNovumCommon::GPUMemorySize() const
{
    return static_cast<int>(Profile().GetInt("GraphicsMemorySize", 0));
}

std::string DeviceInfoNovumCommon::GraphicsApiName() const
{
    const std::string type = Profile().GetString("GraphicsDeviceType", "");
    if (type.starts_with("OpenGL"))
        return "open_gl";
    if (type == "Vulkan")
        return "vulkan";
    if (type == "Metal")
        return "metal";
    if (type.starts_with("Direct3D"))
        return "direct_3d";
    if (type.starts_with("PlayStation"))
        return "playstation";
    if (type == "Switch")
        return "switch";
    return Unknown();
}

std::string DeviceInfoNovumCommon::GraphicsApiVersion() const
{
    return GraphicsVersionPart(Profile().GetString("GraphicsDeviceVersion", ""));
}

std::string DeviceInfoNovumCommon::GraphicsApiFeatureLevel() const
{
    return GraphicsFeatureLevel(Profile().GetString("GraphicsDeviceVersion", ""));
}

float DeviceInfoNovumCommon::MainDisplayDpi() const
{
    return Platform::Get<Platform::Application>().Screen.Dpi;
}

int DeviceInfoNovumCommon::MainDisplayRefreshRate() const
{
    return static_cast<int>(Platform::Get<Platform::Application>().Screen.RefreshRate);
}

Core::MemoryUtilizationInfo DeviceInfoNovumCommon::GetMemoryUtilizationInfo(MemoryUtilizationCounters counters) const
{
    // The host counts only the memory that the process holds; the engine's finer counters read as 0.
    const auto selected = [counters](MemoryUtilizationCounters counter) {
        return (static_cast<std::int32_t>(counters) & static_cast<std::int32_t>(counter)) != 0;
    };
    const std::int64_t used = Platform::Application::UsedMemoryBytes() >> BitShiftNeededForMbConversion;
    Core::MemoryUtilizationInfo info;
    info.PerformanceProfile = "Novum Memory Profiler";
    if (selected(MemoryUtilizationCounters::TotalUsedMemory))
        info.TotalUsedMemory = used;
    if (selected(MemoryUtilizationCounters::SystemUsedMemory))
        info.SystemUsedMemory = used;
    return info;
}

std::vector<DeviceControllerInfo> DeviceInfoNovumCommon::DeviceControllerInfos() const
{
    constexpr std::string_view ApiMethod = "novum-legacy";
    std::vector<DeviceControllerInfo> controllers;
    if (Profile().GetBool("MousePresent", false))
        controllers.push_back({DeviceControllerType::Mouse, Unknown(), std::string(ApiMethod)});
    if (Profile().GetBool("TouchSupported", false))
        controllers.push_back({DeviceControllerType::Touch, Unknown(), std::string(ApiMethod)});
    if (Profile().Has("JoystickNames"))
        for (const std::string& name : Profile().GetStrings("JoystickNames"))
            controllers.push_back({DeviceControllerType::GameController, name, std::string(ApiMethod)});
    return controllers;
}

} // namespace Corvane::Core
