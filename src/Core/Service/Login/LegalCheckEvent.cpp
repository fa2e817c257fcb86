/*
 * Lets the sign-in pass at once unless the terms are mandatory; otherwise it asks for them to be
 * shown and ends with the player's answer.
 */
#include "Core/Service/Login/LegalCheckEvent.h"

#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Login/LegalAnswerEvent.h"

namespace Quadrel::Core {

LegalCheckEvent::LegalCheckEvent(std::shared_ptr<TosPpModel> tosPp, std::shared_ptr<IRemoteLayer> remoteLayer) :
    LegalAnswerEvent(std::move(tosPp), std::move(remoteLayer))
{}

void LegalCheckEvent::Execute()
{
    if (_tosPp->Status != LegalStatus::Mandatory) {
        OnEventSucceeded();
        return;
    }
    // Listening starts first, so an answer given during InvokeTosPpRequired is still heard.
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

} // namespace Quadrel::Core
