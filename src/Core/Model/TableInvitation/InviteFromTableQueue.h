#pragma once

#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Object.h"

#include <deque>

namespace Quadrel::Core {

/// The invitations that came while the menu was open, oldest first, for the invitation popup. It holds at most
/// `MaxQueued`: a flood of invitations drops the oldest, which have gone stale by then. Leaving the menu empties it.
class InviteFromTableQueue final : public IDisposable
{
public:
    static constexpr std::size_t MaxQueued = 20;

    void Add(InviteFromTableModel invitation);
    bool IsEmpty() const { return _queue.empty(); }
    std::size_t Count() const { return _queue.size(); }
    /// The oldest invitation; the queue must not be empty.
    InviteFromTableModel Take();
    /// Takes the oldest invitation into `model` when one waits; otherwise leaves `model` alone and returns false.
    bool TryGetCurrentInvitation(InviteFromTableModel& model);
    /// Drops every waiting invitation.
    void Clear() { _queue.clear(); }
    /// Drops every waiting invitation and every listener.
    void Dispose() override;

    Event<> OnInvitationReceived;

private:
    std::deque<InviteFromTableModel> _queue;
};

} // namespace Quadrel::Core
