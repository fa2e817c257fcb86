#pragma once

#include "Platform/Scene/Component.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Engine {

/// The count on a menu button: hidden below 1.
class BadgeView final : public Platform::Component
{
public:
    /// `badge` is shown and hidden; `text`, a text item inside it, shows the count.
    BadgeView(QQuickItem& badge, QQuickItem* text) : _badge(&badge), _badgeText(text) {}

    void UpdateBadge(int count);
    void UpdateBadge(bool visible);

private:
    QPointer<QQuickItem> _badge;
    QPointer<QQuickItem> _badgeText;
};

} // namespace Quadrel::Engine
