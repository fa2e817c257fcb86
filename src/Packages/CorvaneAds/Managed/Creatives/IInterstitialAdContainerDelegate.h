/*
 * Defines the events that a full-screen container passes to its controller, each with the
 * container concerned.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/Creatives/IAdContainer.h"

#include <memory>

namespace Corvane::Ads::Managed {

/// What a full-screen container tells the controller that opened it.
class IInterstitialAdContainerDelegate
{
public:
    virtual ~IInterstitialAdContainerDelegate() = default;
    virtual void OnAdContainerCreated(const std::shared_ptr<IAdContainer>& container) = 0;
    // InterstitialAdContainer has already removed its registry entry when it makes this call.
    virtual void OnAdContainerDestroyed(const std::shared_ptr<IAdContainer>& container) = 0;
    virtual void OnAdContainerVisible(const std::shared_ptr<IAdContainer>& container) = 0;
    virtual void OnAdContainerHidden(const std::shared_ptr<IAdContainer>& container) = 0;
    // Only a wish: InterstitialAdContainer does not close itself on it, so closing is left to the
    // receiver.
    virtual void OnUserRequestedClose(const std::shared_ptr<IAdContainer>& container) = 0;
};

} // namespace Corvane::Ads::Managed
