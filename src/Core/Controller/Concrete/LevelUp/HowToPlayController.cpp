/*
 * Loads the how-to-play view, registers itself as its listener and closes when the back button is
 * pressed.
 */
#include "Core/Controller/Concrete/LevelUp/HowToPlayController.h"

#include "Core/Contexts/IContext.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

HowToPlayController::HowToPlayController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                         Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context))
{
    ViewName = Core::ViewName::HowToPlayView;
}

Task<std::optional<ViewData>> HowToPlayController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IHowToPlayView>(Core::ViewName::HowToPlayView);
    if (const auto view = As<IHowToPlayView>(data.View.Lock()))
        view->SetListener(Handle<IHowToPlayListener>(this));
    co_return data;
}

// Closes through the context while that still exists, so the context carries out the closing
// itself; if it is gone, the controller hides on its own and nobody awaits the task.
void HowToPlayController::OnBackButtonPressed()
{
    if (const auto context = Context.Lock())
        context->Close<HowToPlayController>();
    else
        Hide().Forget();
}

} // namespace Quadrel::Core
