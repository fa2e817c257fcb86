#pragma once

#include "Core/View/Interface/Campaign/ISpecialOfferButtonListener.h"
#include "Core/View/Interface/Campaign/ISpecialOfferProxyButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/RoutineHandle.h"
#include "Runtime/Handle.h"

#include <QPointer>

#include <optional>

class QQuickItem;

namespace Platform {
class Component;
}

namespace Quadrel::Core {

/// The main screen's offer button (a part of MainView.qml, `specialOfferButton`, with `offer` naming the icon
/// shown, `claimable`, `nameText` and `durationText`). The daily bonus shows "collect" and its claimable look once
/// nothing is left to wait; a campaign counts down its hours in full, then hides its time.
class SpecialOfferProxyButton final : public ISpecialOfferProxyButton
{
public:
    SpecialOfferProxyButton(Platform::Component& owner, QQuickItem& item);

    void SetListener(Handle<ISpecialOfferButtonListener> listener) override { _listener = std::move(listener); }
    void SetCurrentOffer(const OfferData& offer) override;
    void SetShown(bool shown) override;
    /// While its screen is not drawn the countdown goes on counting without writing its time; once the screen is
    /// drawn again the time shows at once.
    void SetDrawn(bool drawn);

    OfferType CurrentOffer() const { return _currentOffer; }
    const OfferData& CurrentOfferData() const { return _currentOfferData; }
    std::string Caption() const;
    /// Empty while the time is hidden.
    std::string Duration() const;
    bool IsClaimable() const;
    bool IsShown() const;
    void Press();

private:
    void SetCampaignStatus(bool isActive, TimeSpan left);
    static Platform::Routine Countdown(SpecialOfferProxyButton* self, TimeSpan left);
    void StopCountdown();
    /// Shows the time left on the button, through its countdown text, found once for the count.
    void ShowTime(std::int64_t seconds);

    Platform::Component* _owner;
    QPointer<QQuickItem> _item;
    Handle<ISpecialOfferButtonListener> _listener;
    OfferType _currentOffer = OfferType::None;
    OfferData _currentOfferData;
    Platform::RoutineHandle _countdown;
    /// The time's text while it counts down; made again for each count, since the button writes other texts there.
    std::optional<Platform::CountdownText> _time;
    /// The seconds left as the countdown last counted them.
    std::int64_t _remaining = 0;
    bool _drawn = true;
};

} // namespace Quadrel::Core
