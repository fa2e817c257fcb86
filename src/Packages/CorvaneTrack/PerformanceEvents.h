/*
 * Defines event types for battery, processor, memory, heat and client version. Each constructor
 * fixes the event name, the schema version and one identifying field; the property macros then tie
 * named values to the generic keys of the underlying event. The detail events identify themselves
 * under "string1" and spread their values over numbered string and number keys, so a key has a
 * meaning only together with the event that carries it. Changing a key here changes what a reader
 * of the data finds there.
 */
#pragma once

#include "Packages/CorvaneTrack/AppLoadEvents.h"

// The detailed performance events of the catalogue; nothing in the program sends them.

namespace Corvane::Services::Track {

class VTrackPerformanceBattery final : public VTrackNamedEvent<VTrackCountdetail>
{
public:
    // Unknown is a value with its own word, which is different from leaving the property unset.
    enum class EPowerSetting { PowerSaver = 0, Balanced = 1, HighPerformance = 2, Unknown = 3 };
    // Listed in the order of the enumerators; a swapped pair would compile and report the wrong
    // setting.
    static constexpr std::array<std::string_view, 4> EPowerSettingMap = {"power_saver", "balanced", "high_performance",
                                                                         "unknown"};

    VTrackPerformanceBattery() :
        VTrackNamedEvent("countdetail.performance_battery", "1.0.0", {{"string1", "performance_battery"}})
    {}
    // Text properties start at "string2" because the constructor has filled "string1".
    QUADREL_NUMBER_PROPERTY(BatteryRemainingPercent, "number1")
    QUADREL_TEXT_PROPERTY(BatteryStatus, "string2")
    QUADREL_ENUM_PROPERTY(PowerSetting, "string3", EPowerSetting, EPowerSettingMap)
};

class VTrackPerformanceCpuUtilization final : public VTrackNamedEvent<VTrackCountdetail>
{
public:
    // The fixed value is the event name without its "countdetail." prefix.
    VTrackPerformanceCpuUtilization() :
        VTrackNamedEvent("countdetail.performance_cpu_utilization", "1.0.0",
                         {{"string1", "performance_cpu_utilization"}})
    {}
    // Core count, speed and total utilization are declared as text, while the load percentiles are
    // numbers. The digit in a number key is a position and not a percentile: the 50p load is under
    // "number4".
    QUADREL_TEXT_PROPERTY(TotalNumberOfCores, "string2")
    QUADREL_TEXT_PROPERTY(TotalSpeedMegaHertz, "string3")
    QUADREL_TEXT_PROPERTY(TotalUtilizationPercent, "string4")
    QUADREL_NUMBER_PROPERTY(PercentLoad1p, "number1")
    QUADREL_NUMBER_PROPERTY(PercentLoad5p, "number2")
    QUADREL_NUMBER_PROPERTY(PercentLoad25p, "number3")
    QUADREL_NUMBER_PROPERTY(PercentLoad50p, "number4")
    QUADREL_NUMBER_PROPERTY(PercentLoad75p, "number5")
    QUADREL_NUMBER_PROPERTY(PercentLoad95p, "number6")
    QUADREL_NUMBER_PROPERTY(PercentLoad99p, "number7")
};

// The audio, GC, graphics and profiler sizes are declared as numbers; the total, system and video
// sizes are text.
class VTrackPerformanceMemoryUtilization final : public VTrackNamedEvent<VTrackCountdetail>
{
public:
    VTrackPerformanceMemoryUtilization() :
        VTrackNamedEvent("countdetail.performance_memory_utilization", "1.0.0",
                         {{"string1", "performance_memory_utilization"}})
    {}
    // The number keys run in pairs, an odd one for reserved memory and the next for used memory of
    // the same area: "number3" and "number4" both belong to GC.
    QUADREL_NUMBER_PROPERTY(AudioReservedMemory, "number1")
    QUADREL_NUMBER_PROPERTY(AudioUsedMemory, "number2")
    QUADREL_NUMBER_PROPERTY(GCReservedMemory, "number3")
    QUADREL_NUMBER_PROPERTY(GCUsedMemory, "number4")
    QUADREL_NUMBER_PROPERTY(GfxReservedMemory, "number5")
    QUADREL_NUMBER_PROPERTY(GfxUsedMemory, "number6")
    QUADREL_NUMBER_PROPERTY(ProfilerReservedMemory, "number7")
    QUADREL_NUMBER_PROPERTY(ProfilerUsedMemory, "number8")
    QUADREL_TEXT_PROPERTY(TotalReservedMemory, "string2")
    QUADREL_TEXT_PROPERTY(TotalUsedMemory, "string3")
    QUADREL_TEXT_PROPERTY(SystemUsedMemory, "string4")
    QUADREL_TEXT_PROPERTY(VideoReservedMemory, "string5")
    QUADREL_TEXT_PROPERTY(VideoUsedMemory, "string6")
    QUADREL_TEXT_PROPERTY(PerformanceProfile, "string7")
};

class VTrackPerformanceThermal final : public VTrackNamedEvent<VTrackCountdetail>
{
public:
    // Numbered from 0 without gaps, so IOSCritical is 9 and WindowsSafe is 20. The order is no
    // scale of heat, since AndroidNone comes before AndroidLight; compare members by name and not
    // by size.
    enum class EThermalState {
        Other = 0,
        Unknown,
        AndroidShutdown,
        AndroidEmergency,
        AndroidCritical,
        AndroidSevere,
        AndroidModerate,
        AndroidNone,
        AndroidLight,
        IOSCritical,
        IOSSerious,
        IOSFair,
        IOSNominal,
        MacOSCritical,
        MacOSSerious,
        MacOSFair,
        MacOSNominal,
        WindowsNonRecoverable,
        WindowsCritical,
        WindowsWarning,
        WindowsSafe
    };
    // Holds the 21 words in enumerator order. With the size fixed, a forgotten word still compiles
    // and leaves the last entry empty, while an extra one does not compile. The iOS words begin
    // with a small letter, unlike their enumerators.
    static constexpr std::array<std::string_view, 21> EThermalStateMap = {"Other",           "Unknown",
                                                                          "AndroidShutdown", "AndroidEmergency",
                                                                          "AndroidCritical", "AndroidSevere",
                                                                          "AndroidModerate", "AndroidNone",
                                                                          "AndroidLight",    "iOSCritical",
                                                                          "iOSSerious",      "iOSFair",
                                                                          "iOSNominal",      "MacOSCritical",
                                                                          "MacOSSerious",    "MacOSFair",
                                                                          "MacOSNominal",    "WindowsNonRecoverable",
                                                                          "WindowsCritical", "WindowsWarning",
                                                                          "WindowsSafe"};

    VTrackPerformanceThermal() :
        VTrackNamedEvent("countdetail.performance_thermal", "1.0.0", {{"string1", "performance_thermal"}})
    {}
    // The state's word and its number are separate properties with their own keys, so a sender
    // that wants both sets both.
    QUADREL_TEXT_PROPERTY(TemperatureCelsius, "string2")
    QUADREL_ENUM_PROPERTY(ThermalState, "string3", EThermalState, EThermalStateMap)
    QUADREL_NUMBER_PROPERTY(ThermalStateNumber, "number1")
};

// Built on the count event and not on the detail event, so its fixed word goes under "counter" and
// the version under "kingdom".
class VTrackBrisqClientVersion final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackBrisqClientVersion() :
        VTrackNamedEvent("count.brisq_client_version", "1.0.0", {{"counter", "brisq_client_version"}})
    {}
    QUADREL_TEXT_PROPERTY(Version, "kingdom")
};

} // namespace Corvane::Services::Track
