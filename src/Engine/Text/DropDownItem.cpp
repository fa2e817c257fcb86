/*
 * Passes a row's state to its QML item through named properties, to the button on its node as
 * sprites, and to its siblings as stacking order. A destroyed item turns the property and stacking
 * calls into no-ops.
 */
#include "Engine/Text/DropDownItem.h"

#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace Quadrel::Engine {
// Rows

void DropDownItem::SetIndex(int index)
{
    _index = index;
    const Sprite& look = index % 2 == 0 ? EvenImage : OddImage;
    if (auto* button = GetNode().Get<UiButton>())
        button->ChangeSprites(look, look, look);
}

void DropDownItem::SetText(const std::string& text)
{
    if (_item)
        _item->setProperty("text", QString::fromStdString(text));
}

void DropDownItem::SetSelected(bool selected)
{
    if (_item)
        _item->setProperty("selected", selected);
}

void DropDownItem::HighLight(bool on)
{
    QQuickItem* item = _item;
    QQuickItem* parent = item ? item->parentItem() : nullptr;
    if (!parent)
        return;
    // Qt lists children in stacking order, last on top. The list holds at least this item, and
    // comparing first avoids stacking it against itself.
    const auto siblings = parent->childItems();
    if (on && siblings.back() != item)
        item->stackAfter(siblings.back());
    else if (!on && siblings.front() != item)
        item->stackBefore(siblings.front());
}

} // namespace Quadrel::Engine
