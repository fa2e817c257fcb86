/*
 * Writes the sprite's string to the item's `source`, as QML images expect.
 */
#include "Engine/Effects/SpriteImage.h"

#include <QQuickItem>

namespace Quadrel::Engine {

void ShowSprite(QQuickItem* image, const Sprite& sprite)
{
    if (image)
        image->setProperty("source", QString::fromStdString(sprite));
}

} // namespace Quadrel::Engine
