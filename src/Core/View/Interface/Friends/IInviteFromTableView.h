#pragma once

#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Core/View/Interface/Friends/IInviteFromTableListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <optional>

namespace Quadrel::Core {

/// The popup of an invitation to a table: its stake and the players already waiting there, join and close. Names
/// come from other players and are drawn literally.
class IInviteFromTableView : public virtual IView
{
public:
    /// Empties every waiting-player slot first; no invitation leaves them all hidden.
    virtual void FillView(const std::optional<InviteFromTableModel>& model) = 0;
    virtual void SetListener(Handle<IInviteFromTableListener> listener) = 0;
};

} // namespace Quadrel::Core
