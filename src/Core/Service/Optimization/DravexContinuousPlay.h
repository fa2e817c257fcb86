#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

class DravexContinuousPlay final : public ExperimentBase
{
public:
    enum class VariantType : std::int32_t { None = 0, ContinuousPlay = 1, WatchAndPlay = 2 };

    DravexContinuousPlay(std::string experiment, std::string variant, const Variables& variables);
    /// The hold-out stand-in when the assignments carry no continuous-play experiment.
    DravexContinuousPlay(bool isActive, VariantType type);
    bool IsActive = false;
    VariantType Type = VariantType::None;
};

} // namespace Quadrel::Core
