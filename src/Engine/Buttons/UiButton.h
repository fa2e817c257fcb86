#pragma once

#include "Engine/Buttons/ButtonBase.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Engine {

/// A button drawn by a `UiButton` item of a view (assets/Widgets/UiButton.qml): the component writes the item's
/// `sprite`, `tint` and `iconShift`, and the item draws them. Its node catches the pointer over the item.
///
/// The icon sinks by `PressedOffset` while the button is held. The offset is applied at most once and taken back
/// exactly once: on release, or when the button is frozen or made non-interactable in the middle of a press.
class UiButton : public ButtonBase
{
public:
    /// The node that catches the pointer over `item`, a child of `view`, with a button on it.
    static UiButton& Attach(Platform::Node& view, QQuickItem& item);

    explicit UiButton(QQuickItem& item);

    void AddOnClickListener(Runtime::Action action);
    void RemoveAllListeners() { _onClick.Clear(); }
    void CloseInteraction() { SetInteractable(false); }
    void OpenInteraction() { SetInteractable(true); }
    void SetInteractable(bool interactable) override;
    /// Keeps the tint's colour and replaces its alpha.
    void SetAlpha(float alpha);
    void SetFreeze(bool freeze);

    QQuickItem* Item() const { return _item; }
    Platform::Color Tint() const { return _tint; }
    bool IsIconPressed() const { return _iconPressed; }

    /// Raised by a click; also bindable from the view's QML as the item's `clicked` signal.
    Runtime::Event<>& OnClick() { return _onClick; }
    Runtime::Event<>& OnInteractableActive() { return _onInteractableActive; }
    Runtime::Event<>& OnInteractableDisable() { return _onInteractableDisable; }

    /// Canvas units; y up, so the default sinks the icon.
    Platform::Vector2 PressedOffset{0, -6};
    Platform::Color DisabledTint{1, 1, 1, 1};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnInteractChanged(bool interactable) override;
    void SetSprite(const Sprite& sprite) override;
    void SetColor(Platform::Color color) override;
    void OnPointerDownStarted() override;
    void OnPointerDownEnded() override;
    void OnClicked() override;

private:
    void ReleaseIcon();
    void ShowIconShift(Platform::Vector2 shift);

    QPointer<QQuickItem> _item;
    Platform::Color _defaultTint{1, 1, 1, 1};
    Platform::Color _tint{1, 1, 1, 1};
    bool _iconPressed = false;
    /// Whether the next enabling shows the item: at the first, and after a disabling that hid it.
    bool _showOnEnable = true;
    Runtime::Event<> _onClick;
    Runtime::Event<> _onInteractableActive;
    Runtime::Event<> _onInteractableDisable;
};

} // namespace Quadrel::Engine
