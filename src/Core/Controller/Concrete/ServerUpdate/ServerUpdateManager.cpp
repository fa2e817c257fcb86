/*
 * Turns a restart announcement into a popup at once and, if the connection drops later, into the
 * full-screen notice. The announcement starts a timer whose callback raises `_shouldShow`; a drop
 * shows the screen only while that flag is up. The screen's reconnect event disposes it and lowers
 * the flag, which readies the manager for the next announcement.
 */
#include "Core/Controller/Concrete/ServerUpdate/ServerUpdateManager.h"

#include "Core/Contexts/ITransitionManager.h"
#include "Core/Model/Server/ServerRestartModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Timing/ITimerManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

ServerUpdateManager::ServerUpdateManager(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator) :
    _serviceLocator(std::move(serviceLocator))
{
    // Read through the member, as the parameter was already moved from. A service that is null
    // gets no subscription below.
    _timerManager = _serviceLocator->Get<ITimerManager>();
    _transitionManager = _serviceLocator->Get<ITransitionManager>();
    _serverRestartModel = _serviceLocator->Get<ServerRestartModel>();
    _remoteLayer = _serviceLocator->Get<IRemoteLayer>();
    _basicPopupManager = _serviceLocator->Get<IBasicPopupManager>();
    if (_remoteLayer)
        _drops.Add(_remoteLayer->OnDisconnected(), this, &ServerUpdateManager::OnDisconnected);
    if (_serverRestartModel)
        _listeners.Add(_serverRestartModel->OnUpdated, this, &ServerUpdateManager::OnAnnounced);
    if (_transitionManager)
        _listeners.Add(_transitionManager->OnContextChanged(), this, &ServerUpdateManager::SetContext);
}

// Bound to the context change, so a screen built later opens in the context current at that time.
void ServerUpdateManager::SetContext(std::shared_ptr<IContext> context)
{
    _context = context;
}

void ServerUpdateManager::SetContextAndLocator(
    std::shared_ptr<IContext> context, std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator)
{
    // Services fetched by the constructor stay as they are; the new locator serves only screens
    // built from now on.
    _context = context;
    _serviceLocator = std::move(serviceLocator);
}

int ServerUpdateManager::MinutesUntilUpdate(TimeSpan untilUpdate)
{
    // The division drops the remainder: 150 seconds give 2, while 45 seconds give 0, which is
    // raised to 1.
    const auto minutes = static_cast<int>(untilUpdate.WholeSeconds() / 60);
    return minutes == 0 ? 1 : minutes;
}

void ServerUpdateManager::OnAnnounced()
{
    ShowInformationPopup(TimeSpan::FromSeconds(_serverRestartModel->RemainingTimeForUpdate));
    // Kept for the screen, which is built only when the connection drops.
    _popupLoadingBarTime = _serverRestartModel->PopupLoadingBarTime;
    if (_timerManager)
        _timerManager->Start(std::make_shared<TimeData>(std::string(RestartTimerKey),
                                                        _serverRestartModel->RemainingTimeForUpdate, nullptr,
                                                        Weak(this, [this] { _shouldShow = true; })));
}

void ServerUpdateManager::ShowInformationPopup(TimeSpan untilUpdate)
{
    if (!_basicPopupManager)
        return;
    _basicPopupManager->CreateBasicPopup(
        BasicPopupModel::Builder()
            .SetMessage(Util::LocalizedFormat("server_update_message", MinutesUntilUpdate(untilUpdate)))
            .SetRightButton({PopupButtonType::Check, "", {}, true})
            .WithOnTop()
            .Build(),
        false);
}

void ServerUpdateManager::OnDisconnected()
{
    // A further drop while the screen is up must not build a second one.
    if (!_shouldShow || _serverUpdateController)
        return;
    _serverUpdateController = New<ServerUpdateController>(_serviceLocator, _context, _popupLoadingBarTime);
    _screenListeners.Add(_serverUpdateController->ServerReconnect(), this, &ServerUpdateManager::OnServerReconnect);
    _serverUpdateController->Show();
}

void ServerUpdateManager::OnServerReconnect()
{
    // Emptying the field first makes a repeated event end at the check below, while the local
    // keeps the screen alive through its disposal.
    const auto screen = std::exchange(_serverUpdateController, nullptr);
    if (!screen)
        return;
    _screenListeners.Clear();
    screen->Dispose();
    // The next drop counts as an ordinary one until another timer raises the flag.
    _shouldShow = false;
}

void ServerUpdateManager::Dispose()
{
    _listeners.Clear();
}

} // namespace Quadrel::Core
