/*
 * Maps pointer events and state changes to colours and sprites, which subclasses draw through
 * SetColor and SetSprite. The interactable and frozen flags gate the enter, exit, down and up
 * handlers, while a click checks the interactable flag alone.
 */
#include "Engine/Buttons/ButtonBase.h"

#include "Engine/Buttons/ButtonClicks.h"

#include "Platform/Scene/Node.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Engine {

Runtime::Event<>& ButtonBase::OnButtonClicked()
{
    return ButtonClicks();
}

void ButtonBase::Awake()
{
    // The fallback is taken once, so a default sprite set later doesn't change the disabled one.
    if (DisabledSprite.empty())
        DisabledSprite = DefaultSprite;
}

void ButtonBase::OnEnable()
{
    SetColor(DefaultColor);
}

void ButtonBase::OnPointerEnter(const Platform::PointerEvent&)
{
    if (!_interactable || _freeze)
        return;
    _inside = true;
    SetColor(HoveredColor);
}

void ButtonBase::OnPointerExit(const Platform::PointerEvent&)
{
    if (!_interactable || _freeze)
        return;
    _inside = false;
    SetColor(DefaultColor);
}

void ButtonBase::OnPointerDown(const Platform::PointerEvent&)
{
    if (!_interactable || _freeze)
        return;
    SetColor(DefaultColor);
    SetSprite(PressedSprite);
    OnPointerDownStarted();
}

void ButtonBase::OnPointerUp(const Platform::PointerEvent&)
{
    if (!_interactable || _freeze)
        return;
    // A release outside the button keeps the default colour that the press has set.
    if (_inside)
        SetColor(HoveredColor);
    SetSprite(GetDefaultSprite());
    OnPointerDownEnded();
}

void ButtonBase::OnPointerClick(const Platform::PointerEvent&)
{
    if (!_interactable)
        return;
    // The click may close the view that holds this button; the shared event is raised all the same.
    const auto self = Self(this);
    OnClicked();
    OnButtonClicked().Raise();
}

void ButtonBase::SetInteractable(bool interactable)
{
    SetColor(DefaultColor);
    // Stored before the hook runs, so a subclass that asks IsInteractable there sees the new
    // state.
    _interactable = interactable;
    OnInteractChanged(interactable);
    // The getters are virtual, which lets a toggle supply the sprite of its current state.
    SetSprite(interactable ? GetDefaultSprite() : GetDisabledSprite());
}

void ButtonBase::SetFreeze(bool freeze)
{
    SetColor(DefaultColor);
    _freeze = freeze;
    SetSprite(freeze ? GetDisabledSprite() : GetDefaultSprite());
}

void ButtonBase::SetActive(bool active)
{
    GetNode().SetActive(active);
}

// Only stores the sprites; the new look shows at the next change of state.
void ButtonBase::SetSprites(Sprite defaultSprite, Sprite pressedSprite)
{
    DefaultSprite = std::move(defaultSprite);
    PressedSprite = std::move(pressedSprite);
}

void ButtonBase::ChangeSprites(Sprite defaultSprite, Sprite pressedSprite, Sprite disabledSprite)
{
    // Shown before the moves below, which would leave this string with unspecified contents.
    SetSprite(defaultSprite);
    DefaultSprite = std::move(defaultSprite);
    PressedSprite = std::move(pressedSprite);
    DisabledSprite = std::move(disabledSprite);
}

} // namespace Quadrel::Engine
