#pragma once

#include "Platform/Scene/Component.h"

#include <QPointer>
#include <QQuickItem>

#include <array>

namespace Quadrel::Core {

/// The stars that circle over the rating prompt. The five stars' places as laid out, with their sizes and
/// opacities, are the carousel's slots; every `duration` each star moves on to the next slot, and the star in the
/// front slot is drawn over the others. It runs while its popup is there.
class RateUsStarsAnimation final : public Platform::Component
{
public:
    static constexpr int StarCount = 5;
    static constexpr TimeSpan DefaultDuration = TimeSpan::FromSeconds(0.5);

    struct Slot
    {
        QPointF Position;
        double Scale = 1;
        double Opacity = 1;
    };

    /// `stars` holds the five star pictures.
    explicit RateUsStarsAnimation(const std::array<QQuickItem*, StarCount>& stars, TimeSpan duration = DefaultDuration);

    const std::array<Slot, StarCount>& Slots() const { return _slots; }
    /// The drawing order of a star in slot `slot`: the front on top, the back ones below.
    static int OrderOf(int slot);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Routine Turn();

    std::array<QPointer<QQuickItem>, StarCount> _stars;
    std::array<Slot, StarCount> _slots{};
    TimeSpan _duration;
};

} // namespace Quadrel::Core
