#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/IPointerClickHandler.h"
#include "Platform/Scene/IPointerDownHandler.h"
#include "Platform/Scene/IPointerEnterHandler.h"
#include "Platform/Scene/IPointerExitHandler.h"
#include "Platform/Scene/IPointerUpHandler.h"
#include "Platform/Scene/PointerEvent.h"
#include "Runtime/Event.h"

#include <string>

namespace Quadrel::Engine {

/// A picture of a control's state: the address of an image in the assets ("Art/Buttons/Green.svg"), or empty for none.
using Sprite = std::string;

/// Turns the pointer into the looks of a pressable control (rest, hover, pressed, disabled) and into clicks. The
/// subclasses decide what the looks are drawn on and what a click does.
///
/// A non-interactable button ignores the pointer altogether. A frozen one shows its disabled look and no press or
/// hover, but still delivers clicks. Every delivered click also raises the shared `OnButtonClicked`, which the game's
/// sound plays a click for.
class ButtonBase : public Platform::Component,
                   public Platform::IPointerDownHandler,
                   public Platform::IPointerUpHandler,
                   public Platform::IPointerEnterHandler,
                   public Platform::IPointerExitHandler,
                   public Platform::IPointerClickHandler
{
public:
    static Runtime::Event<>& OnButtonClicked();

    void OnPointerDown(const Platform::PointerEvent& event) override;
    void OnPointerUp(const Platform::PointerEvent& event) override;
    void OnPointerEnter(const Platform::PointerEvent& event) override;
    void OnPointerExit(const Platform::PointerEvent& event) override;
    void OnPointerClick(const Platform::PointerEvent& event) override;

    virtual void SetInteractable(bool interactable);
    bool IsInteractable() const { return _interactable; }
    void SetFreeze(bool freeze);
    bool IsFrozen() const { return _freeze; }
    /// Shows or hides the button's node.
    void SetActive(bool active);

    void SetSprites(Sprite defaultSprite, Sprite pressedSprite);
    void SetDefaultSprite(Sprite sprite) { DefaultSprite = std::move(sprite); }
    void SetPressedSprite(Sprite sprite) { PressedSprite = std::move(sprite); }
    /// Shows the new default look at once.
    void ChangeSprites(Sprite defaultSprite, Sprite pressedSprite, Sprite disabledSprite);

    /// Change only the stored alpha; the colour shows at the next change of look.
    void SetDefaultColorAlpha(float alpha) { DefaultColor.A = alpha; }
    void SetHoveredColorAlpha(float alpha) { HoveredColor.A = alpha; }
    void SetDefaultColor() { SetColor(DefaultColor); }
    void SetHoverColor() { SetColor(HoveredColor); }
    void OnHoverStarted() { SetHoverColor(); }
    void OnHoverEnded() { SetDefaultColor(); }

    Platform::Color DefaultColor{1, 1, 1, 1};
    Platform::Color HoveredColor{0.75f, 0.75f, 0.75f, 1};
    Sprite DefaultSprite;
    Sprite PressedSprite;
    Sprite DisabledSprite;

protected:
    void Awake() override;
    void OnEnable() override;

    virtual Sprite GetDisabledSprite() const { return DisabledSprite; }
    virtual Sprite GetDefaultSprite() const { return DefaultSprite; }
    virtual Sprite GetPressedSprite() const { return PressedSprite; }

    virtual void OnInteractChanged(bool interactable) = 0;
    virtual void SetSprite(const Sprite& sprite) = 0;
    virtual void SetColor(Platform::Color color) = 0;
    virtual void OnPointerDownStarted() = 0;
    virtual void OnPointerDownEnded() = 0;
    virtual void OnClicked() = 0;

    bool Inside() const { return _inside; }

private:
    bool _interactable = true;
    bool _inside = false;
    bool _freeze = false;
};

} // namespace Quadrel::Engine
