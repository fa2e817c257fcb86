#pragma once

#include "Engine/Text/HeightCurve.h"
#include "Platform/Scene/Component.h"

#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace Quadrel::Engine {

/// Bends a label's characters along a curve, each tilted with its slope. The characters are drawn by small text items
/// laid over the label, whose own text is kept for its size and hidden; the text is laid out again whenever the
/// label's text, the curve or its scale change.
class CurvedText final : public Platform::Component
{
public:
    explicit CurvedText(QQuickItem& label) : _label(&label) {}

    HeightCurve VertexCurve;
    float CurveScale = 1;
    /// Lays the text out again from the next frame on.
    void Force();

    /// The lift and the angle in degrees of the character whose pivot is at `u` of the width.
    std::pair<float, float> LiftAndAngle(float u, float width) const;
    const std::vector<QPointer<QQuickItem>>& Characters() const { return _characters; }

protected:
    void Start() override { Force(); }
    void OnDestroy() override;

private:
    Platform::Routine Warp();
    void Layout(const QString& text);

    QPointer<QQuickItem> _label;
    QVariant _textColor;
    std::vector<QPointer<QQuickItem>> _characters;
    Platform::RoutineHandle _warp;
};

} // namespace Quadrel::Engine
