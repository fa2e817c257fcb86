#pragma once

#include "Core/Model/ThemeType.h"
#include "Core/View/Interface/IView.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Handle.h"

#include <QQuickItem>

#include <vector>

namespace Quadrel::Core {

class ThemeApplierBase;

/// The behaviour of every view, on the node of its loaded QML. It moves the view out of the drawn scene and back,
/// destroys it on `Dispose`, and applies holiday themes through its appliers. A plain `BaseView` shows and hides by
/// switching its node on and off.
///
/// Values that the view's QML sets are read from the root item's properties when the view wakes.
class BaseView : public Platform::Component, public virtual IView
{
public:
    Task<> Show() override;
    Task<> Hide() override;
    /// Out: under the not-rendered parent, still active. Back: under the old parent at the old sibling place.
    void ChangeRenderMode(bool isRendering) override;
    /// Presses `closeButton` of the QML where a press at its middle would reach it now.
    bool PressCloseButton() override;
    /// Destroys the view's node at the end of the frame.
    void Dispose() override;
    /// Where the view waits while it is not rendered; the scene's not-rendered node when none is given.
    void SetNotRenderedParent(Platform::Node* parent) { _notRenderedParent = parent; }
    bool IsRendering() const { return _isRendering; }

    void ApplyTheme(ThemeType theme);
    std::vector<Handle<ThemeApplierBase>> ThemeAppliers;

    /// Whether the view takes every press on the screen (its QML sets `takesAllInput`), so that nothing under it is
    /// pressed. A view that lets presses through to the screen behind switches that off.
    bool TakesAllInput() const;
    void SetTakesAllInput(bool on);

    /// The view's QML root item, or null when it has none.
    QQuickItem* Root() const;

protected:
    void Awake() override;

    /// An item that the view's QML assigned to `field`; throws `ViewLoadException` when it did not.
    QQuickItem& Field(const char* field) const;
    /// The same, or null.
    QQuickItem* OptionalField(const char* field) const;
    /// A value of the root item, or `fallback` when the QML sets none.
    bool BoolProperty(const char* name, bool fallback) const;

private:
    bool _isRendering = true;
    Handle<Platform::Node> _originalParent;
    Handle<Platform::Node> _notRenderedParent;
    Handle<Platform::Node> _inputCatcher;
    std::size_t _lastOriginalParentIndex = 0;
};

} // namespace Quadrel::Core
