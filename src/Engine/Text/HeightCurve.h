#pragma once

#include "Platform/Scene/Component.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Quadrel::Engine {

/// A curve of height over a position from 0 to 1, through its keys, smooth between them and flat beyond the ends.
struct HeightCurve
{
    struct Key
    {
        float Time;
        float Value;
    };

    std::vector<Key> Keys{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}};

    float Evaluate(float time) const;
    friend bool operator==(const HeightCurve& a, const HeightCurve& b);
};

} // namespace Quadrel::Engine
