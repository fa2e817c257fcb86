#pragma once

#include "Engine/Buttons/ButtonBase.h"
#include "Platform/Scene/Component.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

// Sprite sequences shown on an image item of a view (an item with a `source`). None of them animates without
// sprites, and none without time between them.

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
    double _stepTime = 0;
    Platform::RoutineHandle _animation;
};

/// Steps through its sprites on the frame tick, one every `Fps` seconds (the time per sprite, despite the name),
/// skipping sprites after a long frame.
class ImageSequenceAnimator final : public Platform::Component
{
public:
    explicit ImageSequenceAnimator(QQuickItem& image) : _image(&image) {}

    std::vector<Sprite> Sprites;
    double Fps = 1.0 / 60;
    std::size_t Index() const { return _index; }
    double CarriedTime() const { return _currentDeltaTime; }

protected:
    void Update() override;
    std::optional<double> UpdateDueIn() const override;

private:
    QPointer<QQuickItem> _image;
    double _currentDeltaTime = 0;
    std::size_t _index = 0;
};

/// Shows its sprites in turn, `DurationBetween` seconds apart, while enabled.
class SimpleImageIterator final : public Platform::Component
{
public:
    explicit SimpleImageIterator(QQuickItem& image) : _image(&image) {}

    std::vector<Sprite> Sprites;
    double DurationBetween = 0.1;
    bool IsIterating() const { return _loop.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override { StopRoutine(_loop); }

private:
    Platform::Routine Iterate();

    QPointer<QQuickItem> _image;
    Platform::RoutineHandle _loop;
};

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

/// The count on a menu button: hidden below 1.
class BadgeView final : public Platform::Component
{
public:
    /// `badge` is shown and hidden; `text`, a text item inside it, shows the count.
    BadgeView(QQuickItem& badge, QQuickItem* text) : _badge(&badge), _badgeText(text) {}

    void UpdateBadge(int count);
    void UpdateBadge(bool visible);

private:
    QPointer<QQuickItem> _badge;
    QPointer<QQuickItem> _badgeText;
};

} // namespace Quadrel::Engine
