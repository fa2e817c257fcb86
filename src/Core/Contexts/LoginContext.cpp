/*
 * Fills the sign-in context with its controllers on the first `ShowMain` and opens the login
 * controller on every call. The others, such as the legal, age-gate and ban controllers, are only
 * registered here, so that they can later be opened by key over the same context.
 */
#include "Core/Contexts/LoginContext.h"

#include "Core/Controller/Campaign/CampaignControllerListener.h"
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Controller/Concrete/Legal/LegalController.h"
#include "Core/Controller/Concrete/Login/LoginController.h"
#include "Core/Controller/Concrete/LoginWithEmail/LoginWithEmailController.h"
#include "Core/Controller/Concrete/Privacy/AgeGateController.h"
#include "Core/Controller/Concrete/Privacy/BanPopupController.h"
#include "Core/Controller/Concrete/Privacy/DeleteRequestPopupController.h"
#include "Core/Controller/Concrete/Privacy/GdprPopupController.h"
#include "Core/Controller/Concrete/Privacy/SuspendedPopupController.h"
#include "Core/Controller/Concrete/Privacy/VppaController.h"
#include "Core/Model/UserModel.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

Task<> LoginContext::ShowMain(ContextType /*previous*/)
{
    // The login controller stands for the whole set: it is added first, so finding it means the
    // block has run, and a repeated `ShowMain` registers nothing twice.
    if (!TryGet<LoginController>()) {
        Add<LoginController>(New<LoginController>(ServiceLocator, Handle<IContext>(this)));
        Add<LegalController>(New<LegalController>(ServiceLocator, Handle<IContext>(this)));
        // The type argument is the key: `Open<IBanPopupController>()` looks this one up, while
        // asking for `BanPopupController` would use another key.
        Add<IBanPopupController>(New<BanPopupController>(ServiceLocator, Handle<IContext>(this)));
        Add<VppaController>(New<VppaController>(ServiceLocator, Handle<IContext>(this)));
        Add<IAgeGateController>(New<AgeGateController>(ServiceLocator, Handle<IContext>(this)));
        Add<ISuspendedPopupController>(New<SuspendedPopupController>(ServiceLocator, Handle<IContext>(this)));
        Add<IDeleteRequestPopupController>(New<DeleteRequestPopupController>(ServiceLocator, Handle<IContext>(this)));
        Add<IGdprPopupController>(New<GdprPopupController>(ServiceLocator, Handle<IContext>(this)));
        // Before sign-in the report carries no user.
        Add<IFeedbackController>(New<FeedbackController>(ServiceLocator, Handle<IContext>(this), false));
        Add<ILoginWithEmailController>(New<LoginWithEmailController>(ServiceLocator, Handle<IContext>(this)));
    }
    // Must follow the registration, because `Open` finds the controller by its key.
    Open<LoginController>();
    return Task<>::Completed();
}

} // namespace Quadrel::Core
