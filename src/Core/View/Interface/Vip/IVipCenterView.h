#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vip/IVipCenterListener.h"
#include "Runtime/Handle.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

using VipLevelList = std::vector<std::optional<VipLevel>>;

/// The VIP center: a card for each grade with the player's progress beneath, and the advantages of the card in the
/// middle.
class IVipCenterView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVipCenterListener> listener) = 0;
    virtual void SetView(const UserVipInfo& userVipInfo, const VipProgress& currentProgress,
                         const VipLevel& currentLevel, const std::optional<VipLevel>& nextLevel,
                         const VipLevelList& levels) = 0;
};

/// The six advantage lines of a grade, in order: chip purchase, ticket purchase, daily bonus, friend chip collect
/// and level bonus as "+N%", then the special support as the localised yes or no.
std::array<std::string, 6> VipAdvantageLines(const VipLevel& level);

/// Where the progress bar under the cards stands, 0 to 1: the middle of the player's grade section plus the way to
/// the next grade. The top grade, or a grade with no next level, fills the bar; a next grade that starts no higher
/// than the current one adds nothing.
double VipBarTarget(int grade, std::size_t gradeCount, std::int64_t points, std::int32_t currentMin,
                    std::optional<std::int32_t> nextMin);

/// A separator of the bar is reached once the bar passes the middle of its grade's section.
bool IsVipSeparatorReached(std::size_t separator, std::size_t gradeCount, double barValue);

/// Whether a grade is the player's by its points. A maximum below the minimum (the top grade, which has none)
/// means no upper bound.
bool IsVipGradeActive(const VipLevel& level, std::int64_t points);

/// The card to snap to when a drag ends: the nearest card `nearest` at `distance`, or its neighbour in the drag's
/// direction when that one is less than 2.5 times as far. `towardsEarlier` is a drag towards the earlier grades.
std::size_t VipSnapTarget(std::size_t nearest, const std::vector<double>& distances, bool towardsEarlier);

} // namespace Quadrel::Core
