/*
 * Passes card lists between C++ and a section's QML through its cardModel property and its
 * setCards and cardAt functions; without a model, writes are dropped and reads come back empty.
 */
#include "Core/View/Concrete/Profile/ProfileCards.h"

namespace Quadrel::Core::ProfileCards {

QObject* ModelOf(QQuickItem* item)
{
    return item ? item->property("cardModel").value<QObject*>() : nullptr;
}

void SetCards(QQuickItem* item, const QVariantList& cards)
{
    if (QObject* model = ModelOf(item))
        QMetaObject::invokeMethod(item, "setCards", Q_ARG(QVariant, QVariant::fromValue(model)),
                                  Q_ARG(QVariant, cards));
}

QVariantMap CardAt(QQuickItem* item, int index)
{
    QObject* model = ModelOf(item);
    if (!model)
        return {};
    QVariant card;
    // The call goes to the item, with the model as an argument, and both arguments and result
    // travel as QVariant.
    QMetaObject::invokeMethod(item, "cardAt", Q_RETURN_ARG(QVariant, card), Q_ARG(QVariant, QVariant::fromValue(model)),
                              Q_ARG(QVariant, index));
    return card.toMap();
}

int CardCount(QQuickItem* item)
{
    QObject* model = ModelOf(item);
    return model ? model->property("count").toInt() : 0;
}

} // namespace Quadrel::Core::ProfileCards
