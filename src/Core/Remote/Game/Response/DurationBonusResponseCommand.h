#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TimeBonusResponses.h"

namespace Quadrel::Core {

class ITimeBonusManager;

/// The state of the chest at sign-in, for the time-bonus manager.
void ApplyTimeBonusState(ITimeBonusManager& manager, const DurationState& state);

/// A claim's answer: whether "next" is there decides between the next phase and the chest's stop, whatever the
/// result code.
class DurationBonusResponseCommand final : public AbstractResponseCommand<DurationBonusResponse>
{
public:
    explicit DurationBonusResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(DurationBonusResponse& reply) override;

private:
    std::shared_ptr<ITimeBonusManager> _timeBonus;
};

} // namespace Quadrel::Core
