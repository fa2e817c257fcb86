#pragma once

#include "Engine/Buttons/ButtonBase.h"
#include "Engine/Buttons/ToggleButton.h"
#include "Runtime/Handle.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Engine {

/// A button of a world object (the rack's sort buttons): its node's 2D box collider catches the pointer and its
/// item (a `UiButton` widget or any item with `sprite` and `stateColor`) draws it. The icon, a child node, sinks by
/// `PressedOffset` world units while held.
class SpriteButton : public ButtonBase
{
public:
    /// `sprite` draws the button; `iconHolder`, if any, is the node that sinks.
    SpriteButton(QQuickItem& sprite, Platform::Node* iconHolder = nullptr);

    void AddOnClickListener(Runtime::Action action) { _onClick.AddForEventLifetime(std::move(action)); }
    Runtime::Event<>& OnClick() { return _onClick; }

    Platform::Vector2 PressedOffset{0, -0.05f};

protected:
    void Awake() override;
    void OnInteractChanged(bool interactable) override;
    void SetSprite(const Sprite& sprite) override;
    void SetColor(Platform::Color color) override;
    void OnPointerDownStarted() override;
    void OnPointerDownEnded() override;
    void OnClicked() override { _onClick.Raise(); }

private:
    QPointer<QQuickItem> _sprite;
    Handle<Platform::Node> _iconHolder;
    Platform::Vector2 _defaultLocalPos{};
    Runtime::Event<> _onClick;
};

/// A world-space button that flips between on and off with each click.
class SpriteToggleButton final : public ToggleButton<SpriteButton>
{
public:
    using ToggleButton::ToggleButton;
};

} // namespace Quadrel::Engine
