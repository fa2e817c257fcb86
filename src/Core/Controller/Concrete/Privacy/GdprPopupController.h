/*
 * Declares the popup that shows the player's id and PIN, together with the empty interface by
 * which it is closed. Both ways out, the button and the back key, run through
 * OnCloseButtonClicked, so a change to closing belongs there.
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
class ICorvanePackageProvider;
class ILoadingController;

// Has no members: it serves as the type argument of the context's Close call, so the popup can be
// named without its concrete class.
class IGdprPopupController : public virtual Object
{};

/// The player's id and privacy PIN, fetched when the popup opens; closed by its button or the back key.
class GdprPopupController final : public DisposableBaseController<>,
                                  public IGdprPopupController,
                                  public IGdprPopupListener,
                                  public IBackButtonClickable
{
public:
    GdprPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }
    void OnCloseButtonClicked() override;
    void OnAndroidBack() override { OnCloseButtonClicked(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    // Runs unawaited from OnViewLoaded; it handles standard exceptions from the cache itself,
    // because no caller looks at the outcome.
    Task<> FillPin();

    std::shared_ptr<CorvaneModel> _corvane;
    // May be null, in which case FillPin ends before touching the loading indicator or the view.
    std::shared_ptr<ICorvanePackageProvider> _corvanePackages;
    std::shared_ptr<ILoadingController> _loading;
};

} // namespace Quadrel::Core
