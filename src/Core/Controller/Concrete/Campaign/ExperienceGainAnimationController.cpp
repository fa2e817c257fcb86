/*
 * Shows the level-up view when the level service reports a level gained, and hides it when the
 * view says its animation is over. LoadView makes this controller the view's listener, which is
 * how OnAnimationEnded is reached.
 */
#include "Core/Controller/Concrete/Campaign/ExperienceGainAnimationController.h"

#include "Core/Service/Level/ILevelService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

ExperienceGainAnimationController::ExperienceGainAnimationController(
    const std::shared_ptr<ServiceLocator>& serviceLocator, const std::shared_ptr<IControllerListener>& owner) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner),
    _levelService(serviceLocator->Get<ILevelService>())
{
    ViewName = Core::ViewName::ExperienceGainAnim;
}

bool ExperienceGainAnimationController::CanShow()
{
    return _levelService && _levelService->HasLeveledUp();
}

Task<std::optional<ViewData>> ExperienceGainAnimationController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IExperienceGainView>(Core::ViewName::ExperienceGainAnim);
    if (const auto view = As<IExperienceGainView>(data.View.Lock()))
        view->SetListener(Handle<IExperienceGainListener>(this));
    co_return data;
}

void ExperienceGainAnimationController::OnAnimationEnded()
{
    const auto pin = Self(this);
    // The exchange returns the old value, so the first call passes and a repeated one stops here.
    // Nothing resets `_ended`: one controller clears the history and hides only once.
    if (std::exchange(_ended, true))
        return;
    if (_levelService)
        _levelService->ClearLevelUpHistory();
    Hide().Forget();
}

} // namespace Quadrel::Core
