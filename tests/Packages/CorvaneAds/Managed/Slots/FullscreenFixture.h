/*
 * Gives full-screen slot tests an interstitial controller to drive and a record of what it told
 * its listener. MakeInterstitial builds the controller and subscribes to its events; each handler
 * appends one word to Said, which tests compare as an ordered list. PressBack closes the open
 * container through the companion and steps the loop so that the closing has taken effect when it
 * returns. Said belongs to the fixture, so all controllers made in one test write to the same
 * list.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/IncentivizedCreditQueue.h"
#include "Packages/CorvaneAds/Managed/PendingCreditStorage.h"
#include "Packages/CorvaneAds/Managed/SlotFixture.h"
#include "Packages/CorvaneAds/Managed/Slots/PrestitialController.h"
#include "Packages/CorvaneAds/Managed/Slots/RewardedController.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Support/TemporaryFolder.h"

namespace Corvane::Ads::Managed {
namespace FullscreenFixture {

using namespace Testing;

/// What a full-screen controller told its listener, in order.
struct Heard
{
    std::vector<std::string> Events;
    int Count(const std::string& name) const { return static_cast<int>(std::ranges::count(Events, name)); }
};

class FullscreenTest : public SlotTest
{
protected:
    std::shared_ptr<InterstitialController> MakeInterstitial(const std::string& slot = "inter")
    {
        auto parameters = ParametersFor<FullscreenAdControllerParameters>(slot, AdSlotType::Interstitial);
        auto controller = Runtime::New<InterstitialController>(std::move(parameters));
        // The handlers are attached before the controller is handed out, so an event raised
        // directly inside the first Show or Precache is recorded too.
        controller->AdLoaded.AddForEventLifetime(
            [this](InterstitialAd&, const AdEventArgs&) { Said.Events.push_back("loaded"); });
        controller->AdFailedToLoad.AddForEventLifetime(
            [this](InterstitialAd&) { Said.Events.push_back("failedToLoad"); });
        controller->AdDisplayed.AddForEventLifetime(
            [this](InterstitialAd&, const AdEventArgs&) { Said.Events.push_back("displayed"); });
        controller->AdFailedToDisplay.AddForEventLifetime(
            [this](InterstitialAd&, const AdEventArgs&) { Said.Events.push_back("failedToDisplay"); });
        controller->AdDismissed.AddForEventLifetime(
            [this](InterstitialAd&, const AdEventArgs&) { Said.Events.push_back("dismissed"); });
        return controller;
    }

    /// The player closes the open container with its back control.
    void PressBack()
    {
        const auto open = _companion.OpenContainers();
        // A failed ASSERT leaves this helper only, so the calling test still runs on to its own
        // expectations.
        ASSERT_EQ(open.size(), 1u);
        _companion.PressBack(open.front());
        Step(5);
    }

    Heard Said;
};

} // namespace FullscreenFixture

using namespace FullscreenFixture;

} // namespace Corvane::Ads::Managed
