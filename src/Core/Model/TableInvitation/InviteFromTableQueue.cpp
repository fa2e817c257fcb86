/*
 * Invitations join at the back and leave from the front, so they come out in order of arrival.
 */
#include "Core/Model/TableInvitation/InviteFromTableQueue.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/TableInvitation/TableInvitationModels.h"

namespace Quadrel::Core {

void InviteFromTableQueue::Add(InviteFromTableModel invitation)
{
    // With 20 waiting, a new one pushes out the first, so the count stays at 20.
    if (_queue.size() >= MaxQueued) {
        Logger::Warn("[InviteFromTableQueue] {0} invitations are waiting; the oldest is dropped", _queue.size());
        _queue.pop_front();
    }
    _queue.push_back(std::move(invitation));
    // Raised after the push, so a listener can take the new invitation at once.
    OnInvitationReceived.Raise();
}

InviteFromTableModel InviteFromTableQueue::Take()
{
    if (_queue.empty())
        throw InvalidOperationException("No invitation is queued.");
    InviteFromTableModel oldest = std::move(_queue.front());
    _queue.pop_front();
    return oldest;
}

bool InviteFromTableQueue::TryGetCurrentInvitation(InviteFromTableModel& model)
{
    if (_queue.empty())
        return false;
    model = Take();
    return true;
}

void InviteFromTableQueue::Dispose()
{
    Clear();
    OnInvitationReceived.Clear();
}

} // namespace Quadrel::Core
