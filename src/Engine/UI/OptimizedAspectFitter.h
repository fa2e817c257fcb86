#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Vector2.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Engine {

/// Sizes its rectangle to an aspect ratio by how much of its parent it may cover, within a range of widths, and
/// centres it on its anchor.
class OptimizedAspectFitter final : public Platform::Component
{
public:
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float value) { Change(_aspectRatio, value); }
    void SetHorizontalCoverage(float value) { Change(_horizontalCoverage, value); }
    void SetVerticalCoverage(float value) { Change(_verticalCoverage, value); }
    /// The two limits of the width, in either order.
    void SetWidthRange(Platform::Vector2 value);
    void SetSmallerIsBetter(bool value);
    void SetDirty() { Fit(); }
    Platform::Vector2 GetParentSize() const;

protected:
    void OnEnable() override { Fit(); }
    void Start() override;
    void OnParentChanged() override { Fit(); }
    void OnSizeChanged() override { Fit(); }

private:
    void Change(float& field, float value);
    bool IsValid() const;
    void Fit();

    float _aspectRatio = 1;
    float _horizontalCoverage = 1;
    float _verticalCoverage = 1;
    Platform::Vector2 _widthRange{1, 10000};
    bool _smallerIsBetter = true;
    bool _fitting = false;
};

} // namespace Quadrel::Engine
