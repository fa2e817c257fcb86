#pragma once

#include "Core/Controller/Concrete/Lobby/BaseLobbyController.h"
#include "Core/Controller/Concrete/Vedozo/IVedozoPopupController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoScreens.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/Vedozo/IVedozoLobbyListener.h"
#include "Core/View/Interface/Vedozo/IVedozoLobbyView.h"
#include "Runtime/Handle.h"

#include <string_view>

namespace Quadrel::Core {

class IBasicPopupManager;
class ICampaignService;
class ICurrencyAnimationService;
class IFacebookService;
class ILoadingController;
class IPrefs;
class IRequestService;
class ITransitionController;
class IVedozoService;
class OptimizationServiceBase;
class StoreData;

/// The race lobby: fills the ladder from the race and the player's place in it, plays its animations in order (the
/// intro scroll, the profile frame climbing, the chests), lets the player join with tickets or chips and start a
/// match-made game, offers what may be bought after a loss, pays out step prizes and the final prize, and tracks
/// every step. The game server decides every outcome; the lobby sends the player's choices and follows its answers.
class VedozoLobbyController final : public BaseLobbyController,
                                    public IVedozoLobbyController,
                                    public IVedozoLobbyListener,
                                    public IBackButtonClickable
{
public:
    /// The step the profile frame was last animated to, under the user's id.
    static constexpr std::string_view AnimatedStepKey = "{0}_VedozoAnimatedCurrentStep";
    /// How long the play button ignores touches after a purchase in the store.
    static constexpr float StorePurchaseLockSeconds = 3.5f;
    /// The share of the new final prize from which it counts up after a multiplier was bought.
    static constexpr float MultiplierCountFrom = 0.7f;

    VedozoLobbyController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    std::string TrackingName() const override { return "vedozo_lobby"; }

    void OnCloseButtonPressed() override;
    void OnRulesButtonPressed() override;
    void OnJoinTicketButtonPressed() override { Join(VedozoCurrency::Ticket); }
    void OnJoinChipButtonPressed() override { Join(VedozoCurrency::Chip); }
    void OnPlayNowButtonPressed() override;
    void OnChestOpenAnimationCompleted() override;
    void OnProfileFrameMoveAnimComplete() override;
    void OnFinalPrizeAnimationEnded() override;
    void OnScrollAnimationFinished() override;
    /// The back key leaves as the lobby's back button does, and only when a finger could press that button: not
    /// while the lobby is blocked for an animation or a popup of the race.
    void OnAndroidBack() override { PressCloseButton(); }

    VedozoPopupType FirstPopup() const { return _firstPopup; }
    VedozoPopupType SecondPopup() const { return _secondPopup; }
    bool IsPopupDoubled() const { return _isPopupDoubled; }
    bool IsProfileMoving() const { return _isProfileMoving; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    // Filling and the order of the animations.
    void FillView();
    void StartFillViewAnimFlow();
    void CheckForProfileMoveAction();
    void OnTransitionAnimationCompleted();
    void OnVedozoLobbyStateChange(bool isActive);
    void Join(const char* currency);
    void OnMatchMakeStarted();
    void OnMatchMakeTimeout();
    /// A message with one button that closes it; `aboveRacePopup` puts it over the race's own popup, which it is about.
    void ShowCheckPopup(std::string_view term, bool aboveRacePopup = false);

    // The popup's plumbing.
    std::shared_ptr<IVedozoPopupController> OpenPopup();
    void AddControllerEvents(const std::shared_ptr<IVedozoPopupController>& controller, bool withClosed = true);
    /// The listeners of one popup, in place of those of the popup before.
    void ListenToPopup(const std::shared_ptr<IVedozoPopupController>& controller, bool withClose, bool withClosed);
    void ClosePopup();
    void OnPopupButtonAction(VedozoPopupType type);
    void OnVedozoPopupOpeningStarted();
    void OnVedozoPopUpOpened();
    void OnVedozoPopUpClosed();
    int ButtonIndex(VedozoPopupType type) const;
    void DeactivatePopupButton(VedozoPopupType type);
    void ActivatePopupButton(VedozoPopupType type);
    VedozoPopupModel::Content Content(std::string title, std::string description, VedozoPopupType image, bool first);

    // Offers after a loss, their purchase and refusal.
    void CheckForPopupOpen();
    void BuyOption(VedozoPopupType type);
    void BuyRetry();
    bool SendToStoreIfShort(const std::optional<VedozoMoney>& price, std::string_view reason);
    void OnPopupCloseButtonPressed();
    void OnRemainingTimeFinished();
    void OnBuyOptionSucceed(const std::string& option);
    void OnFeelingLuckySucceed(const std::string& option, std::int64_t finalPrize);
    void OnBuyOptionFailed(const std::string& option);
    void OnStoreReturn(bool purchased);
    void OpenStore();

    // Step prizes and the final prize.
    void ClaimMiniPrize();
    void AddMiniPrizeToFinal();
    void StartFinalPrize();
    void OnVedozoFinalPrizeAnimStarting();

    // Tracking.
    std::string OfferSummary(std::string_view outcome) const;
    void TrackRace(std::string kingdom, std::string clazz, std::string family = {}, std::int64_t value = 0,
                   std::optional<std::string> phylum = std::nullopt) const;

    int AnimatedStep() const;
    void SetAnimatedStep(int step) const;
    std::int64_t FinalPrizeAmount() const;

    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<IFacebookService> _facebook;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<ITransitionController> _transitions;
    std::shared_ptr<IBasicPopupManager> _basicPopups;
    std::shared_ptr<StoreData> _store;
    std::shared_ptr<OptimizationServiceBase> _optimization;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<ICampaignService> _campaigns;
    std::shared_ptr<ICurrencyAnimationService> _currencyAnimation;

    std::shared_ptr<IVedozoLobbyView> _vedozoLobbyView;
    std::string _userProfilePictureUrl;
    VedozoPopupType _firstPopup = VedozoPopupType::None;
    VedozoPopupType _secondPopup = VedozoPopupType::None;
    int _miniPrizeStep = -1;
    bool _isPopupDoubled = false;
    bool _isFeelingLuckyAnimWaiting = false;
    std::shared_ptr<IVedozoPopupController> _controller;
    /// The open popup's close button, heard once: its first press refuses the offer.
    Subscriptions _popupClose;
    /// The opening, opened and closed notices of the popup asked for last. The popup controller is the menu's one
    /// for every popup, so each popup that is asked for ends the listeners of the one before.
    Subscriptions _popupEvents;
    std::int64_t _notEnoughCost = 0;
    bool _isProfileMoving = false;
};

} // namespace Quadrel::Core
