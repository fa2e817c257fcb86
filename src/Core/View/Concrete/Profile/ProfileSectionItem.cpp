/*
 * Finds the parts of a section by the name of a QML property and reads or writes their text,
 * quietly doing nothing when a part is missing.
 */
#include "Core/View/Concrete/Profile/ProfileSectionItem.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

QQuickItem* ProfileSectionItem::Part(const char* field) const
{
    return _item ? _item->property(field).value<QQuickItem*>() : nullptr;
}

std::string ProfileSectionItem::TextOf(const char* field) const
{
    QQuickItem* part = Part(field);
    // A missing part and a part with no text both give an empty string.
    return part ? part->property("text").toString().toStdString() : std::string();
}

void ProfileSectionItem::SetText(const char* field, std::string_view text) const
{
    if (QQuickItem* part = Part(field))
        Platform::SetPlainText(*part, text);
}

} // namespace Quadrel::Core
