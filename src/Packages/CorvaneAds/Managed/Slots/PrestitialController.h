#pragma once

#include "Packages/CorvaneAds/Managed/Slots/InterstitialController.h"
#include "Packages/CorvaneAds/Model/PrestitialAd.h"

#include <map>

namespace Corvane::Ads::Managed {

/// An ad shown once before the game starts, that must not come back too often: after a showing, no new load starts
/// for the same slot name until its load interval has passed, across all prestitial controllers of the run.
class PrestitialController final : public InterstitialController, public PrestitialAd
{
public:
    static constexpr const char* LOG_TAG = "PrestitialController";
    static constexpr const char* SHOULD_RETRY_PRESTITIAL_LOAD = "prestitialLoadRetry";
    static constexpr const char* PRESTITIAL_LOAD_INTERVAL = "prestitialLoadInterval";

    explicit PrestitialController(std::shared_ptr<const FullscreenAdControllerParameters> parameters);

    bool Available() const override { return InterstitialController::Available(); }
    const OptionalText& SlotName() const override { return InterstitialController::SlotName(); }
    void Precache() override;
    /// Shows a ready ad; with none loading or loaded, the showing is skipped.
    void Show() override;
    using InterstitialController::Show;

    bool GetShouldRetryLoad() const override { return GetConfig<bool>(SHOULD_RETRY_PRESTITIAL_LOAD, false); }
    std::int64_t GetDefaultPrestitialLoadInterval() const
    {
        return GetConfig<std::int64_t>(PRESTITIAL_LOAD_INTERVAL, 0);
    }
    const std::string& GetSurfaceName() const { return Surface(); }

    /// Before which moment no new load may start, by slot name.
    static std::map<std::string, Runtime::DateTime>& NextAllowedLoad();

protected:
    void Dispose(bool disposing) override { InterstitialController::Dispose(disposing); }
    bool ShouldShowAd() override { return true; }
    AdValidation ValidateAdModel(LineItem* lineItem) const override;

    void NotifyLoadedAdEvent() override;
    void NotifyFailedToLoadAdEvent() override;
    void NotifyDisplayedAdEvent() override;
    void NotifyFailedToDisplayAdEvent() override;
    void NotifyDismissedAdEvent() override;
    void NotifySkippedAdEvent() override;
    void NotifyClickedAdEvent() override;

private:
    std::string SlotKey() const;
    void Raise(Event<PrestitialAd&>& event);
};

} // namespace Corvane::Ads::Managed
