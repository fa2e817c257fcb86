#pragma once

#include "Engine/Buttons/UiButton.h"

#include <QColor>

namespace Quadrel::Engine {

/// A tab of a tab group: while selected it shows its active look, cannot be clicked, and may change its place, size
/// and label colour. Geometry is the item's, in canvas units within its parent, y down as Qt lays it out.
class UiTabButton : public UiButton
{
public:
    struct Box
    {
        double X = 0;
        double Y = 0;
        double Width = 0;
        double Height = 0;
    };

    using UiButton::UiButton;
    static UiTabButton& Attach(Platform::Node& view, QQuickItem& item);

    void SetSelected(bool selected);
    void SetInteractable(bool interactable, bool isDisabled);
    using UiButton::SetInteractable;
    void Select();
    void Deselect();
    /// Applies the look of the stored state again, while the tab can be used.
    void ForceUiStateSync();
    bool IsSelected() const { return _isSelected; }

    Sprite InactiveSprite;
    Sprite ActiveSprite;
    bool SetAsLastSiblingWhenActive = true;
    bool DynamicRect = false;
    Box ActiveRect;
    Box InactiveRect;
    bool DynamicHeight = false;
    double ActiveHeight = 0;
    double InactiveHeight = 0;
    bool DynamicTextColor = false;
    QColor ActiveStateTextColor;
    QColor InactiveStateTextColor;

private:
    void ApplyState(bool active);

    bool _isSelected = false;
    bool _isDisabled = false;
};

} // namespace Quadrel::Engine
