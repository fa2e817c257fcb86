/*
 * Carries one view from request to release. Show shows a view that is there, joins a load in
 * flight or starts Load, which awaits LoadView and passes the result through OnViewCreated to
 * ShowView. Hide and UnloadView can come at any point between, also from inside the hooks. So
 * _closedBeforeShow carries a hide over to the moment the view arrives, and a saved copy of _life,
 * compared after the wait and after outside calls, tells whether an unload has come meanwhile.
 */
#include "Core/Controller/BaseController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Game/OwnTurnTime.h"
#include "Core/Service/AutoDisplay/IAutoDisplayViewService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Theme/IThemeService.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/View/Interface/ITableCover.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

BaseController<void>::BaseController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    Context(std::move(context)), ViewGenerator(serviceLocator->Get<IViewGenerator>()),
    _loadingController(serviceLocator->Get<ILoadingController>()),
    _localTrackingService(serviceLocator->Get<ILocalTrackingService>()), _ownTurn(serviceLocator->Get<OwnTurnTime>())
{
    DisplayViewService = serviceLocator->Get<IAutoDisplayViewService>();
    ThemeService = serviceLocator->Get<IThemeService>();
}

BaseController<void>::~BaseController() = default;

Task<std::optional<ViewData>> BaseController<void>::LoadView()
{
    return Task<std::optional<ViewData>>::FromResult(std::nullopt);
}

Task<> BaseController<void>::Show(std::function<void()> callback)
{
    // Replaces the callback of an earlier show still waiting, even with an empty one: two shows
    // during one load run just the second callback, once.
    _showCallback = std::move(callback);
    if (_viewLoaded) {
        ShowView();
        return Task<>::Completed();
    }
    if (_viewLoading && _load) {
        // One load at a time: a show while the view is on its way only renews the wish, which a hide made before
        // had cancelled.
        _closedBeforeShow = false;
        return _load;
    }
    const bool showOverlay = TriggerLoadingAnimation() && _loadingController;
    if (showOverlay)
        _loadingController->Show();
    _viewLoaded = false;
    // Set before the call, since Load clears it at its end: set afterwards, it would stay true
    // after a load that ended at once.
    _viewLoading = true;
    _load = Load(_life, showOverlay);
    return _load;
}

Task<> BaseController<void>::Load(std::uint64_t life, bool showedOverlay)
{
    std::optional<ViewData> loaded;
    try {
        loaded = co_await LoadView();
    } catch (...) {
        if (!Holds<CanceledException>(std::current_exception()))
            Logger::Error("[{0}]::LoadView: {1}", TypeName(), Describe(std::current_exception()));
    }
    // Example: a load started at _life 0 is still waiting when UnloadView makes it 1, and a new
    // Show starts a second load. The first one then returns here without touching the flags, which
    // now describe the second.
    if (life != _life) {
        // Disposed while the view was on its way: this view belongs to nobody.
        if (loaded)
            Release(*loaded);
        if (showedOverlay)
            _loadingController->Hide();
        co_return;
    }
    if (!loaded || !loaded->View) {
        _viewLoading = false;
        _closedBeforeShow = false;
        if (showedOverlay)
            _loadingController->Hide();
        co_return;
    }
    OnViewCreated(*loaded);
}

// Works from data and not from the members, which this view never reached and which may already
// describe a later one.
void BaseController<void>::Release(const ViewData& data)
{
    if (const auto view = data.View.Lock())
        view->Dispose();
    if (ViewGenerator)
        ViewGenerator->OnViewDisposed(data.ViewName, data.LayerName, data.SortingOrder);
}

void BaseController<void>::OnViewCreated(const ViewData& data)
{
    ViewName = data.ViewName;
    _layerName = data.LayerName;
    _sortingOrder = data.SortingOrder;
    if (TriggerLoadingAnimation() && _loadingController)
        _loadingController->Hide();
    _view = data.View;
    if (const auto cover = As<ITableCover>(data.View.Lock()); cover && _ownTurn)
        cover->FollowOwnTurn(_ownTurn);
    // The flags change before ShowView, because the Hide it may call copies _viewLoading into
    // _closedBeforeShow and would mark the loaded view as closed again.
    _viewLoaded = true;
    _viewLoading = false;
    ShowView();
}

void BaseController<void>::ShowView()
{
    const auto pin = Self(this);
    // A hide came during the load. The view is hidden unshown but stays loaded, so the next Show
    // brings it up without another load.
    if (_closedBeforeShow) {
        _closedBeforeShow = false;
        Hide();
        return;
    }
    const std::uint64_t life = _life;
    if (const auto view = _view.Lock())
        view->Show();
    _isActive = true;
    // The show callback and `OnViewLoaded` may close or dispose this controller; what follows is then not wanted.
    const auto stillShown = [&] { return life == _life && _isActive; };
    // Taken out of the member before it runs, so that a callback that calls Show again can leave a
    // new one there.
    if (auto callback = std::exchange(_showCallback, nullptr))
        callback();
    if (!stillShown())
        return;
    if (!_isOnViewLoadedTriggered) {
        _isOnViewLoadedTriggered = true;
        OnViewLoaded();
        if (!stillShown())
            return;
    }
    OnViewShown();
}

void BaseController<void>::OnViewShown()
{
    if (const auto trackable = As<ITrackable>(Self(this)); trackable && _localTrackingService)
        _localTrackingService->PageOpened(trackable);
    _onViewOpened.RaiseGuarded();
}

Task<> BaseController<void>::Hide()
{
    _isActive = false;
    const auto view = _view.Lock();
    Task<> hidden = view ? view->Hide() : Task<>::Completed();
    _closedBeforeShow = _viewLoading;
    const auto self = Self(this);
    if (As<IAutoDisplayable>(self) && DisplayViewService)
        DisplayViewService->ViewClosed(self);
    if (const auto trackable = As<ITrackable>(self); trackable && _localTrackingService)
        _localTrackingService->PageClosed(trackable);
    hidden.Callback(Weak(this, [this](const Task<>& done) {
        if (!done.IsCanceled())
            _onViewClosed.RaiseGuarded();
    }));
    return hidden;
}

void BaseController<void>::Dispose()
{
    UnloadView();
}

void BaseController<void>::UnloadView()
{
    const auto pin = Self(this);
    ++_life;
    OnViewUnloadStarted();
    WhileLoaded.Clear();
    if (const auto view = _view.Lock())
        view->Dispose();
    _view.Reset();
    _viewLoaded = false;
    _viewLoading = false;
    _closedBeforeShow = false;
    _isActive = false;
    _showCallback = nullptr;
    _load = {};
    // Clearing the events means that a hide still running reaches no subscriber when it ends, and
    // that whoever shows the controller again must subscribe anew.
    _onViewClosed.Clear();
    _onViewOpened.Clear();
    if (const auto trackable = As<ITrackable>(Self(this)); trackable && _localTrackingService)
        _localTrackingService->PageClosed(trackable);
    _isOnViewLoadedTriggered = false;
    if (ViewGenerator)
        ViewGenerator->OnViewDisposed(ViewName, _layerName, _sortingOrder);
}

bool BaseController<void>::PressCloseButton()
{
    const auto view = _view.Lock();
    return _isActive && view && view->PressCloseButton();
}

void BaseController<void>::ChangeRenderMode(bool isRendering)
{
    if (const auto view = _view.Lock())
        view->ChangeRenderMode(isRendering);
}

} // namespace Quadrel::Core
