#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Runtime/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// One stretch of the VIP bar's animation: the fill moves while the label counts, over the same time.
struct VipProgressStep
{
    TimeSpan Delay;
    TimeSpan Duration;
    float FillFrom = 0;
    float FillTo = 0;
    std::int64_t CountFrom = 0;
    std::int64_t CountTo = 0;
    /// The required value that the label shows beside the count.
    std::int64_t Required = 0;
    bool operator==(const VipProgressStep&) const = default;
};

/// The bar's fill for a progress: current / required, within 0 and 1. Before the VIP data is known the progress is 0
/// of 0, which fills nothing.
float VipFill(const VipProgress& progress);
/// "current/required" in the chip format.
std::string VipProgressLabel(std::int64_t current, std::int64_t required);
/// How the bar moves from `old` to `next`: one stretch within a grade, two when a grade was passed (filling up, then
/// from empty) or lost (draining, then from full).
std::vector<VipProgressStep> VipProgressSteps(const VipProgress& old, const VipProgress& next);

/// The level label while gained experience counts up: the experience reached after `counted` more points, over the
/// required experience of the level it falls in.
std::string LevelCountText(std::int64_t previousExperience, std::int64_t previousRequired, std::int64_t currentRequired,
                           double counted);

/// The experience booster's time left: "hh:mm:ss" with the whole days counted into the hours from an hour up,
/// "mm:ss" below.
std::string ExpBoostCountdownText(TimeSpan left);

} // namespace Quadrel::Core
