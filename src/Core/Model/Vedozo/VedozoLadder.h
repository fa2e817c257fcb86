#pragma once

#include "Core/Model/Vedozo/VedozoStepModel.h"

#include <string>
#include <vector>

namespace Quadrel::Core {

/// What the rows of the ladder are built from.
struct VedozoLadderState
{
    int TotalStepCount = 0;
    std::vector<Prize> Prizes;
    int CollectedPrizeCount = 0;
    CheckPointState PrevCheckPointState = CheckPointState::InActive;
    CheckPointState CheckPointState = CheckPointState::InActive;
    /// The 0-based step after which the owned checkpoint's flag stands; no flag for any other value.
    int CheckpointRow = -1;
    InsuranceState PrevInsuranceState = InsuranceState::InActive;
    InsuranceState InsuranceState = InsuranceState::InActive;
    int CurrentStep = 0;
    bool IsWaitingForMiniPrizeClaim = false;
    std::string PictureUrl;
};

/// The ladder's rows in order: one for each step, and after each step that carries prizes a chest row holding them.
/// Chests are numbered from 0 along the ladder; prizes beyond the last step have no row.
std::vector<VedozoStepModel> BuildVedozoLadder(const VedozoLadderState& state);

/// The tooltip of a chest row: the amounts of its "instant" prizes with their icons, joined by " + " within a prize.
std::string VedozoChestTooltip(const std::vector<Prize>& prizes);

} // namespace Quadrel::Core
