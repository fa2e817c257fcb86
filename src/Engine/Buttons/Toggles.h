#pragma once

#include "Engine/Buttons/UiButton.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Quadrel::Engine {

/// A button that flips between on and off with each click, each state with its own looks. It starts on.
class UiToggleButton final : public UiButton
{
public:
    using UiButton::UiButton;
    static UiToggleButton& Attach(Platform::Node& view, QQuickItem& item);

    bool Value() const { return _on; }
    /// Shows the state without telling anybody.
    void SetValue(bool on);
    /// Flips the state and tells `OnToggle` before the new look shows.
    void Toggle();

    Sprite OffImage;
    Sprite OffImagePressed;
    Sprite OffImageDisabled;
    Runtime::Event<bool> OnToggle;

protected:
    void Awake() override;
    Sprite GetDisabledSprite() const override { return _on ? DisabledSprite : OffImageDisabled; }
    Sprite GetDefaultSprite() const override { return _on ? DefaultSprite : OffImage; }
    Sprite GetPressedSprite() const override { return _on ? PressedSprite : OffImagePressed; }
    void OnPointerDownStarted() override;
    void OnClicked() override { Toggle(); }

private:
    bool _on = true;
};

/// Turns a button's content between two rotations, the shorter way round.
class UiButtonContentRotator final : public Platform::Component
{
public:
    UiButtonContentRotator(Platform::Node& targetContent, double duration, float defaultRotation,
                           float targetRotation) :
        _targetContent(&targetContent), _duration(duration), _defaultRotation(defaultRotation),
        _targetRotation(targetRotation)
    {}

    void RotateContent(bool isDefault);

private:
    Handle<Platform::Node> _targetContent;
    double _duration;
    float _defaultRotation;
    float _targetRotation;
};

/// Tells its listeners in every frame in which the pointer is held down outside all of its rectangles: for closing
/// what is open when the player presses elsewhere.
class UIComplementButton final : public Platform::Component
{
public:
    explicit UIComplementButton(std::vector<QPointer<QQuickItem>> inclusiveObjects) :
        _inclusiveObjects(std::move(inclusiveObjects))
    {}

    Runtime::Event<> OnClick;

protected:
    void Update() override;

private:
    std::vector<QPointer<QQuickItem>> _inclusiveObjects;
};

} // namespace Quadrel::Engine
