#pragma once

#include "Platform/Quick/Text.h"

#include <QQuickItem>

#include <string>
#include <string_view>
#include <vector>

namespace Quadrel::Core::ItemParts {

/// The item that a QML item's property `name` names; null when the item or the property is missing.
inline QQuickItem* Part(const QQuickItem* item, const char* name)
{
    return item ? qvariant_cast<QQuickItem*>(item->property(name)) : nullptr;
}

/// Writes plain text into a label that may be missing.
inline void SetText(QQuickItem* label, std::string_view text)
{
    if (label)
        Platform::SetPlainText(*label, text);
}

/// How opaque a control is drawn that takes no press, so that it does not pass for one that does.
inline constexpr double UnusableOpacity = 0.45;

/// Draws an item that may be missing whole, or faded when it takes no press.
inline void SetUsableLook(QQuickItem* item, bool usable)
{
    if (item)
        item->setOpacity(usable ? 1.0 : UnusableOpacity);
}

/// Shows or hides an item that may be missing.
inline void SetVisible(QQuickItem* item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

/// The delegates of a Repeater, in order.
inline std::vector<QQuickItem*> RepeatedItems(QQuickItem* repeater)
{
    std::vector<QQuickItem*> items;
    if (!repeater)
        return items;
    const int count = repeater->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        if (item)
            items.push_back(item);
    }
    return items;
}

/// The text a label shows; empty when it is missing.
inline std::string TextOf(const QQuickItem* label)
{
    return label ? label->property("text").toString().toStdString() : "";
}

} // namespace Quadrel::Core::ItemParts
