#include "Core/Service/Login/TosPpEvent.h"

#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Login/LegalAnswerEvent.h"
#include "Core/Service/Request/IRequestService.h"

namespace Quadrel::Core {

TosPpEvent::TosPpEvent(LegalType legalType, std::shared_ptr<TosPpModel> tosPp,
                       std::shared_ptr<IRequestService> requests, std::shared_ptr<IRemoteLayer> remoteLayer) :
    LegalAnswerEvent(std::move(tosPp), std::move(remoteLayer)), _legalType(legalType), _requests(std::move(requests))
{}

void TosPpEvent::Execute()
{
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
    if (_legalType != LegalType::Pp)
        _tosPp->TosUpdated = false;
    if (_legalType != LegalType::Tos)
        _tosPp->PpUpdated = false;
    OnEventSucceeded();
}

} // namespace Quadrel::Core
