#pragma once

#include "Core/Service/RateUs/IRateUsService.h"
#include "Core/Service/RateUs/IReviewService.h"
namespace Quadrel::Core {

/// For builds without a store review.
class DummyReviewService final : public IReviewService
{
public:
    void ShowReview() override {}
};

} // namespace Quadrel::Core
