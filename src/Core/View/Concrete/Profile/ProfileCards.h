#pragma once

#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>

namespace Quadrel::Core::ProfileCards {

/// The cards of a profile section's card grid (its QML's `cardModel`). An item without a model has no cards.
QObject* ModelOf(QQuickItem* item);
void SetCards(QQuickItem* item, const QVariantList& cards);
QVariantMap CardAt(QQuickItem* item, int index);
int CardCount(QQuickItem* item);

} // namespace Quadrel::Core::ProfileCards
