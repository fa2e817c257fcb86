/*
 * Draws the button's state by writing properties of a Quick item, and moves an optional icon node
 * while the button is pressed.
 */
#include "Engine/Buttons/SpriteButton.h"

#include "Platform/Scene/BoxCollider2D.h"
#include "Platform/Scene/Node.h"

#include <QColor>

namespace Quadrel::Engine {

SpriteButton::SpriteButton(QQuickItem& sprite, Platform::Node* iconHolder) : _sprite(&sprite), _iconHolder(iconHolder)
{
    // The item's initial picture becomes the default look, which is what a release puts back.
    DefaultSprite = sprite.property("sprite").toString().toStdString();
}

void SpriteButton::Awake()
{
    ButtonBase::Awake();
    // The rest position is read once, here; a press at (2, 3) with the default offset puts the
    // icon at (2, 2.95).
    if (_iconHolder)
        _defaultLocalPos = _iconHolder->LocalPosition().XY();
}

void SpriteButton::OnInteractChanged(bool interactable)
{
    if (auto* collider = GetNode().Get<Platform::BoxCollider2D>())
        collider->SetEnabled(interactable);
}

void SpriteButton::SetSprite(const Sprite& sprite)
{
    // The guarded pointer turns null when the item is destroyed, so later state changes do
    // nothing.
    if (_sprite)
        _sprite->setProperty("sprite", QString::fromStdString(sprite));
}

void SpriteButton::SetColor(Platform::Color color)
{
    if (_sprite)
        _sprite->setProperty("stateColor", QColor::fromRgbF(color.R, color.G, color.B, color.A));
}

void SpriteButton::OnPointerDownStarted()
{
    // Absolute places, so that a press never drifts the icon however the gesture ends.
    if (_iconHolder)
        _iconHolder->SetLocalPosition({_defaultLocalPos + PressedOffset, 0});
}

void SpriteButton::OnPointerDownEnded()
{
    if (_iconHolder)
        _iconHolder->SetLocalPosition({_defaultLocalPos, 0});
}

} // namespace Quadrel::Engine
