/*
 * Derives a step's amount and its taxonomy names and values from the reward type, which decides
 * the fields of Details that are read. GetAmount is the base of the taxonomy reward text and
 * value. Chips-and-tickets steps take their own branch there, because they carry two amounts.
 */
#include "Core/Model/RewardCenter/RewardCenterStageStepModel.h"

#include "Platform/Json/Json.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

// An enum with a fixed underlying type can hold a number that has no name. The check relies on
// Tickets being the highest value, so a type added after it must move the bound.
bool IsKnown(RewardCenterItemType type)
{
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value <= static_cast<std::int32_t>(RewardCenterItemType::Tickets);
}

} // namespace

std::int64_t RewardCenterStageStepModel::GetAmount(bool getSecondaryReward) const
{
    // Without this test an unknown type would reach the default branch and return Details.Value.
    if (!IsKnown(RewardType))
        return 0;
    switch (RewardType) {
    case RewardCenterItemType::ChipsAndTickets:
        return getSecondaryReward ? Details.ChipsAndTicketsTicketsAmount : Details.ChipsAndTicketsChipsAmount;
    // Widened first, so that the product is computed in 64 bits; a multiplier of 2 gives 200.
    case RewardCenterItemType::XpBoost: return static_cast<std::int64_t>(Details.ExpBoostMultiplier) * 100;
    default: return Details.Value;
    }
}

std::string RewardCenterStageStepModel::GetTaxonomyItemType() const
{
    switch (RewardType) {
    case RewardCenterItemType::StickyItem: return "reward_center_chip_0";
    case RewardCenterItemType::Chips: return "reward_center_chip_1";
    case RewardCenterItemType::ChipsAndTickets: return "reward_center_chip_ticket";
    case RewardCenterItemType::Vip: return "reward_center_vip_point";
    case RewardCenterItemType::XpBoost: return "reward_center_xp_boost";
    case RewardCenterItemType::NextStage: return "reward_center_next_stage";
    case RewardCenterItemType::Tickets: return "reward_center_ticket";
    }
    // Reached only by a value that has no name.
    return {};
}

std::string RewardCenterStageStepModel::GetTaxonomyItemRewardType() const
{
    switch (RewardType) {
    case RewardCenterItemType::StickyItem:
    case RewardCenterItemType::Chips: return "chip";
    case RewardCenterItemType::ChipsAndTickets: return "chip_ticket";
    case RewardCenterItemType::Vip: return "vip";
    case RewardCenterItemType::XpBoost: return "exp";
    // The fee step reports "ticket" and the ticket reward "tickets"; the two texts differ on
    // purpose of telling them apart, so keep both.
    case RewardCenterItemType::NextStage: return "ticket";
    case RewardCenterItemType::Tickets: return "tickets";
    }
    return {};
}

std::string RewardCenterStageStepModel::GetTaxonomyItemReward() const
{
    if (RewardType == RewardCenterItemType::ChipsAndTickets) {
        // 500 chips and 3 tickets give chip:500:ticket:3.
        return Format("chip:{0}:ticket:{1}", Details.ChipsAndTicketsChipsAmount, Details.ChipsAndTicketsTicketsAmount);
    }
    // An experience boost with multiplier 2 gives exp:200.
    return Format("{0}:{1}", GetTaxonomyItemRewardType(), GetAmount(false));
}

std::int64_t RewardCenterStageStepModel::GetTaxonomyItemRewardValue() const
{
    // The two amounts are added as plain numbers: 500 chips and 3 tickets give 503.
    if (RewardType == RewardCenterItemType::ChipsAndTickets)
        return Details.ChipsAndTicketsChipsAmount + Details.ChipsAndTicketsTicketsAmount;
    return GetAmount(false);
}

} // namespace Quadrel::Core
