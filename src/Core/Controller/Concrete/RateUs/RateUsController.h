#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/View/Interface/RateUs/IRateUsListener.h"
#include "Core/View/Interface/RateUs/IRateUsView.h"

namespace Quadrel::Core {

class IRateUsService;

class IRateUsController : public virtual Object
{};

/// The rating prompt of the lobby's popup queue. A rating ends the prompt for good and leads to the store's review
/// or, for a low one while the server asks for it, to the feedback form; "later" or the back key keep it away for a
/// week.
class RateUsController final : public BaseCampaignController,
                               public IRateUsController,
                               public IRateUsListener,
                               public IBackButtonClickable
{
public:
    RateUsController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                     const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;
    void OnRateUsButtonClicked(int starRate) override;
    void OnLaterButtonClicked() override;
    void OnAndroidBack() override { OnLaterButtonClicked(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    CampaignPtr _campaign;
    std::shared_ptr<IRateUsService> _rateUs;
    bool _answered = false;
};

} // namespace Quadrel::Core
