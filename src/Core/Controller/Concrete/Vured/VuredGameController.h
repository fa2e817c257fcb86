#pragma once

#include "Core/Controller/Concrete/Game/Table/BaseGameController.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Core/View/Interface/Vured/IVuredGameBaseUIView.h"
#include "Core/View/Interface/Vured/IVuredGameListener.h"
#include "Core/View/Interface/Vured/IVuredGameUIView.h"
#include "Core/View/Interface/Vured/IVuredTileAnimationView.h"
#include "Runtime/Handle.h"

#include <optional>

namespace Quadrel::Core {

class ILevelService;
class ITimeBonusManager;
class IVuredAnimationManager;
class SettingsModel;
class VuredModel;

/// The screen of a Vured table: the stake and the multiplier over the board, the HUD put away when the hand ends,
/// and the end popup once a level-up popup of that hand, if one opened, has closed. The HUD's menu leaves the table
/// mid-hand, once the player has confirmed that his stake stays in the pot; after the hand the end popup leaves.
class VuredGameController final : public BaseGameController, public IVuredGameListener, public ITrackable
{
public:
    VuredGameController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    std::shared_ptr<IBaseGameUIView> BaseGameUIView() const override { return _gameView.Lock(); }
    std::string TrackingName() const override { return "table"; }

    void OnGoToDoublePressed() override { BaseGameController::OnGoToDoublePressed(); }
    void OnChatPressed() override { BaseGameController::OnChatPressed(); }
    void OnLeaveTablePressed() override;
    void OnBuyPressed() override { BaseGameController::OnBuyPressed(); }
    void OnFeedbackPressed(std::vector<std::uint8_t> screenshot) override
    {
        BaseGameController::OnFeedbackPressed(std::move(screenshot));
    }
    void OnSettingsPressed() override { BaseGameController::OnSettingsPressed(); }
    void OnDisconnected() override;

    /// A level-up popup of this hand is still open.
    bool IsWaitingForLevelUp() const { return _levelUpTask.has_value(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;
    void OnGameStateChanged(ActiveGameModel::State state, std::int64_t gameId) override;
    void OnGameEnd() override;

private:
    Task<> OpenEndPopupAfterLevelUp();
    void FillGameView();
    void OnLevelUp(std::int32_t previousLevel, std::int32_t level, std::int64_t prize);
    void OnLanguageChanged();
    void RemoveTableListeners();
    void TrackGameStart();

    Handle<IVuredGameBaseUIView> _baseView;
    Handle<IVuredGameUIView> _gameView;
    std::shared_ptr<IVuredAnimationManager> _animations;
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<ILevelService> _level;
    std::shared_ptr<ITimeBonusManager> _timeBonus;
    std::shared_ptr<SettingsModel> _settings;
    /// The task of the level-up popup while it is open; it is kept only when the popup really opened.
    std::optional<Task<bool>> _levelUpTask;
    /// The level-up and the return to the room, followed while the view is loaded and the link holds.
    Subscriptions _vuredListeners;
};

} // namespace Quadrel::Core
