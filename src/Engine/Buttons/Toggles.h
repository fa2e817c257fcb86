#pragma once

#include "Engine/Buttons/ToggleButton.h"
#include "Engine/Buttons/UiButton.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Quadrel::Engine {

/// A button of a view that flips between on and off with each click.
class UiToggleButton final : public ToggleButton<UiButton>
{
public:
    using ToggleButton::ToggleButton;
    static UiToggleButton& Attach(Platform::Node& view, QQuickItem& item);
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
