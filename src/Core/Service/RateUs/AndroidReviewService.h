#pragma once

#include "Core/Service/RateUs/IRateUsService.h"
#include "Core/Service/RateUs/IReviewService.h"

#include <functional>
#include <memory>

namespace Platform {
class IStoreReview;
} // namespace Platform

namespace Quadrel::Core {

/// The store's in-app review through the platform's review SDK; without one, or on any error, the store page.
class AndroidReviewService final : public IReviewService
{
public:
    /// Without an opener the store page is the game's own in the store's app.
    explicit AndroidReviewService(std::shared_ptr<Platform::IStoreReview> review,
                                  std::function<void()> openStorePage = {});
    void ShowReview() override;

private:
    std::shared_ptr<Platform::IStoreReview> _review;
    std::function<void()> _openStorePage;
};

} // namespace Quadrel::Core
