/*
 * Carries row actions, tab changes and closing from the invite screen to its handler; the row
 * calls identify the player by uid, not by row position.
 */
#pragma once

#include "Core/Model/TableInvitation/InviteTablePlayers.h"
#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Runtime/Object.h"

#include <cstdint>

namespace Quadrel::Core {

class IInviteToTableListener : public virtual Object
{
public:
    virtual void OnInvitePressed(std::int64_t uid) = 0;
    virtual void OnRemovePressed(std::int64_t uid) = 0;
    virtual void OnTabChanged(InviteTableType type) = 0;
    virtual void OnClosePressed() = 0;
};

} // namespace Quadrel::Core
