#pragma once

#include "Engine/Buttons/ButtonBase.h"

class QQuickItem;

namespace Quadrel::Engine {

/// Shows `sprite` on an image item of a view; does nothing without one.
void ShowSprite(QQuickItem* image, const Sprite& sprite);

} // namespace Quadrel::Engine
