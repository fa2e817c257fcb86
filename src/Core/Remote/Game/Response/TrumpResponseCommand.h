/*
 * Declares the command that carries a trump reply to the table model.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/HandResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

// A forward declaration is enough, since a shared_ptr member may name an incomplete type; the
// source file includes the full one.
class ActiveGameModel;

/// Shows the hand's indicator tile.
class TrumpResponseCommand final : public AbstractResponseCommand<TrumpResponse>
{
public:
    explicit TrumpResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(TrumpResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
};

} // namespace Quadrel::Core
