#pragma once

#include "Core/Controller/IController.h"
#include "Core/Controller/IControllerDataReceiver.h"
#include "Core/View/Interface/IViewGenerator.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <optional>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IAutoDisplayViewService;
class IContext;
class ILoadingController;
class ILocalTrackingService;
class IThemeService;
class OwnTurnTime;

template <class TData = void> class BaseController;

/// The life of a controller's one view: loaded on the first show, shown, hidden, and unloaded and handed back to the
/// view generator on `Dispose`. A controller is made with `New` once per screen context and lives as long as it.
///
/// Every step that calls out (hooks, callbacks, events) keeps the controller alive until it returns, since whoever
/// is called may drop the last reference to it.
///
/// A load in flight belongs to the controller's current life: when the controller is disposed meanwhile, the view
/// that arrives is released at once and nothing is called on the controller. A load that ends without a view leaves
/// the controller ready to be opened again.
template <> class BaseController<void> : public IController
{
public:
    using ServiceLocator = Pellacor::ServiceLocating::IServiceLocator;

    BaseController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~BaseController() override;

    Event<>& OnViewOpened() override { return _onViewOpened; }
    Event<>& OnViewClosed() override { return _onViewClosed; }

    bool ViewLoading() const override { return _viewLoading; }
    bool IsActive() const override { return _isActive; }
    bool ViewLoaded() const { return _viewLoaded; }
    bool IsOpaque() const override { return false; }
    bool IsSuperior() const override { return false; }
    bool IsWidget() const override { return false; }
    bool IsPreconditionsSatisfied() const override { return true; }
    bool TriggersTransitionAnimation() const override { return false; }
    bool TriggerLoadingAnimation() const override { return false; }

    Task<> Show(std::function<void()> callback = {}) override;
    Task<> Hide() override;
    /// Unloads the view; the controller may be shown again, which loads a new one.
    void Dispose() override;
    void ChangeRenderMode(bool isRendering) override;
    void OnDisconnected() override {}
    bool PressCloseButton() override;
    void Focus() override {}
    void UnFocus() override {}

protected:
    /// Runs once per loaded view, at its first show.
    virtual void OnViewLoaded() = 0;
    /// Runs first when the view is unloaded; `WhileLoaded` ends right after it.
    virtual void OnViewUnloadStarted() = 0;
    /// Requests the view; no view (the default) when the controller has none to show or may not show it now.
    virtual Task<std::optional<ViewData>> LoadView();
    /// Runs on every show: reports a trackable controller and raises `OnViewOpened`.
    virtual void OnViewShown();

    /// Adopts a view that did not come through `LoadView`, and shows it.
    void OnViewCreated(const ViewData& data);
    void ShowView();
    void UnloadView();

    /// The loaded view as its own interface; null when there is none or it is gone.
    template <class T> std::shared_ptr<T> ViewAs() const { return As<T>(_view.Lock()); }
    const Handle<IView>& View() const { return _view; }

    /// Subscriptions that end when the view is unloaded (and at the latest with the controller): what a controller
    /// follows while its view is there goes in here, and nobody removes it by hand.
    Subscriptions WhileLoaded;
    Handle<IContext> Context;
    std::shared_ptr<IViewGenerator> ViewGenerator;
    std::shared_ptr<IAutoDisplayViewService> DisplayViewService;
    std::shared_ptr<IThemeService> ThemeService;
    Core::ViewName ViewName = Core::ViewName::LoginView;

private:
    Task<> Load(std::uint64_t life, bool showedOverlay);
    void Release(const ViewData& data);

    Event<> _onViewOpened;
    Event<> _onViewClosed;
    std::shared_ptr<ILoadingController> _loadingController;
    std::shared_ptr<ILocalTrackingService> _localTrackingService;
    /// Handed to a view that may cover the table.
    std::shared_ptr<OwnTurnTime> _ownTurn;
    Handle<IView> _view;
    bool _viewLoaded = false;
    bool _viewLoading = false;
    bool _closedBeforeShow = false;
    bool _isActive = false;
    bool _isOnViewLoadedTriggered = false;
    LayerName _layerName = LayerName::Default;
    int _sortingOrder = 0;
    std::function<void()> _showCallback;
    Task<> _load;
    /// Counts the unloads, so that a load can tell whether it still belongs to the controller's present life.
    std::uint64_t _life = 0;
};

/// A controller that takes open data of a value type from the context's `Open` and forgets it on the next hide.
template <class TData> class BaseController : public BaseController<void>, public IControllerDataReceiver<TData>
{
public:
    using BaseController<void>::BaseController;

    void SetControllerData(std::optional<TData> data) override { ControllerOpenData = std::move(data); }

    Task<> Hide() override
    {
        const auto pin = Self(this);
        Task<> hidden = BaseController<void>::Hide();
        ControllerOpenData.reset();
        return hidden;
    }

protected:
    std::optional<TData> ControllerOpenData;
};

} // namespace Quadrel::Core
