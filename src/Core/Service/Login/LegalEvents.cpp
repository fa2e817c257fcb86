#include "Core/Service/Login/LegalEvents.h"

#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Request/IRequestService.h"

namespace Quadrel::Core {

namespace {

/// Both drops count: before the sign-in has finished the layer reports a lost link as a failed connection.
void ListenForDrop(IRemoteLayer& layer, const Object* owner, std::function<void()> onDrop,
                   Runtime::SubscriptionId& disconnected, Runtime::SubscriptionId& failed)
{
    disconnected = layer.OnDisconnected().Add(owner, onDrop);
    failed = layer.OnConnectionFailed().Add(owner, std::move(onDrop));
}

void StopListeningForDrop(IRemoteLayer& layer, Runtime::SubscriptionId& disconnected, Runtime::SubscriptionId& failed)
{
    layer.OnDisconnected().Remove(std::exchange(disconnected, {}));
    layer.OnConnectionFailed().Remove(std::exchange(failed, {}));
}

} // namespace

LegalCheckEvent::LegalCheckEvent(std::shared_ptr<TosPpModel> tosPp, std::shared_ptr<IRemoteLayer> remoteLayer) :
    _tosPp(std::move(tosPp)), _remoteLayer(std::move(remoteLayer))
{}

LegalCheckEvent::~LegalCheckEvent()
{
    Unsubscribe();
}

void LegalCheckEvent::Execute()
{
    if (_tosPp->Status != LegalStatus::Mandatory) {
        OnEventSucceeded();
        return;
    }
    _waiting = true;
    _confirmed = _tosPp->OnConfirmed.Add(this, [this](bool accepted) { OnConfirmed(accepted); });
    ListenForDrop(*_remoteLayer, this, [this] { OnDisconnected(); }, _disconnected, _failed);
    _tosPp->InvokeTosPpRequired();
}

void LegalCheckEvent::Unsubscribe()
{
    if (!std::exchange(_waiting, false))
        return;
    _tosPp->OnConfirmed.Remove(std::exchange(_confirmed, {}));
    StopListeningForDrop(*_remoteLayer, _disconnected, _failed);
}

void LegalCheckEvent::OnConfirmed(bool accepted)
{
    if (!_waiting)
        return;
    const auto pin = Runtime::Self(this);
    Unsubscribe();
    if (accepted)
        OnEventSucceeded();
    else
        OnEventFailed(std::make_shared<Error>(ErrorType::TosPpRejected));
}

void LegalCheckEvent::OnDisconnected()
{
    if (!_waiting)
        return;
    const auto pin = Runtime::Self(this);
    Unsubscribe();
    OnEventFailed(std::make_shared<Error>(ErrorType::Default));
}

TosPpEvent::TosPpEvent(LegalType legalType, std::shared_ptr<TosPpModel> tosPp,
                       std::shared_ptr<IRequestService> requests, std::shared_ptr<IRemoteLayer> remoteLayer) :
    _legalType(legalType), _tosPp(std::move(tosPp)), _requests(std::move(requests)),
    _remoteLayer(std::move(remoteLayer))
{}

TosPpEvent::~TosPpEvent()
{
    Unsubscribe();
}

void TosPpEvent::Execute()
{
    const bool tosUpdated = _legalType != LegalType::Pp;
    const bool ppUpdated = _legalType != LegalType::Tos;
    _waiting = true;
    _confirmed = _tosPp->OnConfirmed.Add(this, [this](bool confirmed) { OnConfirmed(confirmed); });
    ListenForDrop(*_remoteLayer, this, [this] { OnDisconnected(); }, _disconnected, _failed);
    _requests->SendLegal(tosUpdated, ppUpdated, _legalType == LegalType::All ? "gameStart" : "help");
}

void TosPpEvent::Unsubscribe()
{
    if (!std::exchange(_waiting, false))
        return;
    _tosPp->OnConfirmed.Remove(std::exchange(_confirmed, {}));
    StopListeningForDrop(*_remoteLayer, _disconnected, _failed);
}

void TosPpEvent::OnConfirmed(bool confirmed)
{
    if (!_waiting)
        return;
    const auto pin = Runtime::Self(this);
    Unsubscribe();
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

void TosPpEvent::OnDisconnected()
{
    if (!_waiting)
        return;
    const auto pin = Runtime::Self(this);
    Unsubscribe();
    OnEventFailed(std::make_shared<Error>(ErrorType::Default));
}

} // namespace Quadrel::Core
