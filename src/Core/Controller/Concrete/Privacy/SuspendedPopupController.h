/*
 * Declares the suspended-account notice and the empty interface that stands for it. The controller
 * holds only the model its id is read from, and it takes no part in back-key handling.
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

class CorvaneModel;

// Carries no methods; it lets other code refer to the notice by type without depending on the
// final class below.
class ISuspendedPopupController : public virtual Object
{};

/// The notice of a suspended account: the player's maker id and nothing to press; the sign-in ends here.
class SuspendedPopupController final : public DisposableBaseController<>, public ISuspendedPopupController
{
public:
    SuspendedPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    // Empty because the controller starts no task and subscribes to nothing, so there is nothing
    // to stop before the view goes.
    void OnViewUnloadStarted() override {}

private:
    // Read when the view has loaded, not at construction, so the notice shows the id the model
    // holds at that moment; may be null.
    std::shared_ptr<CorvaneModel> _corvane;
};

} // namespace Quadrel::Core
