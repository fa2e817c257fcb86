/*
 * Shows the rating prompt and passes the user's answer on to the rate service. Both answer
 * handlers share the _answered flag, so the first one to act wins and later presses, including the
 * back key after a rating, change nothing.
 */
#include "Core/Controller/Concrete/RateUs/RateUsController.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/RateUs/IRateUsService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

RateUsController::RateUsController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                   const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _rateUs(serviceLocator->Get<IRateUsService>())
{
    ViewName = Core::ViewName::RateUs;
}

bool RateUsController::CanShow()
{
    const bool available = _rateUs && _rateUs->IsAvailable();
    Logger::Info("[RateUsController]::CanShow {0}", available);
    // A prompt without a campaign depends on the service alone; with one, the campaign has to
    // agree as well.
    return available && (!_campaign || _campaign->CanShow());
}

Task<std::optional<ViewData>> RateUsController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IRateUsView>(Core::ViewName::RateUs);
    if (const auto view = As<IRateUsView>(data.View.Lock()))
        view->SetListener(Handle<IRateUsListener>(this));
    co_return data;
}

void RateUsController::OnViewLoaded()
{
    if (_rateUs)
        _rateUs->OnShown();
}

void RateUsController::OnRateUsButtonClicked(int starRate)
{
    if (_answered || !_rateUs)
        return;
    _answered = true;
    _rateUs->OnRateClicked();
    if (_rateUs->GetResult(starRate) == RateUsClickedResult::Review)
        _rateUs->ShowNativeReviewUi();
    Hide().Forget();
}

void RateUsController::OnLaterButtonClicked()
{
    if (_answered)
        return;
    _answered = true;
    // The local copy lets the last call reach the service without reading a member after Hide()
    // has started to close this controller.
    const auto rateUs = _rateUs;
    Hide().Forget();
    if (rateUs)
        rateUs->OnLaterClicked();
}

} // namespace Quadrel::Core
