#pragma once

#include "Core/Controller/Concrete/Game/Table/BaseGameController.h"
#include "Core/Model/Vedozo/VedozoGameResult.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Core/Utils/Constants.h"
#include "Core/View/Interface/Vedozo/IVedozoGameBaseUIView.h"
#include "Core/View/Interface/Vedozo/IVedozoGameListener.h"
#include "Core/View/Interface/Vedozo/IVedozoGameUIView.h"
#include "Runtime/Handle.h"

#include <optional>

namespace Quadrel::Core {

class IBasicPopupManager;
class ILevelService;
class IVedozoService;

/// The screen of a race table: two seats, the badge of the sorted rack, the race's tracking of the game's start and
/// end, the finish errors in their own words, and the result popup once a level-up popup of the game has closed.
/// The result popup leads back to the race lobby; the menu's way out does too, and a game left while it runs is lost.
class VedozoGameController final : public BaseGameController, public IVedozoGameListener, public ITrackable
{
public:
    VedozoGameController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    std::shared_ptr<IBaseGameUIView> BaseGameUIView() const override { return _gameView.Lock(); }
    std::string TrackingName() const override { return "table"; }

    void OnChatPressed() override { BaseGameController::OnChatPressed(); }
    void OnLeaveTablePressed() override;
    void OnBuyPressed() override;
    void OnFeedbackPressed(std::vector<std::uint8_t> screenshot) override
    {
        BaseGameController::OnFeedbackPressed(std::move(screenshot));
    }
    void OnSettingsPressed() override { BaseGameController::OnSettingsPressed(); }
    void OnDisconnected() override;

    /// The finish kind of the last winner as tracked: "tarvo", "cift" or "duz".
    static std::string FinishKind(bool finishedWithWildTile, bool wentDouble);

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;
    void OnGameStateChanged(ActiveGameModel::State state, std::int64_t gameId) override;
    void InternalOnPlayerLeft(const TablePlayerPtr& player) override;

private:
    void OnSortFinished();
    void OnLevelUp(std::int32_t previousLevel, std::int32_t level, std::int64_t prize);
    void OnVedozoGameEnd(VedozoGameResult::Result result, const std::optional<std::string>& winnerName,
                         std::int64_t winnerUid, bool hasCrown);
    void OnGameFinishError(Constants::GameEndStatus errorCode);
    Task<> OpenResultAfterLevelUp();
    void TrackEvent(std::string counter, std::string kingdom, std::string phylum, std::string clazz,
                    std::string attribute) const;

    Handle<IVedozoGameBaseUIView> _baseView;
    Handle<IVedozoGameUIView> _gameView;
    std::shared_ptr<ILevelService> _level;
    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<IBasicPopupManager> _basicPopups;
    std::optional<Task<bool>> _levelUpTask;
};

} // namespace Quadrel::Core
