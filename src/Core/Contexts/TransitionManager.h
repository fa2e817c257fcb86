#pragma once

#include "Core/Contexts/IContextInitializer.h"
#include "Core/Contexts/ITransitionManager.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <map>

namespace Quadrel::Core {

class IRemoteLayer;
class ITransitionController;
class UserModel;

/// Moves the app between its screen contexts. A switch holds back the game-server messages (except on the way to the
/// login screen), disposes the previous screen's services, builds the new locator, covers the screen, builds the new
/// context and shows its main screen, and lets the held messages through once the cover has gone.
///
/// A switch asked for while another is still under way takes over: the earlier one builds nothing more.
class TransitionManager final : public ITransitionManager, public IDisposable
{
public:
    Event<std::shared_ptr<IContext>>& OnContextChanged() override { return _onContextChanged; }
    Event<ContextType, ContextType>& OnTransitionCompleted() override { return _onTransitionCompleted; }
    Event<>& OnAnimationClosed() override { return _onAnimationClosed; }

    /// Takes the login and menu initializers that the app always has; others are added with `SetInitializer`.
    void Initialize(std::shared_ptr<MasterServiceLocator> masterServiceLocator) override;
    void SetInitializer(ContextInitializerType target, std::shared_ptr<IContextInitializer> initializer);
    void Switch(ContextInitializerType target, bool isAnimated, Task<> runBeforeClose = {}) override;

    const std::shared_ptr<IContext>& CurrentContext() const { return _currentContext; }

    /// The app ends: disposes the current screen and lets go of it, and of everything the switches held, which may
    /// hold this manager in turn.
    void Dispose() override;

private:
    void BuildContext(std::uint64_t generation, ContextInitializerType target,
                      std::shared_ptr<IContextInitializer> initializer,
                      std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> locator);
    /// Takes the kinds of its switch: the sign-out clearing of the user model rewrites the model's own.
    void CloseCover(std::uint64_t generation, ContextType previousKind, ContextType currentKind);
    void OnCoverGone();
    std::shared_ptr<IRemoteLayer> RemoteLayer();

    Event<std::shared_ptr<IContext>> _onContextChanged;
    Event<ContextType, ContextType> _onTransitionCompleted;
    Event<> _onAnimationClosed;
    /// Held weakly: the master locator holds this manager, and whoever made the master keeps it.
    Handle<MasterServiceLocator> _masterServiceLocator;
    std::shared_ptr<IContext> _currentContext;
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> _currentContextServiceLocator;
    std::map<ContextInitializerType, std::shared_ptr<IContextInitializer>> _initializers;
    std::shared_ptr<ITransitionController> _transitionController;
    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    std::uint64_t _switches = 0;
    Runtime::Subscriptions _coverListening;
};

} // namespace Quadrel::Core
