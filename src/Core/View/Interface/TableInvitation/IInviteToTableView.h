#pragma once

#include "Core/Model/TableInvitation/InviteTablePlayers.h"
#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/TableInvitation/IInviteToTableListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <vector>

namespace Quadrel::Core {

/// The invite screen of a table: two tabs (the room's players, the online friends) over one list of rows, each with
/// an invite button and, for a friend made in the game, a remove button. Names come from other players and are drawn
/// literally.
class IInviteToTableView : public virtual IView
{
public:
    /// Selects the room tab and reports it.
    virtual void Initialize() = 0;
    /// One row per player; the invite buttons are off while the table is full, and for a player already invited.
    virtual void FillView(const std::vector<InviteTablePlayer>& players, bool isTableFull) = 0;
    virtual void SetListener(Handle<IInviteToTableListener> listener) = 0;
    virtual void OnInvitePressed(std::int64_t uid) = 0;
    virtual void OnRemovePressed(std::int64_t uid) = 0;
    /// Every row's invite button but those of players already invited.
    virtual void SetInviteButtonsActive(bool active) = 0;
};

} // namespace Quadrel::Core
