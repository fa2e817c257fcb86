#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/Concrete/Announcement/AnnouncementClaim.h"
#include "Core/Model/Announcement/Announcements.h"
#include "Core/View/Interface/Announcement/IRepublicDayAnnouncementListener.h"
#include "Core/View/Interface/Announcement/IRepublicDayAnnouncementPopup.h"

#include <memory>

namespace Quadrel::Core {

class ILoadingController;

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

} // namespace Quadrel::Core
