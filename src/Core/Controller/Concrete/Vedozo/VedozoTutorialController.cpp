/*
 * Loads the introduction pages and, on the close press, replaces them with the rules page. Both
 * steps go through the context by interface key, so this controller needs no knowledge of the
 * rules controller's class.
 */
#include "Core/Controller/Concrete/Vedozo/VedozoTutorialController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Vedozo/VedozoLobbyController.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VedozoTutorialController::VedozoTutorialController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                   Handle<IContext> context) :
    VedozoPageController(serviceLocator, std::move(context))
{
    ViewName = Core::ViewName::VedozoTutorial;
}

Task<std::optional<ViewData>> VedozoTutorialController::LoadView()
{
    // Keeps the controller alive while the view loads, as `this` is used again after the wait.
    const auto pin = Self(this);
    const ViewData data =
        co_await ViewGenerator->GetViewFromMiddle<IVedozoTutorialView>(Core::ViewName::VedozoTutorial, 0);
    if (const auto view = As<IVedozoTutorialView>(data.View.Lock()))
        view->SetListener(Handle<IVedozoPageListener>(this));
    co_return data;
}

void VedozoTutorialController::OnCloseButtonPressed()
{
    // Close may release the last outside reference to this controller, yet Context is read after
    // it.
    const auto pin = Self(this);
    Close();
    if (const auto context = Context.Lock())
        context->Open<IVedozoRulesController>();
}

// Only closes the pages; the step to the rules belongs to the button press, so closing by another
// route does not open them.
void VedozoTutorialController::Close()
{
    if (const auto context = Context.Lock())
        context->Close<IVedozoTutorialController>();
}

} // namespace Quadrel::Core
