#pragma once

#include "Runtime/Enum.h"

#include <cstdint>
#include <string>

// The values that describe a device. Names and numbers are sent to the maker's services as they stand.

namespace Corvane::Core {

enum class TriState { False = 0, True = 1, Unknown = 2 };
QUADREL_ENUM(TriState, False, True, Unknown)

enum class FormFactor { Unknown = 0, Tablet = 1, Phone = 2, Desktop = 3, NoValue = 4 };
QUADREL_ENUM(FormFactor, Unknown, Tablet, Phone, Desktop, NoValue)

/// The device's platform; `DeviceInfoBase::Platform` answers it.
enum class DevicePlatform {
    iOS = 0,
    Android = 1,
    Amazon = 2,
    Windows = 3,
    macOS = 4,
    Web = 5,
    Editor = 6,
    Unknown = 7,
    NoValue = 8
};
QUADREL_ENUM(DevicePlatform, iOS, Android, Amazon, Windows, macOS, Web, Editor, Unknown, NoValue)

enum class GPUArchitecture {
    NoValue = -1,
    Unknown = 0,
    CGA,
    EGA,
    VGA,
    SVGA,
    MDA,
    HGC,
    MCGA,
    A8514,
    XGA,
    LinearFrameBuffer,
    PC98
};
QUADREL_ENUM(GPUArchitecture, NoValue, Unknown, CGA, EGA, VGA, SVGA, MDA, HGC, MCGA, A8514, XGA, LinearFrameBuffer,
             PC98)

enum class GPUMemoryType {
    NoValue = -1,
    Unknown = 0,
    VRAM,
    DRAM,
    SRAM,
    WRAM,
    EDORAM,
    BurstSynchronousDRAM,
    PipelinedBurstSRAM,
    CDRAM,
    RAM3D,
    SDRAM,
    SGRAM
};
QUADREL_ENUM(GPUMemoryType, NoValue, Unknown, VRAM, DRAM, SRAM, WRAM, EDORAM, BurstSynchronousDRAM, PipelinedBurstSRAM,
             CDRAM, RAM3D, SDRAM, SGRAM)

enum class PowerMode { NoValue = -1, Unknown = 0, PowerSaver = 1, Balanced = 2, HighPerformance = 3 };
QUADREL_ENUM(PowerMode, NoValue, Unknown, PowerSaver, Balanced, HighPerformance)

enum class BatteryChargingStatus { NoValue = -1, Unknown = 0, Charging = 1, Discharging = 2 };
QUADREL_ENUM(BatteryChargingStatus, NoValue, Unknown, Charging, Discharging)

enum class ThermalState {
    Unknown = -200,
    Other = -100,
    NoValue = -1,
    AndroidNone = 101,
    AndroidLight = 201,
    AndroidModerate = 301,
    AndroidSevere = 601,
    AndroidCritical = 800,
    AndroidEmergency = 901,
    AndroidShutdown = 1001,
    iOSNominal = 102,
    iOSFair = 202,
    iOSSerious = 602,
    iOSCritical = 802,
    MacOSNominal = 103,
    MacOSFair = 203,
    MacOSSerious = 603,
    MacOSCritical = 803,
    WindowsSafe = 104,
    WindowsWarning = 404,
    WindowsCritical = 804,
    WindowsNonRecoverable = 1004,
};
QUADREL_ENUM(ThermalState, Unknown, Other, NoValue, AndroidNone, AndroidLight, AndroidModerate, AndroidSevere,
             AndroidCritical, AndroidEmergency, AndroidShutdown, iOSNominal, iOSFair, iOSSerious, iOSCritical,
             MacOSNominal, MacOSFair, MacOSSerious, MacOSCritical, WindowsSafe, WindowsWarning, WindowsCritical,
             WindowsNonRecoverable)

/// Which memory counters to read; a set of flags.
enum class MemoryUtilizationCounters : std::int32_t {
    None = 0,
    All = -1,
    VideoUsedMemory = 2,
    VideoReservedMemory = 4,
    TotalReservedMemory = 8,
    TotalUsedMemory = 16,
    ProfilerUsedMemory = 32,
    ProfilerReservedMemory = 64,
    GxfUsedMemory = 128,
    GxfReservedMemory = 256,
    GcUsedMemory = 512,
    GcfReservedMemory = 1024,
    AudioUsedMemory = 2048,
    AudioReservedMemory = 4096,
    SystemUsedMemory = 8192,
};

enum class MemoryType {
    Unknown = 0,
    Other,
    DRAM,
    SynchronousDRAM,
    CacheDRAM,
    EDO,
    EDRAM,
    VRAM,
    SRAM,
    RAM,
    ROM,
    Flash,
    EEPROM,
    FEPROM,
    EPROM,
    CDRAM,
    RAM3D,
    SDRAM,
    SGRAM,
    RDRAM,
    DDR,
    DDR2,
    DDR2FBDIMM,
    DDR3 = 24,
    FBD2,
    DDR4
};
QUADREL_ENUM(MemoryType, Unknown, Other, DRAM, SynchronousDRAM, CacheDRAM, EDO, EDRAM, VRAM, SRAM, RAM, ROM, Flash,
             EEPROM, FEPROM, EPROM, CDRAM, RAM3D, SDRAM, SGRAM, RDRAM, DDR, DDR2, DDR2FBDIMM, DDR3, FBD2, DDR4)

enum class DeviceControllerType { Unknown = 0, Touch = 1, Mouse = 2, Keyboard = 3, GameController = 4 };
QUADREL_ENUM(DeviceControllerType, Unknown, Touch, Mouse, Keyboard, GameController)

struct Size
{
    float Width = 0;
    float Height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect
{
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    bool operator==(const Rect&) const = default;
};

struct PhysicalMemoryInfo
{
    std::string RamManufacturerName;
    std::string RamName;
    MemoryType RamType = MemoryType::Unknown;
    std::int64_t RamSize = 0;
    std::int64_t RamSpeed = 0;
};

/// Memory counts in MiB.
struct MemoryUtilizationInfo
{
    std::int64_t VideoUsedMemory = 0;
    std::int64_t VideoReservedMemory = 0;
    std::int64_t TotalUsedMemory = 0;
    std::int64_t TotalReservedMemory = 0;
    std::int64_t SystemUsedMemory = 0;
    std::int64_t ProfilerUsedMemory = 0;
    std::int64_t ProfilerReservedMemory = 0;
    std::string PerformanceProfile;
    std::int64_t GfxUsedMemory = 0;
    std::int64_t GfxReservedMemory = 0;
    std::int64_t GCUsedMemory = 0;
    std::int64_t GCReservedMemory = 0;
    std::int64_t AudioUsedMemory = 0;
    std::int64_t AudioReservedMemory = 0;
};

/// Sizes as the platform reported them.
struct DeviceStorageInfo
{
    std::string RemainingSizeInBytes;
    std::string TotalSizeInBytes;
    bool IsExternalStorage = false;
};

struct DeviceControllerInfo
{
    DeviceControllerType DeviceControllerType = DeviceControllerType::Unknown;
    std::string DeviceControllerName;
    /// How the controller was found.
    std::string ApiMethod;
};

struct DeviceInfoConstants
{
    /// What every text property answers when the platform knows nothing.
    static constexpr std::string_view UnknownValue = "Unknown";
    static constexpr std::string_view ZeroedIDFA = "00000000-0000-0000-0000-000000000000";
};

} // namespace Corvane::Core
