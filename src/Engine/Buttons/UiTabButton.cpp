/*
 * SetSelected stores the selection and passes it through Select or Deselect to ApplyState, which
 * sets clickability, sprites, geometry, stacking order and label colour together. Select and
 * Deselect called directly change the look but not the stored selection, which ForceUiStateSync
 * later applies again.
 */
#include "Engine/Buttons/UiTabButton.h"

#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Engine {

UiTabButton& UiTabButton::Attach(Platform::Node& view, QQuickItem& item)
{
    return Platform::AddTouchTarget(view, item).Add<UiTabButton>(item);
}

void UiTabButton::SetSelected(bool selected)
{
    // A disabled tab keeps its stored selection and look; the request only makes sure that it
    // stays unclickable.
    if (_isDisabled) {
        UiButton::SetInteractable(false);
        return;
    }
    if (selected == _isSelected)
        return;
    _isSelected = selected;
    selected ? Select() : Deselect();
}

void UiTabButton::SetInteractable(bool interactable, bool isDisabled)
{
    UiButton::SetInteractable(interactable);
    _isDisabled = isDisabled;
}

void UiTabButton::Select()
{
    ApplyState(true);
}

void UiTabButton::Deselect()
{
    ApplyState(false);
}

void UiTabButton::ForceUiStateSync()
{
    if (IsInteractable())
        ApplyState(_isSelected);
}

void UiTabButton::ApplyState(bool active)
{
    // A selected tab is not clickable: a second click would open what is already open.
    UiButton::SetInteractable(!active);
    SetSprite(active ? ActiveSprite : InactiveSprite);
    SetSprites(InactiveSprite, ActiveSprite);
    QQuickItem* item = Item();
    if (!item)
        return;
    // A full box already includes the height, so DynamicHeight counts only without DynamicRect.
    if (DynamicRect) {
        const Box& box = active ? ActiveRect : InactiveRect;
        item->setPosition({box.X, box.Y});
        item->setSize({box.Width, box.Height});
    } else if (DynamicHeight) {
        item->setHeight(active ? ActiveHeight : InactiveHeight);
    }
    if (SetAsLastSiblingWhenActive)
        if (QQuickItem* parent = item->parentItem(); parent && !parent->childItems().isEmpty()) {
            // Later siblings are drawn on top at equal z, so the active tab goes last and an
            // inactive one first. A tab already at its end is left alone, as it cannot be stacked
            // against itself.
            const auto siblings = parent->childItems();
            if (active && siblings.back() != item)
                item->stackAfter(siblings.back());
            else if (!active && siblings.front() != item)
                item->stackBefore(siblings.front());
        }
    if (DynamicTextColor)
        item->setProperty("textColor", active ? ActiveStateTextColor : InactiveStateTextColor);
}

} // namespace Quadrel::Engine
