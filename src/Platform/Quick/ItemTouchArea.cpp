#include "Platform/Quick/ItemTouchArea.h"

#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Scene.h"

namespace Platform {

bool ItemTouchArea::HitTest(Vector2 screen) const
{
    if (!_item || !_item->isVisible() || !_item->window())
        return false;
    const float height = Scene::Current().MainCamera().ScreenSize().Y;
    const QPointF point(screen.X, height - screen.Y);
    // What a clipping ancestor cuts away is not seen, so it takes no press: a button scrolled out of its list.
    for (const QQuickItem* ancestor = _item->parentItem(); ancestor; ancestor = ancestor->parentItem())
        if (ancestor->clip() && !ancestor->contains(ancestor->mapFromScene(point)))
            return false;
    return _item->contains(_item->mapFromScene(point));
}

} // namespace Platform
