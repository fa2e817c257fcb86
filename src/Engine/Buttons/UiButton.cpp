#include "Engine/Buttons/UiButton.h"

#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QColor>
#include <QPointF>

#include <utility>

namespace Quadrel::Engine {
namespace {

QColor ToQColor(Platform::Color color)
{
    return QColor::fromRgbF(color.R, color.G, color.B, color.A);
}

Platform::Color FromQColor(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

} // namespace

UiButton& UiButton::Attach(Platform::Node& view, QQuickItem& item)
{
    return Platform::AddTouchTarget(view, item).Add<UiButton>(item);
}

UiButton::UiButton(QQuickItem& item) : _item(&item)
{
    DefaultSprite = item.property("sprite").toString().toStdString();
    PressedSprite = item.property("pressedSprite").toString().toStdString();
    DisabledSprite = item.property("disabledSprite").toString().toStdString();
}

void UiButton::Awake()
{
    ButtonBase::Awake();
    if (_item) {
        const QVariant tint = _item->property("tint");
        if (tint.isValid())
            _defaultTint = _tint = FromQColor(tint.value<QColor>());
    }
}

void UiButton::OnEnable()
{
    ButtonBase::OnEnable();
    // Attached, the button shows; later it comes back only where it went away with its node, so that a button that the
    // screen hid stays hidden when the screen is shown again.
    if (_item && std::exchange(_showOnEnable, false))
        _item->setVisible(true);
}

void UiButton::OnDisable()
{
    // A press that the pointer never releases, because the button went away, must not leave the icon sunk.
    ReleaseIcon();
    // Switched off itself, or shown when its view goes: hidden now and shown again with its node. One that the screen
    // had hidden, or whose view has hidden already, is left as it is.
    _showOnEnable = _item && (!GetNode().ActiveSelf() || _item->isVisible());
    if (_showOnEnable)
        _item->setVisible(false);
}

void UiButton::AddOnClickListener(Runtime::Action action)
{
    _onClick.AddForEventLifetime(std::move(action));
}

void UiButton::SetInteractable(bool interactable)
{
    if (!interactable)
        ReleaseIcon();
    ButtonBase::SetInteractable(interactable);
}

void UiButton::SetFreeze(bool freeze)
{
    if (freeze)
        ReleaseIcon();
    ButtonBase::SetFreeze(freeze);
}

void UiButton::SetAlpha(float alpha)
{
    _tint.A = alpha;
    if (_item)
        _item->setProperty("tint", ToQColor(_tint));
}

void UiButton::OnInteractChanged(bool interactable)
{
    if (auto* touch = GetNode().Get<Platform::ItemTouchArea>())
        touch->SetEnabled(interactable);
    _tint = interactable ? _defaultTint : DisabledTint;
    if (_item)
        _item->setProperty("tint", ToQColor(_tint));
    (interactable ? _onInteractableActive : _onInteractableDisable).Raise();
}

void UiButton::SetSprite(const Sprite& sprite)
{
    if (_item)
        _item->setProperty("sprite", QString::fromStdString(sprite));
}

void UiButton::SetColor(Platform::Color color)
{
    // The state colour multiplies the image's own tint, as a tinted image would.
    if (_item)
        _item->setProperty("stateColor", ToQColor(color));
}

void UiButton::OnPointerDownStarted()
{
    if (_iconPressed)
        return;
    _iconPressed = true;
    ShowIconShift(PressedOffset);
}

void UiButton::OnPointerDownEnded()
{
    ReleaseIcon();
}

void UiButton::ReleaseIcon()
{
    if (!_iconPressed)
        return;
    _iconPressed = false;
    ShowIconShift({});
}

void UiButton::ShowIconShift(Platform::Vector2 shift)
{
    if (_item)
        _item->setProperty("iconShift", QPointF(shift.X, shift.Y));
}

void UiButton::OnClicked()
{
    _onClick.Raise();
    if (_item && _item->metaObject()->indexOfSignal("clicked()") >= 0)
        QMetaObject::invokeMethod(_item, "clicked");
}

} // namespace Quadrel::Engine
