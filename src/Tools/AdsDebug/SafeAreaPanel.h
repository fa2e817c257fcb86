#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Rect.h"
#include "Platform/Scene/Vector2.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace Corvane::Ads::DebugMenu {

/// Keeps a part of the looks inside the screen's safe area, as fractions of its parent, and follows the safe area
/// when it changes.
class SafeAreaPanel final : public Platform::Component
{
public:
    explicit SafeAreaPanel(QQuickItem* panel) : Panel(panel) {}

    QPointer<QQuickItem> Panel;
    Platform::Rect LastSafeArea{};
    Platform::Vector2 AnchorMin{0, 0};
    Platform::Vector2 AnchorMax{1, 1};

protected:
    void Awake() override;
    void Update() override { ApplySafeArea(); }

private:
    void ApplySafeArea();
    QSizeF _parentSize;
};

} // namespace Corvane::Ads::DebugMenu
