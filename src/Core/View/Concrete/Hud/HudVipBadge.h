#pragma once

#include "Core/View/Interface/Hud/IVip3dObject.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Core {

/// The badge of the bar's VIP grade, as its QML item; a popup that flies a badge home finds its place through it.
class HudVipBadge final : public IVip3dObject
{
public:
    HudVipBadge(QQuickItem* item, VipGradeType grade) : _item(item), _grade(grade) {}
    VipGradeType Grade() const override { return _grade; }
    void SetVisible(bool visible) override
    {
        if (_item)
            _item->setVisible(visible);
    }
    /// Null once the bar's item is gone.
    QQuickItem* Item() const { return _item; }

private:
    QPointer<QQuickItem> _item;
    VipGradeType _grade;
};

} // namespace Quadrel::Core
