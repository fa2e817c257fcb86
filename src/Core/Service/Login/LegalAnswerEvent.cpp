/*
 * Lets an event wait for one answer about the terms. Wait subscribes to the confirmation and to
 * both signals of a lost link; the first one heard removes all three and ends the wait through
 * OnAnswer or a failure.
 */
#include "Core/Service/Login/LegalAnswerEvent.h"

#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Remote/IRemoteLayer.h"

namespace Quadrel::Core {

LegalAnswerEvent::LegalAnswerEvent(std::shared_ptr<TosPpModel> tosPp, std::shared_ptr<IRemoteLayer> remoteLayer) :
    _tosPp(std::move(tosPp)), _remoteLayer(std::move(remoteLayer))
{}

LegalAnswerEvent::~LegalAnswerEvent()
{
    StopWaiting();
}

void LegalAnswerEvent::Wait()
{
    _waiting = true;
    _whileWaiting.Add(_tosPp->OnConfirmed, this, [this](bool confirmed) {
        if (!_waiting)
            return;
        // Ending the event may release its last other reference, so the pin keeps it alive until
        // the handler returns.
        const auto pin = Runtime::Self(this);
        StopWaiting();
        OnAnswer(confirmed);
    });
    // Both count: before the sign-in has finished the layer reports a lost link as a failed connection.
    _whileWaiting.Add(_remoteLayer->OnDisconnected(), this, [this] { OnDropped(); });
    _whileWaiting.Add(_remoteLayer->OnConnectionFailed(), this, [this] { OnDropped(); });
}

void LegalAnswerEvent::StopWaiting()
{
    // The exchange makes repeated calls harmless, so the destructor can call this after an answer.
    if (!std::exchange(_waiting, false))
        return;
    _whileWaiting.Clear();
}

void LegalAnswerEvent::OnDropped()
{
    if (!_waiting)
        return;
    const auto pin = Runtime::Self(this);
    StopWaiting();
    OnEventFailed(std::make_shared<Error>(ErrorType::Default));
}

} // namespace Quadrel::Core
