#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/View/Interface/Leaderboard/ITop25LastWinnerListener.h"
#include "Core/View/Interface/Leaderboard/ITop25LastWinnersView.h"
#include "Core/View/Interface/Leaderboard/ITop25View.h"

namespace Quadrel::Core {

class IPrefs;
class UserModel;

/// Last week's winners, offered by the lobby's popup queue on the arrival after sign-in: while last week's lists are
/// known and the week they name is newer than the last one shown to this player. Showing it records that week.
class Top25LastWinnersController final : public BaseCampaignController, public ITop25LastWinnerListener
{
public:
    Top25LastWinnersController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                               const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;
    void OnClosed() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override {}
    void OnViewShown() override;
    void OnViewUnloadStarted() override {}

private:
    std::string UserId() const;

    CampaignPtr _campaign;
    std::shared_ptr<PreviousTop25Model> _lastWeek;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IPrefs> _prefs;
};

} // namespace Quadrel::Core
