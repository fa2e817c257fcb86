/*
 * Passes the chest's state to the time-bonus manager, both at sign-in and after a claim; of
 * WaitFor only its presence is used, not its value.
 */
#include "Core/Remote/Game/Response/DurationBonusResponseCommand.h"

#include "Core/Service/TimeBonus/ITimeBonusManager.h"

namespace Quadrel::Core {

void ApplyTimeBonusState(ITimeBonusManager& manager, const DurationState& state)
{
    std::vector<TimeBonusPhase> phases;
    // Missing phases give the manager an empty list.
    if (state.Phases) {
        for (const DurationState::Phase& phase : *state.Phases)
            phases.push_back({phase.Reward, phase.Seconds});
    }
    manager.SetTimeBonusData(std::move(phases), state.Remaining, state.Reward, state.WaitFor.has_value());
}

DurationBonusResponseCommand::DurationBonusResponseCommand(const ServiceLocatorPtr& locator) :
    _timeBonus(RequireService<ITimeBonusManager>(locator, "the time-bonus manager"))
{}

void DurationBonusResponseCommand::ExecuteCommand(DurationBonusResponse& reply)
{
    // The next phase is read only if present; without it the added chips are not passed on and the
    // cool-down starts.
    if (reply.Next)
        _timeBonus->Claim(reply.AddedChips, reply.Next->WaitFor.has_value(), reply.Next->Remaining);
    else
        _timeBonus->SetCoolDown();
}

} // namespace Quadrel::Core
