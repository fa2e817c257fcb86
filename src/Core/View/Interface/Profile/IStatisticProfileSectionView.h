/*
 * Shows games played and won with a ratio the caller supplies, so the caller keeps the three
 * consistent.
 */
#pragma once

#include "Core/View/Interface/Profile/IProfileSectionView.h"

#include <cstdint>

namespace Quadrel::Core {

class IStatisticProfileSectionView : public IProfileSectionView
{
public:
    /// `winRatio` from 0 to 1.
    virtual void Fill(std::int64_t playedGameAmount, std::int64_t wonGameAmount, float winRatio) = 0;
};

} // namespace Quadrel::Core
