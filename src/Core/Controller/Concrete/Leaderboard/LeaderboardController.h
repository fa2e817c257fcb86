#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/Leaderboard/ILeaderboardListener.h"
#include "Core/View/Interface/Leaderboard/ILeaderboardView.h"
#include "Runtime/Handle.h"

#include <optional>

namespace Quadrel::Core {

class ProfileOpener;

class CurrentRoomModel;
class ILeaderboardService;
class VuredModel;

/// The key under which the menu context registers the leaderboard popup.
class ILeaderboardController : public virtual Object
{};

/// The leaderboard popup of the lobby screens: shows the section the player selects, as the leaderboard service
/// answers it. A list that arrives after the player moved on to another section is not shown.
class LeaderboardController final : public BaseController<>,
                                    public ILeaderboardController,
                                    public ILeaderboardListener,
                                    public IBackButtonClickable
{
public:
    LeaderboardController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    void OnLeaderBoardSectionPressed(LeaderboardType type) override;
    void OnPlayerDetailButtonPressed(std::int64_t userId) override;
    void OnCloseButtonPressed() override { OnBackButtonPressed(); }
    void OnBackButtonPressed();
    void OnAndroidBack() override { OnBackButtonPressed(); }

    std::optional<LeaderboardType> SelectedSection() const { return _selected; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override {}
    void OnViewShown() override;
    void OnViewUnloadStarted() override { _selected.reset(); }

private:
    std::shared_ptr<ILeaderboardService> _service;
    std::shared_ptr<CurrentRoomModel> _room;
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<ProfileOpener> _profileOpener;
    std::optional<LeaderboardType> _selected;
};

} // namespace Quadrel::Core
