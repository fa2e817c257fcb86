#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/View/Interface/IBasicPopupListener.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// One generic message popup: fills its view from the model on every show and runs the buttons' actions. A button
/// marked disposable on action closes the popup after its action.
class BasicPopupController : public BaseController<>, public IBasicPopupListener
{
public:
    /// Without a model it shows the one registered in the locator.
    BasicPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context,
                         std::shared_ptr<BasicPopupModel> model);

    const std::shared_ptr<BasicPopupModel>& Model() const { return _basicPopupModel; }

    /// Raised when the popup's view is unloaded.
    Event<std::shared_ptr<BasicPopupController>> OnDisposed;

    Task<> Hide() override;
    void OnLeftButtonPressed() override;
    void OnRightButtonPressed() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    void Press(const std::optional<BasicPopupButton>& button);

    std::shared_ptr<BasicPopupModel> _basicPopupModel;
};

} // namespace Quadrel::Core
