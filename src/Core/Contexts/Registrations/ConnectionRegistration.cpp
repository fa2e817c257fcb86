/*
 * Registers the game-server connection with Corvane's thread dispatcher, then the session service;
 * the Corvane provider is used at once, so it must be registered earlier.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Remote/GameServerConnection.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/Service/Session/SessionService.h"

namespace Quadrel::Core::Registrations {

void RegisterGameServerLink(const std::shared_ptr<Locator>& common)
{
    GameServerConnection::Register(common, common->Get<ICorvanePackageProvider>()->ThreadDispatcher());
    common->Add<ISessionService>(New<SessionService>(*common));
}

} // namespace Quadrel::Core::Registrations
