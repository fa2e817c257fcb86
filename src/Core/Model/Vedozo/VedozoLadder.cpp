/*
 * Turns the race state into an ordered list of ladder rows and composes the text for a chest's
 * prizes. One pass over the steps adds a regular row and, where prizes match, a chest row behind
 * it, while a running position and a chest counter number them. The tooltip function keeps no
 * state from that pass and needs just a prize list, such as the one a chest row holds.
 */
#include "Core/Model/Vedozo/VedozoLadder.h"

#include "Core/Utils/Util.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

std::vector<VedozoStepModel> BuildVedozoLadder(const VedozoLadderState& state)
{
    std::vector<VedozoStepModel> rows;
    // Stays equal to the index of the next row: three steps with one prize of `Step` 2 give scroll
    // indices 0 and 1, then 2 for the chest and 3 for the last step.
    int position = 0;
    int chest = 0;
    for (int step = 0; step < state.TotalStepCount; ++step) {
        rows.emplace_back(state.PictureUrl, step, state.PrevCheckPointState, state.CheckPointState,
                          state.PrevInsuranceState, state.InsuranceState, state.CurrentStep, position);
        std::vector<Prize> prizes;
        for (const auto& prize : state.Prizes)
            if (prize.Step == step + 1 && prize.Step <= state.TotalStepCount)
                prizes.push_back(prize);
        if (prizes.empty()) {
            ++position;
            continue;
        }
        // Read before `prizes` is moved into the chest row below.
        const int prizeStep = prizes.front().Step;
        // A prize of `Step` 3 is ready from `CurrentStep` 5 on, and at 4 unless its claim is still
        // pending.
        const bool ready = prizeStep + 1 < state.CurrentStep ||
                           (prizeStep + 1 == state.CurrentStep && !state.IsWaitingForMiniPrizeClaim);
        const bool flagged = step + 1 == state.CheckpointRow;
        rows.emplace_back(std::move(prizes), state.CollectedPrizeCount, chest, position + 1, ready,
                          flagged ? state.PrevCheckPointState : CheckPointState::InActive,
                          flagged ? state.CheckPointState : CheckPointState::InActive);
        ++chest;
        position += 2;
    }
    return rows;
}

std::string VedozoChestTooltip(const std::vector<Prize>& prizes)
{
    std::string text;
    for (const auto& prize : prizes) {
        if (prize.Type != VedozoPrizeType::Instant)
            continue;
        for (std::size_t index = 0; index < prize.Prizes.size(); ++index) {
            const VedozoMoney& money = prize.Prizes[index];
            if (money.Type == VedozoCurrency::Chip)
                text += Runtime::Format("<sprite=\"icons\" index=10><space={1}>{0}", Util::ChipFormat(money.Amount), 5);
            else if (money.Type == VedozoCurrency::Ticket)
                text += Runtime::Format("<sprite=\"icons\" index=3><space={1}>{0}", money.Amount, 5);
            else if (money.Type == VedozoCurrency::Crown)
                text += "<sprite=\"icons\" index=11>";
            if (index + 1 < prize.Prizes.size())
                text += " + ";
        }
    }
    return text;
}

} // namespace Quadrel::Core
