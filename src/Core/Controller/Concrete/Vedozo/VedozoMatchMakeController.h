#pragma once

#include "Core/Controller/Concrete/Vedozo/VedozoScreens.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Vedozo/IVedozoMatchMakeListener.h"
#include "Core/View/Interface/Vedozo/IVedozoMatchMakeView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IFacebookService;
class IRequestService;
class IVedozoService;
class UserModel;

/// The search for a race opponent: shows the player and the search, then the opponent the server found; closes when
/// the search is cancelled or times out. The game context that the found game opens disposes it.
class VedozoMatchMakeController final : public DisposableBaseController<>,
                                        public IVedozoMatchMakeController,
                                        public IVedozoMatchMakeListener
{
public:
    VedozoMatchMakeController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    void OnCancelButtonPressed() override;
    void OnFillTableButtonPressed() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    void OnMatchMakeCancelled();
    void OnOpponentFound(std::int64_t uid, const std::string& opponentName);

    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<IFacebookService> _facebook;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IVedozoMatchMakeView> _view;
};

} // namespace Quadrel::Core
