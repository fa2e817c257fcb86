#pragma once

#include "Packages/CorvaneAds/Model/AdRecords.h"

#include <optional>
#include <string>

// The arguments of the events that ad objects raise to the game. The game only reads them.

namespace Corvane::Ads {

/// An absent or empty text, stored as absent.
inline OptionalText Normalised(const OptionalText& text)
{
    return text && !text->empty() ? text : std::nullopt;
}

class AdEventArgs
{
public:
    AdEventArgs() = default;
    explicit AdEventArgs(std::optional<Ads::LoadedAdDetails> details) : LoadedAdDetails(std::move(details)) {}
    AdEventArgs(const OptionalText& surfaceName, const OptionalText& stage) :
        SurfaceName(Normalised(surfaceName)), Stage(Normalised(stage))
    {}
    virtual ~AdEventArgs() = default;

    /// The game screen the ad was shown on, as the game passed it to the show call.
    OptionalText SurfaceName;
    /// The SDK's step at which its memory threshold stopped a load or show; set only by those events.
    OptionalText Stage;
    std::optional<Ads::LoadedAdDetails> LoadedAdDetails;
};

class RewardedAdEventArgs : public AdEventArgs
{
public:
    RewardedAdEventArgs(const OptionalText& surfaceName, const OptionalText& stage) : AdEventArgs(surfaceName, stage) {}
    RewardedAdEventArgs(const OptionalText& surfaceName, bool didReceiveCredit, OptionalText impressionId) :
        _didReceiveCredit(didReceiveCredit), _impressionId(std::move(impressionId))
    {
        SurfaceName = Normalised(surfaceName);
    }
    RewardedAdEventArgs(const OptionalText& surfaceName, OptionalText impressionId,
                        std::optional<bool> didReceiveCredit, std::optional<Ads::LoadedAdDetails> details,
                        const OptionalText& stage, std::optional<Ads::AdLifeCycleCallbackDetails> lifeCycleDetails) :
        AdEventArgs(surfaceName, stage), _didReceiveCredit(didReceiveCredit.value_or(false)),
        _impressionId(std::move(impressionId)), _lifeCycleDetails(std::move(lifeCycleDetails))
    {
        LoadedAdDetails = std::move(details);
    }

    bool DidReceiveCredit() const { return _didReceiveCredit; }
    const OptionalText& ImpressionId() const { return _impressionId; }
    const std::optional<Ads::AdLifeCycleCallbackDetails>& AdLifeCycleCallbackDetails() const
    {
        return _lifeCycleDetails;
    }

private:
    bool _didReceiveCredit = false;
    OptionalText _impressionId;
    std::optional<Ads::AdLifeCycleCallbackDetails> _lifeCycleDetails;
};

/// Arguments of a dynamic ad placement's events. Unlike the other arguments, the surface name is kept as given
/// (an empty text stays empty) except where a stage is passed.
class DAPEventArgs : public AdEventArgs
{
public:
    explicit DAPEventArgs(OptionalText surfaceName) { SurfaceName = std::move(surfaceName); }
    DAPEventArgs(const OptionalText& surfaceName, const OptionalText& stage) : AdEventArgs(surfaceName, stage) {}
    DAPEventArgs(OptionalText surfaceName, bool didReceiveCredit) : _didReceiveCredit(didReceiveCredit)
    {
        SurfaceName = std::move(surfaceName);
    }
    DAPEventArgs(OptionalText surfaceName, std::optional<Ads::LoadedAdDetails> details, bool isRewardedAd) :
        _isRewardedAd(isRewardedAd)
    {
        SurfaceName = std::move(surfaceName);
        LoadedAdDetails = std::move(details);
    }

    bool DidReceiveCredit() const { return _didReceiveCredit; }
    bool IsRewardedAd() const { return _isRewardedAd; }

private:
    bool _didReceiveCredit = false;
    bool _isRewardedAd = false;
};

} // namespace Corvane::Ads
