#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/HandResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;

/// A draw of any seat; a refusal makes the table rebuild from the model.
class DrawTileResponseCommand final : public AbstractResponseCommand<DrawTileResponse>
{
public:
    explicit DrawTileResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(DrawTileResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
};

} // namespace Quadrel::Core
