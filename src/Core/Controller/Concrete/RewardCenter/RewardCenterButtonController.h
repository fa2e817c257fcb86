#pragma once

#include "Core/Model/RewardCenter/RewardCenterModel.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterButton.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterButtonListener.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Quadrel::Core {

class IContext;
class ILoadingController;
class IRewardCenterService;
class ITrackService;
class UserModel;

/// The main screen's reward-center button: "collect" while something can be taken, else the time to the earlier of
/// the sticky reward's rest and the ladder's restart; hidden while the reward center is off. A press opens the
/// reward center. The main screen's controller owns it and hands it its button and its view's moments.
class RewardCenterButtonController final : public IRewardCenterButtonListener
{
public:
    RewardCenterButtonController(std::shared_ptr<UserModel> userModel,
                                 std::shared_ptr<IRewardCenterService> rewardCenterService,
                                 std::shared_ptr<ITrackService> trackService,
                                 std::shared_ptr<ILoadingController> loadingController, Handle<IContext> context);

    void SetButtonView(Handle<IRewardCenterButton> button);
    void OnViewLoaded();
    void OnViewUnloadStarted();
    void OnLanguageUpdated();
    void SetRewardCenter(bool isEnabled, bool isClaimable, DateTime finishDateTime);
    void OnRewardCenterButtonPressed() override;

    /// The earlier of the two rests that end in the future, or the minimum date when neither does.
    static DateTime FinishTimeOf(const RewardCenterModel& model, DateTime now);

private:
    void Refresh();
    /// Draws the button; answers the finish time drawn, or none when there is no model.
    std::optional<DateTime> Draw();

    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<IRewardCenterService> _rewardCenterService;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<ILoadingController> _loadingController;
    Handle<IContext> _context;
    Handle<IRewardCenterButton> _button;
    /// The service's events, heard while the main screen's view is loaded.
    Subscriptions _whileLoaded;
};

} // namespace Quadrel::Core
