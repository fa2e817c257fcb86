#pragma once

#include "Packages/CorvaneAds/Engine/Commons.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"
#include "Runtime/TimeSpan.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace Corvane::Ads::DebugMenu {

struct Utils
{
    /// A copy of `source` at the target size, each pixel sampled bilinearly at its column over the width and its row
    /// over the height, rows counted from the bottom.
    static QImage ResizeTexture2D(const QImage& source, int targetWidth, int targetHeight);
};

} // namespace Corvane::Ads::DebugMenu
