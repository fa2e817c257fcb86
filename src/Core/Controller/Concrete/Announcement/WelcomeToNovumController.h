#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/Concrete/Announcement/AnnouncementClaim.h"
#include "Core/Model/Announcement/AnnouncementModel.h"
#include "Core/Model/Announcement/Announcements.h"
#include "Core/View/Interface/Announcement/IWelcomeToNovumListener.h"
#include "Core/View/Interface/Announcement/IWelcomeToNovumView.h"

#include <memory>

namespace Quadrel::Core {

class ILoadingController;
class SettingsModel;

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
