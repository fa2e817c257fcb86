#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Announcement/Announcements.h"
#include "Core/View/Interface/Announcement/IRepublicDayAnnouncementListener.h"
#include "Core/View/Interface/Announcement/IRepublicDayAnnouncementPopup.h"
#include "Core/View/Interface/Announcement/IWelcomeToNovumListener.h"
#include "Core/View/Interface/Announcement/IWelcomeToNovumView.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

class ILoadingController;
class SettingsModel;

/// Redeems a gift announcement by its event id and token; the task ends true when the gift was won.
using AnnouncementClaim = std::function<Task<bool>(const GiftAnnouncementModel& gift)>;

/// The claim through the web API's gift-by-link request, which also asks the game server for the chips.
AnnouncementClaim ClaimThroughGiftLink(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator);

/// The special-day gift popup: offered while a special-day announcement is listed. A won claim removes the
/// announcement and closes the popup behind the chips' fly-in; a failed one hides the overlay and leaves the popup
/// and the announcement for another try.
class RepublicDayAnnouncementController final : public BaseCampaignController, public IRepublicDayAnnouncementListener
{
public:
    RepublicDayAnnouncementController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                      const std::shared_ptr<IControllerListener>& owner, AnnouncementClaim claim = {});

    bool CanShow() override;
    void OnClaimButtonPressed() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    std::shared_ptr<Announcements> _announcements;
    std::shared_ptr<ILoadingController> _loading;
    AnnouncementClaim _claim;
    std::shared_ptr<GiftAnnouncementModel> _announcement;
    bool _claiming = false;
};

/// The welcome gift popup, offered once after sign-in while the welcome announcement is listed. A won claim removes
/// the announcement and closes the popup behind the chips' fly-in; a failed claim hides the overlay and closes the
/// popup without a fly-in, keeping the announcement for the next arrival.
class WelcomeToNovumController final : public BaseCampaignController, public IWelcomeToNovumListener
{
public:
    WelcomeToNovumController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                             const std::shared_ptr<IControllerListener>& owner, AnnouncementClaim claim = {});

    /// Remembers the announcement it found.
    bool CanShow() override;
    void OnClaimButtonPressed() override;

    /// The message in the player's language, else in Turkish, else empty.
    static std::string MessageFor(const AnnouncementModel& announcement, const std::string& languageCode);

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    std::shared_ptr<Announcements> _announcements;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<SettingsModel> _settings;
    AnnouncementClaim _claim;
    std::shared_ptr<WelcomeAnnouncementModel> _announcement;
    bool _claiming = false;
};

} // namespace Quadrel::Core
