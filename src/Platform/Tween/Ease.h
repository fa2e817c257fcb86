#pragma once

#include "Runtime/Enum.h"

namespace Platform {

/// How a tween's progress maps onto its values.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};
QUADREL_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InBack, OutBack, InOutBack, OutBounce, OutElastic)

/// Maps progress in [0, 1] to eased progress; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);

} // namespace Platform
