#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/Concrete/Vured/IVuredScreens.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Remote/Game/TablePlayer.h"
#include "Core/View/Interface/Vured/IVuredGameEndListener.h"
#include "Core/View/Interface/Vured/IVuredGameEndPopup.h"
#include "Core/View/Interface/Vured/IVuredTileAnimationView.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Core {

class ActiveGameModel;
class IAudioController;
class ITrackService;
class ITransitionManager;
class IVuredAnimationManager;
class SettingsModel;
class UserModel;
class VuredModel;
class VuredTileHelper;

/// Closes a Vured hand: the players, winner first, with their chips and experience; the multiplier counted up by the
/// Vured tiles of the winning hand to the server's total; and the way back to the Vured lobby, either to ask for the
/// next table at once or to choose one.
class VuredGameEndPopupController final : public BaseController<>,
                                          public IVuredGameEndPopupController,
                                          public IVuredGameEndListener
{
public:
    VuredGameEndPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~VuredGameEndPopupController() override;

    void OnClickNewGame() override;
    void OnClickLeaveTable() override;

    /// The rows as the popup shows them.
    static std::vector<VuredGameEndRow> RowsOf(const std::vector<TablePlayerPtr>& players);

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void ShowGameEnd();
    void InitializeWin();
    void LeaveToLobby(bool startMatchmaking);
    void OnLanguageChanged();
    void Track(bool won, const std::string& kind, std::int64_t value);
    void TrackDraw();
    std::string TableClass() const;

    std::shared_ptr<IVuredGameEndPopup> _gameEndPopup;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<IAudioController> _audio;
    Handle<ITransitionManager> _transitions;
    std::shared_ptr<IVuredAnimationManager> _animations;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<VuredTileHelper> _tiles;
    std::shared_ptr<ITrackService> _tracking;
    std::vector<TileViewHandle> _tileViewList;
    TileViewHandle _lastThrownTile;
    std::vector<TablePlayerPtr> _tablePlayers;
    bool _isDraw = false;
    /// The popup shows a won hand, whose stars may still be handed over.
    bool _showsWin = false;
    /// The rack's laid-out winning hand, heard for the controller's whole life.
    Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
