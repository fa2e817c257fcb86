#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/IHitTarget.h"
#include "Platform/Scene/Vector2.h"

#include <QPointer>
#include <QQuickItem>

namespace Platform {

/// Catches the pointer over an item that Qt lays out inside a view, while a player sees the item: a hidden,
/// see-through, disabled or empty item takes no press, and neither does what a clipping ancestor cuts away.
class ItemTouchArea final : public Component, public IHitTarget
{
public:
    explicit ItemTouchArea(QQuickItem& item) : _item(&item) {}

    bool HitTest(Vector2 screen) const override;
    /// Whether a player sees the item at all: shown, enabled, of some size and not see-through.
    bool IsSeen() const;
    QQuickItem* Item() const { return _item; }

    /// Pointer events over the item go to Qt instead of the scene: for a text field, whose caret Qt places.
    bool PassPointerToQt = false;

private:
    QPointer<QQuickItem> _item;
};

} // namespace Platform
