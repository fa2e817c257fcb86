/*
 * Turns a popup model into a view and routes the view's presses back to the model's buttons. The
 * model is read twice: at load for the view name, layer and order, and on each show for the
 * message and buttons, so a changed message appears at the next show while a changed layer flag
 * needs a new load. Hiding empties the model's buttons, so they must be set again before another
 * show. The unload raises the event by which the manager drops the popup from its list.
 */
#include "Core/Controller/Popup/BasicPopupController.h"

#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/View/Interface/IBasicPopupView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

constexpr int MiddleOrder = 10;
constexpr int OnTopOrder = 100;
constexpr int OverlayOrder = 150;

/// The popup's close, which the back key presses: its close button, or else its one button when that button does
/// nothing but close it (a message to acknowledge). A popup whose buttons all act has none.
PopupCloseButton CloseOf(const BasicPopupModel& model)
{
    const auto isClose = [](const std::optional<BasicPopupButton>& button) {
        return button && button->Type == PopupButtonType::Close;
    };
    if (isClose(model.LeftButton))
        return PopupCloseButton::Left;
    if (isClose(model.RightButton))
        return PopupCloseButton::Right;
    // Equal means both buttons or neither, so past this check exactly one is set and the choice
    // below cannot dereference an empty optional.
    if (model.LeftButton.has_value() == model.RightButton.has_value())
        return PopupCloseButton::None;
    const BasicPopupButton& only = model.LeftButton ? *model.LeftButton : *model.RightButton;
    if (only.ButtonAction || !only.IsDisposableOnAction)
        return PopupCloseButton::None;
    return model.LeftButton ? PopupCloseButton::Left : PopupCloseButton::Right;
}

} // namespace

BasicPopupController::BasicPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                           Handle<IContext> context, std::shared_ptr<BasicPopupModel> model) :
    BaseController(serviceLocator, std::move(context)),
    _basicPopupModel(model ? std::move(model) : serviceLocator->Get<BasicPopupModel>())
{
    // The locator may have given no model either; the other methods dereference this pointer
    // unchecked, so it must not stay null.
    if (!_basicPopupModel)
        _basicPopupModel = std::make_shared<BasicPopupModel>();
}

Task<std::optional<ViewData>> BasicPopupController::LoadView()
{
    const BasicPopupModel& model = *_basicPopupModel;
    const auto name = model.Type != PopupType::Default ? ViewName::VuredPopupView : ViewName::BasicPopupView;
    const auto layer = model.IsOverlay || model.IsOnTop ? LayerName::TopUI : LayerName::MiddleUI;
    // Overlay wins over on-top: both flags give 150, on-top alone 100, neither 10 on the middle
    // layer.
    const int order = model.IsOverlay ? OverlayOrder : model.IsOnTop ? OnTopOrder : MiddleOrder;
    co_return co_await ViewGenerator->GetView(name, layer, order, ViewType::Of<IBasicPopupView>());
}

void BasicPopupController::OnViewLoaded()
{
    if (const auto view = ViewAs<IBasicPopupView>())
        view->SetListener(Handle<IBasicPopupListener>(this));
}

void BasicPopupController::OnViewShown()
{
    const auto view = ViewAs<IBasicPopupView>();
    if (!view)
        return;
    const BasicPopupModel& model = *_basicPopupModel;
    // Foreground clicks stay off while the message and buttons are replaced; the model's own
    // setting is applied afterwards.
    view->SetCanClickForeground(false);
    view->SetMessage(model.Message);
    if (model.LeftButton)
        view->AddLeftButton(model.LeftButton->Type, model.LeftButton->ButtonText);
    else
        view->RemoveLeftButton();
    if (model.RightButton)
        view->AddRightButton(model.RightButton->Type, model.RightButton->ButtonText);
    else
        view->RemoveRightButton();
    view->SetCanClickForeground(model.CanClickForeground);
    view->SetCanShowBackground(model.CanShowBackground);
    view->SetCloseButton(CloseOf(model));
}

void BasicPopupController::OnLeftButtonPressed()
{
    Press(_basicPopupModel->LeftButton);
}

void BasicPopupController::OnRightButtonPressed()
{
    Press(_basicPopupModel->RightButton);
}

void BasicPopupController::Press(const std::optional<BasicPopupButton>& pressed)
{
    // The action may hide or dispose this popup, which empties the model's buttons: work on a copy, and keep the
    // popup alive until the press is over.
    const auto pin = Self(this);
    const std::optional<BasicPopupButton> button = pressed;
    if (!button)
        return;
    if (button->ButtonAction)
        button->ButtonAction();
    if (button->IsDisposableOnAction)
        Dispose();
}

Task<> BasicPopupController::Hide()
{
    const auto pin = Self(this);
    Task<> hidden = BaseController::Hide();
    if (const auto view = ViewAs<IBasicPopupView>()) {
        view->RemoveLeftButton();
        view->RemoveRightButton();
        view->SetCloseButton(PopupCloseButton::None);
    }
    // Runs once the base hide has started, without waiting for its task, so a press that arrives
    // during the hide finds an empty button and Press returns without acting.
    _basicPopupModel->LeftButton.reset();
    _basicPopupModel->RightButton.reset();
    return hidden;
}

void BasicPopupController::OnViewUnloadStarted()
{
    // Hands over the shared pointer itself, since the manager finds the popup in its list by
    // comparing pointers.
    OnDisposed.RaiseGuarded(Self(this));
}

} // namespace Quadrel::Core
