/*
 * Runs one context of the game: it opens and closes controllers, passes on focus and render modes,
 * answers the back button and signs in again after a lost connection. OpenKey and CloseKey find a
 * controller by its type; OpenController and CloseController then change the two lists that the
 * rest relies on. `_activeControllers` has the newest at the front, while `_superiorControllers`
 * is a stack with its top at the back. After a disconnect, control passes from the popup's button
 * to Reconnect, SignInAgain and OnLoginStateUpdated, and ends in SwitchTo. Dispose sets
 * `_disposed`, which callbacks that arrive late check before acting.
 */
#include "Core/Contexts/BaseContext.h"

#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/AgeGate/IAgeGateService.h"
#include "Core/Service/AgeGate/PrivacyGate.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Service/Login/ILoginService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/ServerUpdate/IServerUpdateManager.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Vppa/IVppaService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Core/View/Interface/IViewGenerator.h"

#include <algorithm>

namespace Quadrel::Core {

BaseContext::BaseContext(std::shared_ptr<ServiceLocatorType> serviceLocator) : ServiceLocator(std::move(serviceLocator))
{
    // A locator may lack a service, so these pointers can be null and are checked before
    // subscribing or at their use.
    TransitionManager = ServiceLocator->Get<ITransitionManager>();
    LoginService = ServiceLocator->Get<ILoginService>();
    TransitionController = ServiceLocator->Get<ITransitionController>();
    BasicPopupManager = ServiceLocator->Get<IBasicPopupManager>();
    _applicationEventHandler = ServiceLocator->Get<IApplicationEventHandler>();
    LoadingController = ServiceLocator->Get<ILoadingController>();
    ViewGenerator = ServiceLocator->Get<IViewGenerator>();
    if (_applicationEventHandler) {
        _listeners.Add(_applicationEventHandler->AndroidBack(), this, &BaseContext::OnAndroidBack);
        _listeners.Add(_applicationEventHandler->ApplicationPause(), this, &BaseContext::OnApplicationPauseChanged);
    }
    RemoteLayer = ServiceLocator->Get<IRemoteLayer>();
    if (RemoteLayer) {
        _listeners.Add(RemoteLayer->OnConnected(), this, &BaseContext::OnConnected);
        _listeners.Add(RemoteLayer->OnDisconnected(), this, &BaseContext::OnDisconnected);
        _listeners.Add(RemoteLayer->OnConnectionFailed(), this, &BaseContext::OnConnectionFailed);
        _listeners.Add(RemoteLayer->OnSlowConnection(), this, &BaseContext::OnSlowConnection);
    }
    ListenForSignInPopups();
}

// Subscribes to the services that may ask for a popup during sign-in. The flag tells
// OnSignInPopupRequested which step is waiting: true for the terms check, answered through
// TosPpModel, and false for those ended through PrivacyGate.
void BaseContext::ListenForSignInPopups()
{
    const auto requested = [this](bool isTermsCheck) {
        return [this, isTermsCheck] { OnSignInPopupRequested(isTermsCheck); };
    };
    if (const auto tosPp = ServiceLocator->Get<TosPpModel>()) {
        _listeners.Add(tosPp->OnTosPpRequired, this, requested(true));
        _listeners.Add(tosPp->OnTossPpAfterAgeGate, this, requested(false));
    }
    if (const auto legal = ServiceLocator->Get<ILegalDataProvider>()) {
        // The arrival of the data is not yet a request for a popup; only a state other than None
        // counts as one.
        _listeners.Add(legal->OnGdprDataInitialized(), this, [this, legal = legal.get()] {
            if (legal->GetGdprState() != GdprState::None)
                OnSignInPopupRequested(false);
        });
    }
    if (const auto ageGate = ServiceLocator->Get<IAgeGateService>())
        _listeners.Add(ageGate->OnAgeGateShowRequired(), this, requested(false));
    if (const auto vppa = ServiceLocator->Get<IVppaService>())
        _listeners.Add(vppa->OnVppaDialogShowRequired(), this, requested(false));
}

// Acts only during a reconnect, between Reconnect setting the flag and the sign-in's end; at other
// times the request is ignored here.
void BaseContext::OnSignInPopupRequested(bool isTermsCheck)
{
    if (!_isReconnectFlow || _disposed)
        return;
    // Only the login screen shows these popups, so the background sign-in ends as failed; its failure takes the
    // player to the login screen, where the next sign-in asks again.
    Logger::Error("[BaseContext] The background sign-in needs a popup of the login screen: it ends as failed");
    if (isTermsCheck) {
        if (const auto tosPp = ServiceLocator->Get<TosPpModel>())
            tosPp->Confirmed(false);
    } else if (const auto gate = ServiceLocator->Get<PrivacyGate>()) {
        gate->Abandon();
    }
}

// Dispose is not called here, so hiding and disposing the controllers is left to the context's
// owner.
BaseContext::~BaseContext() = default;

std::shared_ptr<IController> BaseContext::Find(const std::type_info& key) const
{
    const auto* found = _controllers.Find(std::type_index(key));
    return found ? *found : nullptr;
}

// Returns null when the type is not registered, `prepare` refuses the controller or its
// preconditions fail. Otherwise it returns the controller, which with a transition may not be open
// yet, as OpenController then runs from the transition's callback.
std::shared_ptr<IController> BaseContext::OpenKey(const std::type_info& key,
                                                  const std::function<bool(IController&)>& prepare)
{
    const auto controller = Find(key);
    if (!controller) {
        Logger::Info("Base Context Open Action : {0} Controller does not exist in current context...", TypeNameOf(key));
        return nullptr;
    }
    // `prepare` comes before the preconditions, so what it sets on the controller can count
    // towards them.
    if (prepare && !prepare(*controller)) {
        Logger::Info("Base Context Open Action : {0} TData has not matched.", TypeNameOf(key));
        return nullptr;
    }
    if (!controller->IsPreconditionsSatisfied()) {
        if (prepare)
            Logger::Info("Base Context Open Action : {0} Controller's precondition is failed...", TypeNameOf(key));
        return nullptr;
    }
    if (controller->TriggersTransitionAnimation() && TransitionController)
        TransitionController->AnimateOpen(Weak(this, [this, controller] { OpenController(controller); }));
    else
        OpenController(controller);
    return controller;
}

// Updates focus and both lists, then shows the controller. The checks stand here and not in
// OpenKey because a transition can delay this call until the context is disposed or the view is
// already loading.
void BaseContext::OpenController(const std::shared_ptr<IController>& controller)
{
    if (_disposed || controller->ViewLoading())
        return;
    const auto pin = Self(this);
    // Render modes are worked out when Show calls this back, so the screens beneath keep their
    // modes until then.
    std::function<void()> shown = Weak(this, [this] { ProcessViewHierarchy(); });
    // Ends the transition that OpenKey started for such a controller.
    if (controller->TriggersTransitionAnimation())
        shown = Weak(this, [this] {
            if (TransitionController)
                TransitionController->AnimateClose();
            ProcessViewHierarchy();
        });
    // A widget leaves the focus where it is; anything else takes it from the top screen.
    if (!_superiorControllers.empty() && !controller->IsWidget()) {
        Logger::Info("[BaseContext]:Open; {0} unfocus", _superiorControllers.back()->FullTypeName());
        _superiorControllers.back()->UnFocus();
    }
    // With the stack [A, B], opening A again unfocuses B, turns the stack into [B, A] and focuses
    // A.
    if (controller->IsSuperior()) {
        Logger::Info("[BaseContext]:Open; {0} focus", controller->FullTypeName());
        // A screen opened again moves to the top instead of being stacked twice.
        RemoveSuperior(controller);
        _superiorControllers.push_back(controller);
        _superiorControllers.back()->Focus();
    }
    // Erasing first keeps one entry for each controller. The front place matters:
    // ProcessViewHierarchy goes from newest to oldest, and OnAndroidBack asks the front one.
    std::erase(_activeControllers, controller);
    _activeControllers.insert(_activeControllers.begin(), controller);
    // Show comes after the lists are updated, so a callback made at once already finds the
    // controller in them.
    controller->Show(std::move(shown));
    Logger::Info("{0} Controller Opened", controller->TypeName());
}

// Goes from the newest controller down and stops rendering below the first opaque one. For a
// see-through popup over opaque screen A over screen B, the popup and A render, B does not, and
// world-space items are turned off. With no opaque controller, or none at all, those items stay
// on.
void BaseContext::ProcessViewHierarchy()
{
    bool rendering = true;
    // Works on a copy, as a controller that opens or closes another in ChangeRenderMode would
    // invalidate the iterators.
    const auto snapshot = _activeControllers;
    for (const auto& controller : snapshot) {
        controller->ChangeRenderMode(rendering);
        if (rendering)
            rendering = !controller->IsOpaque();
    }
    WorldSpaceItemsRenderingEnabled(rendering);
}

void BaseContext::CloseKey(const std::type_info& key)
{
    const auto controller = Find(key);
    if (!controller) {
        Logger::Info("BaseContext.Close: {0} couldn't found", TypeNameOf(key));
        return;
    }
    // Closing starts with AnimateOpen too: the controller goes away in its callback, and
    // AnimateClose then ends the transition.
    if (controller->TriggersTransitionAnimation() && TransitionController)
        TransitionController->AnimateOpen(Weak(this, [this, controller] {
            CloseController(controller);
            if (TransitionController)
                TransitionController->AnimateClose();
        }));
    else
        CloseController(controller);
}

// Does nothing unless a controller of the same class is active, so closing one twice has no
// further effect.
void BaseContext::CloseController(const std::shared_ptr<IController>& controller)
{
    // typeid on a reference to the base gives the object's actual class.
    const IController& closing = *controller;
    const auto sameClass = [&](const auto& active) {
        const IController& open = *active;
        return typeid(open) == typeid(closing);
    };
    if (_activeControllers.empty() || std::ranges::none_of(_activeControllers, sameClass))
        return;
    const auto pin = Self(this);
    controller->Hide();
    // The entry must be gone before the hierarchy is worked out, or a closed opaque screen would
    // still keep those beneath it from rendering.
    std::erase(_activeControllers, controller);
    ProcessViewHierarchy();
    if (controller->IsSuperior()) {
        Logger::Info("[BaseContext]:Close; {0} unfocus", controller->FullTypeName());
        // Only the closed screen's own entry leaves the stack, wherever it stands.
        RemoveSuperior(controller);
        controller->UnFocus();
    }
    // Counterpart of the UnFocus in OpenController: a popup that took the focus without joining
    // the stack gives it back to the top screen, and a closed top screen passes it to the one
    // below.
    if (!_superiorControllers.empty() && !controller->IsWidget()) {
        Logger::Info("[BaseContext]:Close; {0} focus", _superiorControllers.back()->FullTypeName());
        _superiorControllers.back()->Focus();
    }
    Logger::Info("{0} Controller Closed", controller->TypeName());
}

void BaseContext::RemoveSuperior(const std::shared_ptr<IController>& controller)
{
    std::erase(_superiorControllers, controller);
}

// Compares exact classes: an open controller of a derived class does not count.
bool BaseContext::IsOpenExactly(const std::type_info& controllerClass) const
{
    return std::ranges::any_of(_activeControllers, [&](const auto& active) {
        const IController& open = *active;
        return typeid(open) == controllerClass;
    });
}

// Offers the press to one taker after another: message popup, TakesBackFirst, front controller and
// last OnContextBack. During a transition or loading the press is dropped, so it cannot reach a
// screen that is being replaced.
void BaseContext::OnAndroidBack()
{
    if (TransitionController && TransitionController->GetState() != ITransitionController::State::Closed)
        return;
    if (LoadingController && LoadingController->IsActive())
        return;
    const auto pin = Self(this);
    // The message popups stand outside the list of controllers, over the screens.
    if (BasicPopupManager && BasicPopupManager->PressCloseButton())
        return;
    if (TakesBackFirst())
        return;
    if (_activeControllers.empty()) {
        OnContextBack();
        return;
    }
    // Holds its own pointer, as closing the controller erases its entry from the list during the
    // call.
    const std::shared_ptr<IController> front = _activeControllers.front();
    if (const auto clickable = As<IBackButtonClickable>(front))
        clickable->OnAndroidBack();
    // A popup or panel over the screen with no answer of its own closes as its close button would close it.
    else if (front->IsOpaque() || !front->PressCloseButton())
        OnContextBack();
}

void BaseContext::OnSlowConnection()
{
    if (const auto infoBar = ServiceLocator->Get<InfoBarModel>())
        infoBar->AddMessage(Util::Localized("alert_slow_connection"));
}

// During a server restart neither the popup nor the controllers' notice is wanted, so it leaves
// before both.
void BaseContext::OnDisconnected()
{
    if (const auto serverUpdate = ServiceLocator->Get<IServerUpdateManager>();
        serverUpdate && serverUpdate->IsServerRestart())
        return;
    const auto pin = Self(this);
    if (BasicPopupManager) {
        BasicPopupButton reconnect{PopupButtonType::Check, "", Weak(this, [this] { Reconnect(); }), true};
        BasicPopupManager->CreateBasicPopup(BasicPopupModel::Builder()
                                                .SetMessage(Util::Localized("disconnected"))
                                                .SetRightButton(std::move(reconnect))
                                                .WithUniqueId("disconnected")
                                                .WithOnOverlay()
                                                .WithBackground()
                                                .Build(),
                                            false);
    }
    // A copy again, since a controller may close itself or others when told.
    const auto snapshot = _activeControllers;
    for (const auto& controller : snapshot)
        controller->OnDisconnected();
}

// Outside a reconnect a failure is only logged. Within one it leads to the login screen, and the
// flag is cleared first so that a second failure does not switch again.
void BaseContext::OnConnectionFailed()
{
    if (_isReconnectFlow) {
        Logger::Error("OnConnectionFailed - Switching Login View for Reconnect!");
        _isReconnectFlow = false;
        SwitchTo(ContextInitializerType::Login);
    }
    Logger::Debug("OnConnectionFailed");
}

void BaseContext::OnConnected()
{
    Logger::Debug("OnConnected");
}

// `_timeInBackground` has two uses: on pause it holds the clock reading, on return the seconds
// spent away. Paused at 100 and back at 160, it becomes 60, and a timeout of 60 or less then
// forces a reconnect. The event handler needs no null check, as this is subscribed only when there
// is one.
void BaseContext::OnApplicationPauseChanged(bool paused)
{
    const float now = _applicationEventHandler->RealTimeSinceStartup();
    if (paused) {
        _timeInBackground = now;
        return;
    }
    _timeInBackground = now - _timeInBackground;
    Logger::Info("[BaseContext]::CheckBackgroundTimeout Time in background: {0}", _timeInBackground);
    if (_timeInBackground >= BackgroundTimeout.TotalSeconds()) {
        Logger::Info("[BaseContext]::CheckBackgroundTimeout - ForceReconnecting");
        if (RemoteLayer)
            RemoteLayer->ForceReconnect();
    }
}

// Drops the old table and room, resets the connection and starts a background sign-in. The table
// is reset first because IsSeatedAtTable later picks the next context from it, and a seat from
// before the loss could send the player to the wrong one.
void BaseContext::Reconnect()
{
    if (_disposed)
        return;
    if (const auto user = ServiceLocator->Get<UserModel>())
        user->Source = "reconnect";
    if (const auto table = ServiceLocator->Get<ActiveGameModel>())
        table->Reset();
    if (const auto room = ServiceLocator->Get<CurrentRoomModel>())
        room->Clear();
    // Set before the connection is reset and the sign-in starts, so that failures and popup
    // requests from either are taken as part of the reconnect.
    _isReconnectFlow = true;
    if (RemoteLayer)
        RemoteLayer->Reset();
    if (TransitionController)
        TransitionController->AnimateOpen();
    SignInAgain().Forget();
}

// Repeats the pre-login and then logs in the way the player last did; if it cannot get that far,
// it switches to the login screen.
Task<> BaseContext::SignInAgain()
{
    if (!LoginService) {
        SwitchTo(ContextInitializerType::Login);
        co_return;
    }
    // Stays empty when the request throws, so an exception takes the same way out as an error or a
    // forced update. Reconnect does not wait for this task, so the exception is logged here.
    std::optional<PreLoginResult> preLogin;
    try {
        preLogin = co_await LoginService->RequestPreLogin(true);
    } catch (...) {
        Logger::Error("[BaseContext]::Reconnect: {0}", Describe(std::current_exception()));
    }
    // A context replaced meanwhile has nothing more to do with this sign-in.
    if (_disposed)
        co_return;
    if (!preLogin || preLogin->Error || preLogin->HasForcedUpdate) {
        SwitchTo(ContextInitializerType::Login);
        co_return;
    }
    const auto session = ServiceLocator->Get<ISessionService>();
    LoginType type = session ? session->LastLoginType() : LoginType::None;
    // A last login of type FacebookDown goes back to Facebook once the pre-login reports
    // FacebookStatus; otherwise the type is kept.
    if (type == LoginType::FacebookDown && preLogin->FacebookStatus)
        type = LoginType::Facebook;
    LoginService->Login(type, Weak(this, [this](LoginState state, int) { OnLoginStateUpdated(ToUnderlying(state)); }));
}

// Started and progress leave the reconnect running, the other listed states end it, and a number
// outside the enum's cases throws.
void BaseContext::OnLoginStateUpdated(int state)
{
    if (_disposed)
        return;
    const auto pin = Self(this);
    switch (static_cast<LoginState>(state)) {
    case LoginState::LoginStarted:
    case LoginState::LoginProgress: return;
    case LoginState::LoginFailed:
    case LoginState::LoginCancelled:
        Logger::Error("OnLoginFailed - Switching Login View for Reconnect!");
        // Cleared before Logout, so that a connection failure raised by it does not switch to the
        // login screen as well.
        _isReconnectFlow = false;
        LoginService->Logout();
        SwitchTo(ContextInitializerType::Login);
        return;
    case LoginState::LoginSuccess:
        _isReconnectFlow = false;
        // A player who is still seated after signing in returns to the game, anyone else to the
        // menu.
        SwitchTo(IsSeatedAtTable() ? ContextInitializerType::Game : ContextInitializerType::Menu);
        return;
    }
    throw ArgumentOutOfRangeException("state");
}

bool BaseContext::IsSeatedAtTable() const
{
    const auto table = ServiceLocator->Get<ActiveGameModel>();
    return table && table->AmIInTable();
}

// The manager is held weakly; once it is gone, the switch is silently skipped.
void BaseContext::SwitchTo(ContextInitializerType target)
{
    if (const auto transitionManager = TransitionManager.Lock())
        transitionManager->Switch(target, true);
}

// Hides and disposes every registered controller, open or not. A second call does nothing.
void BaseContext::Dispose()
{
    if (_disposed)
        return;
    // Set before the controllers are touched, so that one asking to open another while it hides is
    // turned away by OpenController.
    _disposed = true;
    const auto pin = Self(this);
    // The copy keeps the loop valid and the controllers alive, whatever their Hide and Dispose do
    // to the lists.
    const auto controllers = _controllers;
    for (const auto& [key, controller] : controllers) {
        controller->Hide();
        controller->Dispose();
    }
    _listeners.Clear();
    _controllers.clear();
    _activeControllers.clear();
    _superiorControllers.clear();
}

} // namespace Quadrel::Core
