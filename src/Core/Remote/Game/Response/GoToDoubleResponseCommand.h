#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/HandResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;

/// A seat that plays for pairs from now on.
class GoToDoubleResponseCommand final : public AbstractResponseCommand<GoToDoubleResponse>
{
public:
    explicit GoToDoubleResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(GoToDoubleResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
};

} // namespace Quadrel::Core
