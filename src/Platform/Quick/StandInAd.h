#pragma once

#include "Platform/Scene/Component.h"
#include "Runtime/Task.h"
#include "Runtime/TimeSpan.h"

#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace Platform {

/// The full-screen advertisement that the desktop's stand-in ads SDK shows where a phone's SDK would show one
/// (Views/StandIn/StandInAd.qml): above every screen of the game, it counts its seconds down on the app's clock, then
/// offers its close button. It takes every press on the screen meanwhile. Closing it reports the ad watched and
/// takes the ad off the screen. The stand-in offer wall is shown the same way.
class StandInAd final : public Component
{
public:
    /// How long a rewarded ad and an interstitial run before they can be closed.
    static constexpr Runtime::TimeSpan RewardedLength = Runtime::TimeSpan::FromSeconds(5);
    static constexpr Runtime::TimeSpan InterstitialLength = Runtime::TimeSpan::FromSeconds(3);

    StandInAd(bool rewarded, std::function<void(bool watched)> closed);
    StandInAd(bool rewarded, Runtime::TimeSpan length, std::function<void(bool watched)> closed);

    /// Puts an ad on the screen; the task completes once it is there.
    static Task<std::shared_ptr<StandInAd>> Show(bool rewarded, std::function<void(bool watched)> closed);
    /// Puts the stand-in offer wall on the screen (Views/StandIn/StandInOfferWall.qml), where a phone's offer-wall SDK
    /// would show its offers: it lists none, and can be closed at once.
    static Task<std::shared_ptr<StandInAd>> ShowOfferWall(std::function<void(bool watched)> closed);

    int SecondsLeft() const;
    QQuickItem* CloseButton() const { return _close; }
    /// What the close button does: nothing before the countdown has run out.
    void Close();

protected:
    void Awake() override;
    void Update() override;
    std::optional<double> UpdateDueIn() const override;

private:
    bool _rewarded;
    std::function<void(bool)> _closed;
    Runtime::TimeSpan _endsAt;
    QPointer<QQuickItem> _close;
};

} // namespace Platform
