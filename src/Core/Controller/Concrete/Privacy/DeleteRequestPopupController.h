/*
 * Declares the deletion notice, a popup whose only player input is one button. It keeps no state
 * about the account: it holds just the two services that opening the page needs, both taken from
 * the service locator at construction.
 */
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

class ILegalDataProvider;
class ILoadingController;

// Has no members: it is a type by which the popup can be named without its concrete class.
class IDeleteRequestPopupController : public virtual Object
{};

/// The notice of an account whose deletion was asked for; its button opens the privacy portal's deletion page.
class DeleteRequestPopupController final : public DisposableBaseController<>,
                                           public IDeleteRequestPopupController,
                                           public IDeleteRequestPopupListener
{
public:
    DeleteRequestPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }
    void OnControlButtonClicked() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    // The listener is already set in LoadView and nothing is subscribed, so loading and unloading
    // have no work here.
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}

private:
    // Both services are passed to the page helper as they are, without a null check in this class.
    std::shared_ptr<ILegalDataProvider> _legalData;
    std::shared_ptr<ILoadingController> _loading;
};

} // namespace Quadrel::Core
