/*
 * Enabling starts the loop and disabling stops it, while Init stores the sprites and restarts only
 * a loop that is running. After an enable without sprites, call Init and then StartAnimating.
 */
#pragma once

#include "Engine/Buttons/ButtonBase.h"
#include "Platform/Scene/Component.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Quadrel::Engine {

/// Shows its sprites in a loop, one every `stepTime` seconds of game time, while enabled.
class AnimatedImage final : public Platform::Component
{
public:
    explicit AnimatedImage(QQuickItem& image) : _image(&image) {}

    void Init(std::vector<Sprite> sprites, double stepTime);
    void StartAnimating();
    void Stop();
    QQuickItem* Image() const { return _image; }
    bool IsAnimating() const { return _animation.IsRunning(); }

protected:
    void OnEnable() override { StartAnimating(); }
    void OnDisable() override { Stop(); }

private:
    Platform::Routine Animate();

    QPointer<QQuickItem> _image;
    std::vector<Sprite> _sprites;
    bool _areSpritesSet = false;
    // At zero or below, the loop ends before showing anything.
    double _stepTime = 0;
    Platform::RoutineHandle _animation;
};

} // namespace Quadrel::Engine
