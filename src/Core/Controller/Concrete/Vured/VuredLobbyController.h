#pragma once

#include "Core/Controller/Concrete/Lobby/BaseLobbyController.h"
#include "Core/Controller/Concrete/Vured/IVuredScreens.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/Vured/IVuredLobbyListener.h"
#include "Core/View/Interface/Vured/IVuredLobbyView.h"
#include "Runtime/Handle.h"

#include <string_view>

namespace Quadrel::Core {

class IPrefs;
class IRequestService;
class ITransitionController;
class IVuredPopupService;
class IVuredTimeManager;
class SettingsModel;
class VuredModel;

/// The Vured lobby: shows the period's tables with the one that suits the balance in front, sends the requests to
/// play, cancel and leave, follows matchmaking, and after a hand closed with "new game" asks for a table by itself.
/// A balance that does not fit the chosen table gets the mode's popups instead of a request.
class VuredLobbyController final : public BaseLobbyController,
                                   public IVuredLobbyController,
                                   public IVuredLobbyListener,
                                   public IBackButtonClickable
{
public:
    /// Set once the tutorial has opened by itself.
    static constexpr std::string_view TutorialShownKey = "VuredTutorialShownKey";

    VuredLobbyController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    std::string TrackingName() const override { return "risky_lobby"; }

    void OnPlayButtonPressed(std::int64_t tableId) override;
    void OnPlayCancelButtonPressed() override;
    void OnBackButtonPressed() override;
    void OnInfoButtonPressed() override;
    void OnTutorialButtonPressed() override;
    void OnFillTableButtonPressed() override;
    void OnAndroidBack() override { OnBackButtonPressed(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    void OnTransitionFinished();
    void AutoPlay();
    void OnMatchmakingChanged(const bool& isMatchmaking);
    void OnLobbyStateChanged();
    void OnVuredTick(const std::string& text);
    void UpdateBadges();
    void Track(std::string_view kingdom, std::string_view phylum, const VuredTableModel& table,
               std::string_view family = {});

    std::shared_ptr<IVuredLobbyView> _view;
    std::shared_ptr<IVuredTimeManager> _schedule;
    std::shared_ptr<IVuredPopupService> _popups;
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<ITransitionController> _transitions;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<SettingsModel> _settings;
};

} // namespace Quadrel::Core
