/*
 * Shows the welcome gift with a message in the player's language and claims it on a button press.
 * CanShow stores the announcement that the later steps use, so it has to run before the view
 * loads; without it the view stays unfilled and the button does nothing. The claim's callback
 * hides the popup on either result, but only a won claim removes the announcement and plays the
 * chips' fly-in.
 */
#include "Core/Controller/Concrete/Announcement/WelcomeToNovumController.h"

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

WelcomeToNovumController::WelcomeToNovumController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                   const std::shared_ptr<IControllerListener>& owner,
                                                   AnnouncementClaim claim) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner),
    _announcements(serviceLocator->Get<Announcements>()), _loading(serviceLocator->Get<ILoadingController>()),
    _settings(serviceLocator->Get<SettingsModel>()),
    _claim(claim ? std::move(claim) : ClaimThroughGiftLink(serviceLocator))
{
    ViewName = Core::ViewName::WelcomeToNovumView;
}

bool WelcomeToNovumController::CanShow()
{
    // Each call overwrites the stored pointer, which becomes null once the announcement is no
    // longer listed.
    _announcement =
        _announcements
            ? As<WelcomeAnnouncementModel>(_announcements->GetAnnouncement(AnnouncementFactory::WelcomeToNovum))
            : nullptr;
    return _announcement != nullptr;
}

std::string WelcomeToNovumController::MessageFor(const AnnouncementModel& announcement, const std::string& languageCode)
{
    // With texts for "en" and "tr", the code "de" gives the "tr" text; with "en" alone it gives an
    // empty string. An empty code goes straight to the Turkish lookup.
    if (!languageCode.empty())
        if (const auto found = announcement.Messages.find(languageCode); found != announcement.Messages.end())
            return found->second;
    const auto turkish = announcement.Messages.find("tr");
    return turkish != announcement.Messages.end() ? turkish->second : std::string();
}

Task<std::optional<ViewData>> WelcomeToNovumController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IWelcomeToNovumView>(Core::ViewName::WelcomeToNovumView);
    if (const auto view = As<IWelcomeToNovumView>(data.View.Lock()))
        view->SetListener(Handle<IWelcomeToNovumListener>(this));
    co_return data;
}

void WelcomeToNovumController::OnViewLoaded()
{
    const auto view = ViewAs<IWelcomeToNovumView>();
    if (!view || !_announcement)
        return;
    // Without settings the language code is empty, which selects the Turkish text.
    view->Fill(MessageFor(*_announcement, _settings ? _settings->LanguageCode() : std::string()),
               _announcement->RewardAmount);
}

void WelcomeToNovumController::OnClaimButtonPressed()
{
    if (!_announcement || _claiming)
        return;
    // Never cleared by the callback, so further presses are also ignored while the popup is
    // closing.
    _claiming = true;
    if (_loading)
        _loading->ShowWithTimeout(ClaimOverlayTimeout, {});
    // The overlay goes first on both results, so it does not outlast the request.
    _claim(*_announcement).Callback(Weak(this, [this](const Task<bool>& claimed) {
        if (_loading)
            _loading->Hide();
        if (claimed.IsSucceeded() && claimed.Result()) {
            // The controller's own pointer keeps the announcement alive after it leaves the list,
            // so its amount can still be read below.
            _announcements->RemoveAnnouncement(_announcement);
            if (CurrencyAnimationService)
                SetPostCloseTask(
                    CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, _announcement->RewardAmount));
        } else {
            // Nothing was granted: no fly-in, and the gift is offered again at the next arrival.
            Logger::Warn("[WelcomeToNovumController] the claim failed; the gift stays on offer");
        }
        // Comes last, so that after a won claim the fly-in's task is already set when closing
        // begins.
        Hide().Forget();
    }));
}

} // namespace Quadrel::Core
