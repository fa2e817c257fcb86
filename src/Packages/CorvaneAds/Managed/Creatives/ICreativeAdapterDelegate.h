/*
 * Defines the calls that go from a creative adapter back to the controller hosting it. Where a
 * call passes the adapter, the controller can tell which of its adapters is speaking; the others
 * carry no sender. CreativeAdapterBase holds the delegate weakly, so the controller must be kept
 * alive by someone else.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/Creatives/ICreativeAdapter.h"

#include <memory>
#include <string>

namespace Corvane::Ads::Managed {

class ICreativeAdapter;

/// What an adapter tells its controller. An adapter that was destroyed tells nothing more.
class ICreativeAdapterDelegate
{
public:
    virtual ~ICreativeAdapterDelegate() = default;
    virtual void OnLoadedAd(const std::shared_ptr<ICreativeAdapter>& adapter) = 0;
    virtual void OnFailedToLoadAd(const std::shared_ptr<ICreativeAdapter>& adapter, const std::string& message) = 0;
    virtual void OnDisplayedAd(const std::shared_ptr<ICreativeAdapter>& adapter) = 0;
    // May follow OnDisplayedAd for the same adapter: the consent adapter reports the display
    // before it learns of an error.
    virtual void OnFailedToDisplayAd(const std::shared_ptr<ICreativeAdapter>& adapter) = 0;
    virtual void OnClickedAd(const std::shared_ptr<ICreativeAdapter>& adapter) = 0;
    virtual void OnAdResized() = 0;
    virtual void OnReceivedIlrd() = 0;
    // The one call here that asks the controller something instead of telling it.
    virtual bool IsCloseAllowed() const = 0;
    virtual void SetCloseAllowed() = 0;
    virtual void RestartCloseDelay() = 0;
    virtual void PauseCloseDelayTimer() = 0;
    virtual void ResumeCloseDelayTimer() = 0;
    virtual void OnAdCollapsed() = 0;
    virtual void OnIncentivizedAdCredit() = 0;
    virtual void OnClosedAd(const std::shared_ptr<ICreativeAdapter>& adapter) = 0;
    virtual void OnCreativeAdapterRequestClose(const std::shared_ptr<ICreativeAdapter>& adapter) = 0;
};

} // namespace Corvane::Ads::Managed
