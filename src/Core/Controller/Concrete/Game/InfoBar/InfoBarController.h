#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/View/Interface/InfoBar/IInfoBarListener.h"
#include "Core/View/Interface/InfoBar/IInfoBarView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class InfoBarModel;

/// Shows the info bar's queued texts one after another: the next one is taken from the model only when the bar has
/// slid the last one out. A text queued while no view listens waits for the next addition.
class InfoBarController final : public BaseController<>, public IInfoBarListener
{
public:
    InfoBarController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsWidget() const override { return true; }
    void OnMessageShowed() override;

    bool IsViewBusy() const { return _isViewBusy; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void ShowMessage();

    std::shared_ptr<InfoBarModel> _model;
    std::shared_ptr<IInfoBarView> _view;
    bool _isViewBusy = false;
};

} // namespace Quadrel::Core
