/*
 * Adapts FullScreenPanel to prestitial ads by supplying the event subscriptions and the show call.
 */
#pragma once

#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Tools/AdsDebug/FullScreenPanel.h"
#include "Tools/AdsDebug/SlotPanel.h"

namespace Corvane::Ads::DebugMenu {

/// The panel of one prestitial slot.
class ZuvaUIPrestitialManager final : public FullScreenPanel
{
public:
    explicit ZuvaUIPrestitialManager(QQuickItem* looks);

protected:
    void Subscribe(ZuvaManager& manager) override;
    // Passes the slot name alone; no surface name goes with it.
    void ShowAd(ZuvaManager& manager) override { manager.ShowPrestitialAd(_slotName); }
};

} // namespace Corvane::Ads::DebugMenu
