/*
 * Adds a default-constructed GameChatMessages model to the shared locator under its own type.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Game/GameChatMessages.h"

namespace Quadrel::Core::Registrations {

void RegisterChat(Locator& common)
{
    common.Add(New<GameChatMessages>());
}

} // namespace Quadrel::Core::Registrations
