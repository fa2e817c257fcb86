#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/Privacy/IDeleteRequestPopupListener.h"
#include "Core/View/Interface/Privacy/IDeleteRequestPopupView.h"
#include "Core/View/Interface/Privacy/IGdprPopupListener.h"
#include "Core/View/Interface/Privacy/IGdprPopupView.h"
#include "Core/View/Interface/Privacy/ISuspendedPopupView.h"
#include "Core/View/Interface/Privacy/IVppaListener.h"
#include "Core/View/Interface/Privacy/IVppaPopupView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IVppaService;

/// The video-privacy consent dialog. It has no close button and ignores the back key: the sign-in waits until the
/// player accepts, and the acceptance is recorded after the dialog has closed.
class VppaController final : public DisposableBaseController<>, public IVppaListener
{
public:
    VppaController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }
    void OnAcceptButtonPressed() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    std::shared_ptr<IVppaService> _vppa;
};

} // namespace Quadrel::Core
