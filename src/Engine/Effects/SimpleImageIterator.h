/*
 * Enabling starts a routine that reads the public settings as it goes, and disabling stops it
 * through the kept handle.
 */
#pragma once

#include "Engine/Buttons/ButtonBase.h"
#include "Platform/Scene/Component.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Quadrel::Engine {

/// Shows its sprites in turn, `DurationBetween` seconds apart, while enabled.
class SimpleImageIterator final : public Platform::Component
{
public:
    explicit SimpleImageIterator(QQuickItem& image) : _image(&image) {}

    // Fill it before enabling and keep its length while iterating, as emptiness is checked once.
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

} // namespace Quadrel::Engine
