#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/HandResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IAudioController;

/// A discard of any seat and the turn that follows; a refusal makes the table rebuild from the model.
class ThrowTileResponseCommand final : public AbstractResponseCommand<ThrowTileResponse>
{
public:
    explicit ThrowTileResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(ThrowTileResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<IAudioController> _audio;
};

} // namespace Quadrel::Core
