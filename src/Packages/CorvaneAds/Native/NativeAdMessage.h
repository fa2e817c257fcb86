#pragma once

#include "Packages/CorvaneAds/Model/AdRecords.h"

#include <optional>
#include <string>

namespace Corvane::Ads {

/// The JSON form of an ad callback: the hash of the SDK object it concerns and whatever that callback reports.
/// Nested details that carry nothing read as absent.
struct NativeAdMessage
{
    OptionalText objectHashCode;
    OptionalText impressionId;
    OptionalText surfaceName;
    OptionalText adCreativeType;
    std::optional<LoadedAdDetails> loadedAdDetails;
    OptionalText stage;
    bool isRewardedAd = false;
    std::optional<AdLifeCycleCallbackDetails> adLifeCycleCallbackDetails;

    /// None for a missing text, and for one that is no such object (logged).
    static std::optional<NativeAdMessage> CreateFromJson(const OptionalText& json);
    std::string ToString() const;
};

} // namespace Corvane::Ads
