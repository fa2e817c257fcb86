#pragma once

#include "Engine/Buttons/ButtonBase.h"
#include "Platform/Scene/Component.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Quadrel::Engine {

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

} // namespace Quadrel::Engine
