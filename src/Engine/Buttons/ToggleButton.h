#pragma once

#include "Engine/Buttons/ButtonBase.h"

namespace Quadrel::Engine {

/// Makes a button of either kind flip between on and off with each click, each state with its own looks. It starts
/// on; the looks of the on state are the button's own.
template <std::derived_from<ButtonBase> TButton> class ToggleButton : public TButton
{
public:
    using TButton::TButton;

    bool Value() const { return _on; }
    /// Shows the state without telling anybody.
    void SetValue(bool on)
    {
        _on = on;
        this->SetSprite(this->GetDefaultSprite());
    }
    /// Flips the state and tells `OnToggle` before the new look shows.
    void Toggle()
    {
        _on = !_on;
        OnToggle.Raise(_on);
        this->SetSprite(this->GetDefaultSprite());
    }

    Sprite OffImage;
    Sprite OffImagePressed;
    Sprite OffImageDisabled;
    Runtime::Event<bool> OnToggle;

protected:
    void Awake() override
    {
        TButton::Awake();
        if (OffImageDisabled.empty())
            OffImageDisabled = OffImage;
    }
    Sprite GetDisabledSprite() const override { return _on ? this->DisabledSprite : OffImageDisabled; }
    Sprite GetDefaultSprite() const override { return _on ? this->DefaultSprite : OffImage; }
    Sprite GetPressedSprite() const override { return _on ? this->PressedSprite : OffImagePressed; }
    void OnPointerDownStarted() override
    {
        TButton::OnPointerDownStarted();
        this->SetSprite(GetPressedSprite());
    }
    void OnClicked() override { Toggle(); }

private:
    bool _on = true;
};

} // namespace Quadrel::Engine
