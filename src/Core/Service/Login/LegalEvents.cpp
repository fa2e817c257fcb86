/*
 * Waits for an answer about the terms, once for the player and once for the server. The base class
 * subscribes to the confirmation and to both signals of a lost link, and the first one heard ends
 * the wait. LegalCheckEvent involves the player only when the terms are mandatory, while
 * TosPpEvent sends an acceptance to the server. Both call Wait before the step that brings the
 * answer, so an immediate one is not missed.
 */
#include "Core/Service/Login/LegalEvents.h"

#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Request/IRequestService.h"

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
        // Ending the event may release its last other reference; the pin keeps it alive until the
        // handler returns.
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
    // Only the first call after Wait clears the subscriptions; the destructor may therefore repeat
    // it.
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

LegalCheckEvent::LegalCheckEvent(std::shared_ptr<TosPpModel> tosPp, std::shared_ptr<IRemoteLayer> remoteLayer) :
    LegalAnswerEvent(std::move(tosPp), std::move(remoteLayer))
{}

void LegalCheckEvent::Execute()
{
    if (_tosPp->Status != LegalStatus::Mandatory) {
        OnEventSucceeded();
        return;
    }
    Wait();
    _tosPp->InvokeTosPpRequired();
}

void LegalCheckEvent::OnAnswer(bool accepted)
{
    if (accepted)
        OnEventSucceeded();
    else
        OnEventFailed(std::make_shared<Error>(ErrorType::TosPpRejected));
}

TosPpEvent::TosPpEvent(LegalType legalType, std::shared_ptr<TosPpModel> tosPp,
                       std::shared_ptr<IRequestService> requests, std::shared_ptr<IRemoteLayer> remoteLayer) :
    LegalAnswerEvent(std::move(tosPp), std::move(remoteLayer)), _legalType(legalType), _requests(std::move(requests))
{}

void TosPpEvent::Execute()
{
    // Each flag is on unless the other document alone was chosen: Tos gives true and false, Pp
    // false and true, All true for both.
    const bool tosUpdated = _legalType != LegalType::Pp;
    const bool ppUpdated = _legalType != LegalType::Tos;
    Wait();
    _requests->SendLegal(tosUpdated, ppUpdated, _legalType == LegalType::All ? "gameStart" : "help");
}

void TosPpEvent::OnAnswer(bool confirmed)
{
    if (!confirmed) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default));
        return;
    }
    // The flags are cleared only after a confirmation, so a refusal or a drop leaves the documents
    // marked as updated.
    if (_legalType != LegalType::Pp)
        _tosPp->TosUpdated = false;
    if (_legalType != LegalType::Tos)
        _tosPp->PpUpdated = false;
    OnEventSucceeded();
}

} // namespace Quadrel::Core
