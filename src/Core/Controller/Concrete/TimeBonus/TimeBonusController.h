#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Service/TimeBonus/ITimeBonusController.h"
#include "Core/View/Interface/TimeBonus/ITimeBonusListener.h"
#include "Core/View/Interface/TimeBonus/ITimeBonusView.h"
#include "Runtime/Handle.h"

#include <string_view>

namespace Quadrel::Core {

class ActiveGameModel;
class IAudioController;
class IBasicPopupManager;
class ITimeBonusManager;
class ITrackService;
class InfoBarModel;
class TimeBonusModel;
class UserModel;

/// The chest of one table: runs the view's countdown, opens the chest when the time is up, turns a tap into a claim
/// or a hint on the info bar, and ends a claim with the chips' flight to the seat and a message with the prize.
/// The time-bonus manager makes one per table and disposes it with the table.
class TimeBonusController final : public BaseController<>, public ITimeBonusController, public ITimeBonusListener
{
public:
    /// The chest's place among the middle layer's views: over the table's HUD (order 0).
    static constexpr int ChestSortingOrder = 1;

    TimeBonusController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context,
                        std::shared_ptr<TimeBonusModel> model);

    void Initialize(Platform::Vector3 endPosition, std::function<void()> onFinish) override;
    void OpenChest() override {}
    void PassNextStage(int nextStage, std::int64_t prize) override;
    void SetTargetPosition(Platform::Vector3 position) override { _endPosition = position; }
    void Start(int remainingTime) override;
    void Pause() override;
    void Resume() override;

    void OnClick() override;
    void OnFinishAnimation() override;
    Platform::Vector3 GetTargetPosition() const override { return _endPosition; }
    void OnTimerCompleted() override;
    void OnTick(int remaining, int interval) override;

    bool IsWidget() const override { return true; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override { _view.reset(); }

private:
    void Log(std::string_view step, const std::string& message) const;

    std::shared_ptr<ITimeBonusView> _view;
    std::shared_ptr<ITimeBonusManager> _manager;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<IAudioController> _audio;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<InfoBarModel> _infoBar;
    std::shared_ptr<TimeBonusModel> _model;
    std::function<void()> _onFinish;
    Platform::Vector3 _endPosition;
    std::int64_t _prize = 0;
};

} // namespace Quadrel::Core
