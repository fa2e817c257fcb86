#pragma once

#include "Runtime/Object.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// The store's in-app review: a review flow is requested, then launched with what the request gave. Both answer on
/// the main thread; an error is named by the store.
class IStoreReview : public virtual Object
{
public:
    /// What the store hands over for one launch.
    struct ReviewInfo
    {
        std::string Handle;
    };

    using RequestCallback = std::function<void(std::optional<std::string> error, std::optional<ReviewInfo> info)>;
    using LaunchCallback = std::function<void(std::optional<std::string> error)>;

    virtual void RequestReviewFlow(RequestCallback callback) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback callback) = 0;
};

} // namespace Platform
