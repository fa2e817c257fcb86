#include "Platform/Quick/ItemTouchArea.h"

#include "Platform/Quick/Views.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Platform {

bool ItemTouchArea::HitTest(Vector2 screen) const
{
    if (!_item || !_item->window() || !IsSeen())
        return false;
    // The press goes where the item is drawn, not where a row or a flow held it before its last change.
    LayOutPlacing(*_item);
    const float height = Scene::Current().MainCamera().ScreenSize().Y;
    const QPointF point(screen.X, height - screen.Y);
    // What a clipping ancestor cuts away is not seen, so it takes no press: a button scrolled out of its list.
    for (const QQuickItem* ancestor = _item->parentItem(); ancestor; ancestor = ancestor->parentItem())
        if (ancestor->clip() && !ancestor->contains(ancestor->mapFromScene(point)))
            return false;
    return _item->contains(_item->mapFromScene(point));
}

bool ItemTouchArea::IsSeen() const
{
    // Shown up to the window and enabled; of some size; not see-through, neither by itself nor through an item or a
    // node that holds it (a view that fades).
    if (!_item->isVisible() || !_item->isEnabled() || _item->width() <= 0 || _item->height() <= 0)
        return false;
    for (const QQuickItem* item = _item; item; item = item->parentItem())
        if (item->opacity() <= 0)
            return false;
    return GetNode().EffectiveOpacity() > 0;
}

} // namespace Platform
