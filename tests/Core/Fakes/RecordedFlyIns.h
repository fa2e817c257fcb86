#pragma once

#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Quadrel::Core::Testing {

/// Records every fly-in asked for, in order, and ends each at once.
class RecordedFlyIns final : public ICurrencyAnimationService
{
public:
    Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) override
    {
        Played.emplace_back(currency, amount);
        return Task<>::Completed();
    }
    Task<> CurrentAnimationsTask() const override { return Task<>::Completed(); }

    std::vector<std::pair<Currency, std::int64_t>> Played;
};

} // namespace Quadrel::Core::Testing
