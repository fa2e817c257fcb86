/*
 * Shows the special-day gift and claims it on a button press. CanShow only checks that the
 * announcement is listed; the gift itself is fetched when the view has loaded, and the claim uses
 * that stored pointer. The claim's callback first lifts the overlay, then either leaves the popup
 * open or removes the gift and hides the popup.
 */
#include "Core/Controller/Concrete/Announcement/RepublicDayAnnouncementController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Announcement/AnnouncementFactory.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/Announcement/ClaimBonusEvent.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

/// Web operations keep the overlay up at most this long.
constexpr TimeSpan ClaimOverlayTimeout = TimeSpan::FromSeconds(15);

} // namespace

// An empty claim is replaced by the gift-link request; a given one is used as it is.
RepublicDayAnnouncementController::RepublicDayAnnouncementController(
    const std::shared_ptr<ServiceLocator>& serviceLocator, const std::shared_ptr<IControllerListener>& owner,
    AnnouncementClaim claim) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner),
    _announcements(serviceLocator->Get<Announcements>()), _loading(serviceLocator->Get<ILoadingController>()),
    _claim(claim ? std::move(claim) : ClaimThroughGiftLink(serviceLocator))
{
    ViewName = Core::ViewName::RepublicDay;
}

bool RepublicDayAnnouncementController::CanShow()
{
    return _announcements && _announcements->GetAnnouncement(AnnouncementFactory::RepublicDay) != nullptr;
}

Task<std::optional<ViewData>> RepublicDayAnnouncementController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IRepublicDayAnnouncementPopup>(Core::ViewName::RepublicDay);
    if (const auto view = As<IRepublicDayAnnouncementPopup>(data.View.Lock()))
        view->SetListener(Handle<IRepublicDayAnnouncementListener>(this));
    co_return data;
}

void RepublicDayAnnouncementController::OnViewLoaded()
{
    // Looked up again, as the list may have changed since CanShow. If nothing is found, the popup
    // shows 0 and its button does nothing.
    _announcement = _announcements
                        ? As<GiftAnnouncementModel>(_announcements->GetAnnouncement(AnnouncementFactory::RepublicDay))
                        : nullptr;
    if (const auto view = ViewAs<IRepublicDayAnnouncementPopup>())
        view->SetAmount(_announcement ? _announcement->RewardAmount : 0);
}

void RepublicDayAnnouncementController::OnClaimButtonPressed()
{
    // A second press while a claim is running is ignored, so one gift is not requested twice at
    // once.
    if (!_announcement || _claiming)
        return;
    _claiming = true;
    if (_loading)
        _loading->ShowWithTimeout(ClaimOverlayTimeout, {});
    // Copied into the callback, so the fly-in's amount does not depend on what the field holds
    // when the answer comes.
    const std::int64_t amount = _announcement->RewardAmount;
    _claim(*_announcement).Callback(Weak(this, [this, amount](const Task<bool>& claimed) {
        // Cleared first, so that the button works again after a failure.
        _claiming = false;
        if (_loading)
            _loading->Hide();
        // The task's state is tested before its result is read; a faulted or cancelled claim thus
        // counts as failed, just like an answer of false.
        if (!claimed.IsSucceeded() || !claimed.Result()) {
            Logger::Warn("[RepublicDayAnnouncementController] the claim failed; the gift stays on offer");
            return;
        }
        _announcements->RemoveAnnouncement(_announcement);
        // Handed over before Hide, so that the closing popup already has the task.
        if (CurrencyAnimationService)
            SetPostCloseTask(CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, amount));
        Hide().Forget();
    }));
}

} // namespace Quadrel::Core
