/*
 * Carries a switch between screen contexts through three stages: `Switch` replaces the service
 * locator and covers the screen, `BuildContext` replaces the context and shows it, and
 * `CloseCover` takes the cover away. The stages can be linked by callbacks, so another switch may
 * come in between; a counter of switches tells a stage whether its own is still the latest.
 * Game-server messages paused in the first stage are resumed by `OnCoverGone`. `Initialize` has to
 * come first, since without a master locator a switch does nothing.
 */
#include "Core/Contexts/TransitionManager.h"

#include "Core/Contexts/BindContext.h"
#include "Core/Contexts/LoginContextInitializer.h"
#include "Core/Contexts/MenuContextInitializer.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Utils/IClearable.h"
#include "Core/Utils/IContextClearable.h"
#include "Runtime/Enum.h"

namespace Quadrel::Core {

void TransitionManager::Initialize(std::shared_ptr<MasterServiceLocator> masterServiceLocator)
{
    _masterServiceLocator = masterServiceLocator;
    _transitionController = masterServiceLocator->Get<ITransitionController>(ContextInitializerType::Master);
    _userModel = masterServiceLocator->Get<UserModel>(ContextInitializerType::Master);
    _initializers[ContextInitializerType::Login] = New<LoginContextInitializer>();
    _initializers[ContextInitializerType::Menu] = New<MenuContextInitializer>();
    if (_transitionController)
        _coverListening.Add(_transitionController->OnTransitionAnimationCompleted(), this,
                            &TransitionManager::OnCoverGone);
}

// A switch already under way keeps the initializer it started with.
void TransitionManager::SetInitializer(ContextInitializerType target, std::shared_ptr<IContextInitializer> initializer)
{
    _initializers[target] = std::move(initializer);
}

// Looked up on first use and kept; while the lookup gives nothing, the next call tries again.
std::shared_ptr<IRemoteLayer> TransitionManager::RemoteLayer()
{
    if (const auto master = _masterServiceLocator.Lock(); master && !_remoteLayer)
        _remoteLayer = master->Get<IRemoteLayer>(ContextInitializerType::Master);
    return _remoteLayer;
}

void TransitionManager::Switch(ContextInitializerType target, bool isAnimated, Task<> runBeforeClose)
{
    // Holds the manager for the whole call, since disposing the old services may drop other
    // references to it.
    const auto pin = Self(this);
    const auto master = _masterServiceLocator.Lock();
    if (!master)
        return;
    if (target != ContextInitializerType::Login)
        if (const auto remoteLayer = RemoteLayer())
            remoteLayer->Pause();
    const auto initializer = _initializers.find(target);
    if (initializer == _initializers.end() || !initializer->second)
        return;
    // The member is emptied before `Dispose` runs, so code called from there can't reach the
    // half-disposed locator through it.
    if (const auto previous = std::exchange(_currentContextServiceLocator, nullptr))
        previous->Dispose();
    _currentContextServiceLocator = initializer->second->Initialize(master);

    // The first switch gets 1. If a second comes while the first is covering, the counter is 2,
    // and the first one's build finds that 1 differs from 2 and stops.
    const std::uint64_t generation = ++_switches;
    const auto build = [this, generation, target, made = initializer->second, locator = _currentContextServiceLocator] {
        BuildContext(generation, target, made, locator);
    };
    if (!isAnimated || !_transitionController) {
        build();
        return;
    }
    // The build waits for the cover and then for the caller's task, so the old context isn't
    // replaced in plain view.
    _transitionController->AnimateOpen(Weak(this, [this, build, runBeforeClose] {
        const Task<> before = runBeforeClose ? runBeforeClose : Task<>::Completed();
        before.Callback(Weak(this, build));
    }));
}

void TransitionManager::BuildContext(std::uint64_t generation, ContextInitializerType target,
                                     std::shared_ptr<IContextInitializer> initializer,
                                     std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> locator)
{
    // A later switch took over while this one was covering or waiting: its locator is not this one's.
    const auto master = _masterServiceLocator.Lock();
    if (generation != _switches || !master)
        return;
    // The old context outlives its services, which `Switch` has already disposed, so its `Dispose`
    // can't count on them.
    if (const auto previous = std::exchange(_currentContext, nullptr))
        previous->Dispose();

    // The cast relies on both enums giving the same screen the same number.
    ContextType previousKind{}, currentKind = static_cast<ContextType>(target);
    if (_userModel) {
        // Going from login to the menu leaves `PrevContext` as login and `CurrentContext` as menu.
        // The kinds are also kept in locals because the clearing below may rewrite the model.
        _userModel->PrevContext = _userModel->CurrentContext;
        _userModel->CurrentContext = currentKind;
        previousKind = _userModel->PrevContext;
    }
    for (const auto& clearable : master->GetAll<IContextClearable>(ContextInitializerType::Master))
        Guarded([&] { clearable->ContextClear(); });
    // Runs before the new context is created, so the login screen starts from cleared objects.
    if (target == ContextInitializerType::Login)
        for (const auto& clearable : master->GetAll<IClearable>(ContextInitializerType::Master))
            Guarded([&] { clearable->Clear(); });
    Logger::Info("[TransitionManager]::ContextChanged: PrevContext: {0}, CurrentContext: {1}", EnumName(previousKind),
                 EnumName(currentKind));

    _currentContext = initializer->CreateContext(locator);
    const Task<> shown = _currentContext->ShowMain(previousKind);
    _onContextChanged.RaiseGuarded(_currentContext);
    if (!shown) {
        if (_transitionController)
            _transitionController->AnimateClose();
        _onTransitionCompleted.RaiseGuarded(previousKind, currentKind);
        Logger::Info("[TransitionManager]::TransitionCompleted");
        return;
    }
    shown.Callback(Weak(
        this, [this, generation, previousKind, currentKind] { CloseCover(generation, previousKind, currentKind); }));
}

void TransitionManager::CloseCover(std::uint64_t generation, ContextType previousKind, ContextType currentKind)
{
    // A slow screen may finish after another switch began; closing the cover then would reveal the
    // newer one half built.
    if (generation != _switches)
        return;
    if (_transitionController)
        _transitionController->AnimateClose(Weak(this, [this] { _onAnimationClosed.RaiseGuarded(); }));
    // Raised once the closing has been asked for; `OnAnimationClosed` comes from the callback
    // above, when the cover has closed.
    _onTransitionCompleted.RaiseGuarded(previousKind, currentKind);
    Logger::Info("[TransitionManager]::TransitionCompleted");
}

void TransitionManager::OnCoverGone()
{
    // A switch to login doesn't pause the messages, so the end of its cover doesn't resume them.
    if (_userModel && _userModel->CurrentContext != ContextType::Login)
        if (const auto remoteLayer = RemoteLayer())
            remoteLayer->Resume();
}

void TransitionManager::Dispose()
{
    // Puts callbacks still pending from earlier switches out of date, so none of them builds a
    // context after the end.
    ++_switches;
    if (const auto context = std::exchange(_currentContext, nullptr))
        context->Dispose();
    _currentContextServiceLocator.reset();
    _initializers.clear();
    _transitionController.reset();
    _userModel.reset();
    _remoteLayer.reset();
}

} // namespace Quadrel::Core
