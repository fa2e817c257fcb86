#pragma once

#include "Engine/Buttons/ButtonBase.h"
#include "Platform/Scene/Component.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Quadrel::Engine {

/// A row of lights that take turns: the even ones, then the odd ones, a second each.
class LightDecorator final : public Platform::Component
{
public:
    static constexpr double SecondsPerFlip = 1;

    explicit LightDecorator(std::vector<QPointer<QQuickItem>> lights) : _lights(std::move(lights)) {}

protected:
    void OnEnable() override;

private:
    Platform::Routine Flip();
    void Light(bool evenOnes);

    std::vector<QPointer<QQuickItem>> _lights;
};

} // namespace Quadrel::Engine
