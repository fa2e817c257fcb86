#pragma once

#include "Runtime/Enum.h"

#include <compare>

namespace Platform {

/// The sorting layers, back to front. Drawing and hits follow (layer, order) across the whole scene, whatever the
/// hierarchy.
enum class SortingLayer { Default, UI, Tile, GameProfile, Container, MiddleUI, TopUI, Transition };
QUADREL_ENUM(SortingLayer, Default, UI, Tile, GameProfile, Container, MiddleUI, TopUI, Transition)

struct Sorting
{
    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;

    friend auto operator<=>(const Sorting&, const Sorting&) = default;
};

} // namespace Platform
