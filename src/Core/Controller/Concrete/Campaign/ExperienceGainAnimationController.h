#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/View/Interface/Campaign/IExperienceGainListener.h"
#include "Core/View/Interface/Campaign/IExperienceGainView.h"

#include <memory>

namespace Quadrel::Core {

class ILevelService;

/// What the level-up star popup is known by.
class IExperienceGainAnimationController : public virtual Object
{};

/// The level-up star in the lobby: it comes once the player has gone up a level, plays its flight and closes by
/// itself, and the recorded level-ups are then forgotten so that the star does not come again for them.
class ExperienceGainAnimationController final : public BaseCampaignController,
                                                public IExperienceGainAnimationController,
                                                public IExperienceGainListener
{
public:
    ExperienceGainAnimationController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                      const std::shared_ptr<IControllerListener>& owner);

    bool CanShow() override;
    void OnAnimationEnded() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}

private:
    std::shared_ptr<ILevelService> _levelService;
    bool _ended = false;
};

} // namespace Quadrel::Core
