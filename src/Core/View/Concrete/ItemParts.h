#pragma once

#include "Platform/Quick/Text.h"

#include <QQuickItem>

#include <string>
#include <string_view>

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

/// The text a label shows; empty when it is missing.
inline std::string TextOf(const QQuickItem* label)
{
    return label ? label->property("text").toString().toStdString() : "";
}

} // namespace Quadrel::Core::ItemParts
