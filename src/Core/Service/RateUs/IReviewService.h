#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// Opens the store's review of the game; every failure falls back to the store page.
class IReviewService : public virtual Object
{
public:
    virtual void ShowReview() = 0;
};

} // namespace Quadrel::Core
