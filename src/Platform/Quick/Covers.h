#pragma once

#include <QRectF>

#include <functional>

class QQuickItem;

namespace Platform {

/// The opaque faces that hide what lies wholly beneath them now, such as a popup's face over the screen behind it:
/// a covering `RoundedPanel` tells of the part of the scene that its face paints opaque while nothing fades it. What
/// a face hides needs no new text: a countdown beneath one is written once the face no longer hides it
/// (`SetCountdownText`), in the change of the faces that shows it, before the window draws it again.
namespace Covers {

/// Tells that `face` now hides `scene`, a rectangle of its window's scene, or nothing when it is empty.
void Set(const QQuickItem& face, const QRectF& scene);
/// Whether a face drawn above `item` in the same window hides the whole of it and of its text now.
bool Hide(const QQuickItem& item);
/// Calls `shown` once no face hides `item` any longer, in the change of the faces that shows it; a later call for
/// the same item takes its place, and `Forget` drops it. Nothing is called once the item is gone.
void WhenShown(QQuickItem& item, std::function<void()> shown);
void Forget(QQuickItem& item);

} // namespace Covers

} // namespace Platform
