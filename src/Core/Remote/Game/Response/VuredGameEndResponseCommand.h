/*
 * Declares the handler that carries the end of a Vured hand into the table model, the user model
 * and the level service.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VuredResponses.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IFacebookService;
class ILevelService;
class ISessionService;
class UserModel;

/// Ends a Vured hand: every seat's chip change and experience, the multipliers and the winner.
class VuredGameEndResponseCommand final : public AbstractResponseCommand<VuredGameEndResponse>
{
public:
    explicit VuredGameEndResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VuredGameEndResponse& reply) override;

private:
    // Writes one seat's experience; the level service is told only when `isUser` is set.
    void ApplyExperience(TablePlayer& seat, const Experience& experience, bool isUser);

    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<UserModel> _user;
    // The session, level and picture services are optional: each is tested before use, and its
    // step is skipped when it is absent.
    std::shared_ptr<ISessionService> _session;
    std::shared_ptr<ILevelService> _level;
    std::shared_ptr<IFacebookService> _pictures;
};

} // namespace Quadrel::Core
