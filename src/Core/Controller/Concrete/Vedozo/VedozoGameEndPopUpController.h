#pragma once

#include "Core/Controller/Concrete/Vedozo/VedozoScreens.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Vedozo/IVedozoGameEndPopUpListener.h"
#include "Core/View/Interface/Vedozo/IVedozoGameEndView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IAudioController;
class IRemoteLayer;
class ITransitionManager;

/// The result of a race game, opened with the game's result: the two players with the winner marked, the sound of
/// a win or a loss, and the way back to the race lobby a few seconds later. With the connection down the popup
/// stays and the app's reconnection takes over.
class VedozoGameEndPopUpController final : public DisposableBaseController<VedozoGameResult>,
                                           public IVedozoGameEndController,
                                           public IControllerDataContainer<VedozoGameResult>,
                                           public IVedozoGameEndPopUpListener
{
public:
    VedozoGameEndPopUpController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsPreconditionsSatisfied() const override { return ControllerOpenData.has_value(); }
    void LeaveTable() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override {}
    void OnViewShown() override;
    void OnViewUnloadStarted() override {}

private:
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<IAudioController> _audio;
    Handle<ITransitionManager> _transitions;
    std::shared_ptr<IRemoteLayer> _remote;
    std::shared_ptr<IVedozoGameEndView> _view;
    VedozoGameResult _winnerData;
};

} // namespace Quadrel::Core
