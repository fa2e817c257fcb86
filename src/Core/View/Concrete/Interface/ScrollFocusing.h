#pragma once

#include "Core/Utils/Interface/ScrollFocus.h"
#include "Platform/Scene/Routine.h"

#include <QPointer>
#include <QQuickItem>

// Focusing a view's scroll area (a QML Flickable) on a point or an item, at once or smoothly. Points are in the
// content's own units, measured from its bottom-left corner; positions are normalised, y up.

namespace Quadrel::Core {

/// What focusing needs to know of a Flickable, as it stands.
ScrollGeometry ScrollGeometryOf(const QQuickItem& flickable);
void SetNormalizedPosition(QQuickItem& flickable, Vector2 position);

Vector2 CalculateFocusedScrollPosition(const QQuickItem& flickable, Vector2 focusPoint);
/// The same for the centre of an item inside the content.
Vector2 CalculateFocusedScrollPosition(const QQuickItem& flickable, const QQuickItem& item);
void FocusAtPoint(QQuickItem& flickable, Vector2 focusPoint);
void FocusOnItem(QQuickItem& flickable, const QQuickItem& item);

/// Moves the position to the target, eased out, over 1 / speed seconds of real time. For a view's routines; it
/// ends early when the Flickable goes.
Platform::Routine LerpToScrollPositionRoutine(QPointer<QQuickItem> flickable, Vector2 targetNormalizedPos, float speed);
/// The target is worked out once, when the routine is made.
Platform::Routine FocusAtPointRoutine(QPointer<QQuickItem> flickable, Vector2 focusPoint, float speed);
Platform::Routine FocusOnItemRoutine(QPointer<QQuickItem> flickable, QPointer<QQuickItem> item, float speed);

} // namespace Quadrel::Core
