#pragma once

#include "Core/View/Concrete/ObjectPositioner.h"

namespace Quadrel::Core {

/// Where a table piece stands in the layout parent's space on a 16:9 screen and on the least tall screen (2:1 and
/// every wider one, which show more width but no more height). Taller screens than 16:9 carry the piece on outwards
/// along the same line, so that the pieces at the edges stay near the edges.
struct TablePlacement
{
    /// The world height of the safe area of a 16:9 screen.
    static constexpr float TallHeight = 7.5f;
    /// The world height of the safe area of a 2:1 screen, the least tall world there is.
    static constexpr float WideHeight = 6.67f;

    Platform::Vector3 Tall;
    Platform::Vector3 Wide;

    /// Puts the piece where this placement says for the current screen and keeps it there as the screen changes;
    /// the piece keeps its own scale. The positioner's `OnUpdated` tells the piece that it moved.
    ObjectPositioner& Follow(Platform::Node& node) const;
};

} // namespace Quadrel::Core
