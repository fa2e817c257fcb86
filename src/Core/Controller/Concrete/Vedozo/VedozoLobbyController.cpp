/*
 * Drives the race lobby: it fills the ladder from the race service's data, plays the animations
 * that a changed state calls for, and sends the player's join, play and leave to the server. Each
 * update of the user data refills the view and then picks one follow-up from the user's status: a
 * chest opening, a frame move or a popup. One popup controller serves all offers, and the types
 * kept for its first and second content decide what a button press does. An input blocker covers
 * the lobby while popups open or animations run. The last animated step is kept in the preferences
 * per user.
 */
#include "Core/Controller/Concrete/Vedozo/VedozoLobbyController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Store/IStoreController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoPopupController.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Optimization/VedozoExperiment.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

/// The picture size the race asks of the social network.
constexpr int PictureSide = 128;

} // namespace

VedozoLobbyController::VedozoLobbyController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                             Handle<IContext> context) :
    BaseLobbyController(serviceLocator, std::move(context)), _vedozo(serviceLocator->Get<IVedozoService>()),
    _facebook(serviceLocator->Get<IFacebookService>()), _requests(serviceLocator->Get<IRequestService>()),
    _loading(serviceLocator->Get<ILoadingController>()), _transitions(serviceLocator->Get<ITransitionController>()),
    _basicPopups(serviceLocator->Get<IBasicPopupManager>()), _store(serviceLocator->Get<StoreData>()),
    _optimization(serviceLocator->Get<OptimizationServiceBase>()), _prefs(serviceLocator->Get<IPrefs>()),
    _campaigns(serviceLocator->Get<ICampaignService>()),
    _currencyAnimation(serviceLocator->Get<ICurrencyAnimationService>())
{
    ViewName = Core::ViewName::VedozoLobbyView;
    // The picture address is worked out once, here. Without a social service or a user id it stays
    // empty, and the view is filled with that.
    if (_facebook && User && User->UserId)
        _userProfilePictureUrl = _facebook->GetProfilePictureUrl(*User->UserId, PictureSide, PictureSide);
}

Task<std::optional<ViewData>> VedozoLobbyController::LoadView()
{
    const auto pin = Self(this);
    // These two events are subscribed before the view is awaited, so a curtain that ends or a
    // final prize that starts during the load is not missed.
    if (_vedozo)
        WhileLoaded.Add(_vedozo->OnVedozoFinalPrizeAnimStarting(), this,
                        &VedozoLobbyController::OnVedozoFinalPrizeAnimStarting);
    if (_transitions)
        WhileLoaded.Add(_transitions->OnTransitionAnimationCompleted(), this,
                        &VedozoLobbyController::OnTransitionAnimationCompleted);
    const ViewData data =
        co_await ViewGenerator->GetViewFromBottom<IVedozoLobbyView>(Core::ViewName::VedozoLobbyView, 5);
    if (const auto view = As<IVedozoLobbyView>(data.View.Lock())) {
        // The view is stored before it gets its listener, so a call it makes back into this
        // controller already finds it.
        _vedozoLobbyView = view;
        view->SetListener(Handle<IVedozoLobbyListener>(this));
        if (SessionService)
            SessionService->SetLobbyState(LobbyState::Vedozo);
    }
    co_return data;
}

void VedozoLobbyController::OnViewLoaded()
{
    BaseLobbyController::OnViewLoaded();
    if (!_vedozoLobbyView || !_vedozo)
        return;
    if (SessionService)
        SessionService->SetLobbyBeforeGame(LobbyState::Vedozo);
    // These handlers wait for the loaded view, unlike the two added in LoadView. They share its
    // list, so they end together with those.
    WhileLoaded.Add(_vedozo->OnBuyOptionSucceed(), this, &VedozoLobbyController::OnBuyOptionSucceed);
    WhileLoaded.Add(_vedozo->OnFeelingLuckySucceed(), this, &VedozoLobbyController::OnFeelingLuckySucceed);
    WhileLoaded.Add(_vedozo->OnBuyOptionFailed(), this, &VedozoLobbyController::OnBuyOptionFailed);
    WhileLoaded.Add(_vedozo->OnMatchMakeTimeout(), this, &VedozoLobbyController::OnMatchMakeTimeout);
    WhileLoaded.Add(_vedozo->OnMatchMakeStarted(), this, &VedozoLobbyController::OnMatchMakeStarted);
    WhileLoaded.Add(_vedozo->OnLobbyStateChanged(), this, &VedozoLobbyController::OnVedozoLobbyStateChange);
    // The server's new user data runs the whole flow again, not just a refill, which is how a won
    // step leads to its frame move or chest.
    WhileLoaded.Add(_vedozo->OnUserDataUpdated(), this, &VedozoLobbyController::StartFillViewAnimFlow);
    if (_store) {
        WhileLoaded.Add(_store->OnStorePurchaseSuccessful, this, [this] { OnStoreReturn(true); });
        WhileLoaded.Add(_store->OnStorePageClosed, this, [this] { OnStoreReturn(false); });
    }
    WhileLoaded.Add(_vedozo->OnVedozoStartResponseError(), this, [this] { ShowCheckPopup("vedozo_generic_error"); });
    // Fills the ladder before the view is shown, so that it does not come up empty; the animations
    // wait for OnViewShown.
    FillView();
}

void VedozoLobbyController::OnViewShown()
{
    BaseLobbyController::OnViewShown();
    StartFillViewAnimFlow();
    // Back from a table the curtain may be gone before the lobby is up, and its end is not heard then.
    if (!_transitions || _transitions->GetState() == ITransitionController::State::Closed)
        OnTransitionAnimationCompleted();
}

void VedozoLobbyController::OnViewUnloadStarted()
{
    // The popup belongs to this lobby and is closed first, while the view is still held for
    // anything the closing calls.
    ClosePopup();
    if (SessionService)
        SessionService->SetLobbyState(LobbyState::None);
    // A move that the hidden view will never finish must not hold back the next visit's popups.
    _isProfileMoving = false;
    _vedozoLobbyView.reset();
}

// The step the player's frame was last moved to, counted from 1 and kept under a key with the
// user's id, so two accounts on one device do not mix. A user with no stored value starts at step
// 1.
int VedozoLobbyController::AnimatedStep() const
{
    if (!_prefs || !User)
        return 1;
    return _prefs->GetInt(Runtime::Format(AnimatedStepKey, User->UserId.value_or("")), 1);
}

void VedozoLobbyController::SetAnimatedStep(int step) const
{
    if (_prefs && User)
        _prefs->SetInt(Runtime::Format(AnimatedStepKey, User->UserId.value_or("")), step);
}

std::int64_t VedozoLobbyController::FinalPrizeAmount() const
{
    const auto prize = _vedozo ? _vedozo->GetFinalPrize() : std::nullopt;
    return prize ? prize->Amount : 0;
}

// Draws the ladder in one of two forms: the entrance with fees and prizes for a player who has not
// joined, or the progress of a running race. It does nothing until both the user data and the race
// data are there, so it may be called at any time.
void VedozoLobbyController::FillView()
{
    if (!_vedozoLobbyView || !_vedozo)
        return;
    const auto user = _vedozo->GetVedozoUserData();
    const auto data = _vedozo->GetVedozoData();
    if (!user || !data)
        return;
    _isFeelingLuckyAnimWaiting = false;
    std::vector<Prize> noPrizes;
    // This refers to the race's own list, not a copy, so changes made to it below remain for later
    // fills. The local empty list stands in when the race has no prizes.
    std::vector<Prize>& prizes = data->Prizes ? *data->Prizes : noPrizes;
    if (!_vedozo->IsUserJoinedVedozo()) {
        // The final prize is the one on the ladder's last step. A race without it cannot be shown,
        // so the lobby closes and the player goes back to the main location.
        const auto finalPrize =
            std::ranges::find_if(prizes, [&](const Prize& prize) { return prize.Step == data->Step; });
        if (finalPrize == prizes.end()) {
            Logger::Error("Final Prize can not be null");
            if (const auto context = Context.Lock())
                context->Close<IVedozoLobbyController>();
            if (_campaigns)
                _campaigns->EnterLocation(CampaignShowLocation::MainAfterVedozo);
            return;
        }
        // A single fee is never removed, so the narrowing starts from at least two. An experiment
        // value other than the two named leaves the list whole.
        if (data->EntryFee && data->EntryFee->size() >= 2 && _optimization) {
            if (const auto experiment = _optimization->GetExperiment<VedozoExperiment>()) {
                // The choice narrows the race's own list, so later fills show the same fees.
                const char* removed = experiment->EntryFeeType == "Chip"     ? VedozoCurrency::Ticket
                                      : experiment->EntryFeeType == "Ticket" ? VedozoCurrency::Chip
                                                                             : nullptr;
                if (removed)
                    std::erase_if(*data->EntryFee, [&](const VedozoMoney& fee) { return fee.Type == removed; });
            }
        }
        // Before joining, the frame is put back on the first step; otherwise a new race would
        // compare itself with the step reached in the last one.
        SetAnimatedStep(1);
        std::int64_t shownFinal = 0;
        if (user->FinalPrize) {
            const auto chips = std::ranges::find_if(
                *user->FinalPrize, [](const VedozoMoney& money) { return money.Type == VedozoCurrency::Chip; });
            if (chips != user->FinalPrize->end())
                shownFinal = chips->Amount;
        }
        _vedozoLobbyView->FillNotStarted(data->Life, data->Step, prizes,
                                         data->EntryFee.value_or(std::vector<VedozoMoney>{}), shownFinal);
        return;
    }
    // Adds up the chip entries and skips the other currencies: chips of 500 and 200 next to 3
    // tickets give 700.
    std::int64_t finalAmount = 0;
    if (user->FinalPrize)
        for (const auto& money : *user->FinalPrize)
            if (money.Type == VedozoCurrency::Chip)
                finalAmount += money.Amount;
    const int collected =
        user->PurchasedOptions.MiniPrizes ? static_cast<int>(user->PurchasedOptions.MiniPrizes->size()) : 0;
    // The ladder's top shows what the player has gathered so far; only its chip money holds that sum.
    if (!prizes.empty()) {
        // The last entry of the list is taken as the top. Its chip amount is overwritten and not
        // added to, so repeated fills leave the same sum.
        auto& top = prizes.back().Prizes;
        const auto chips =
            std::ranges::find_if(top, [](const VedozoMoney& money) { return money.Type == VedozoCurrency::Chip; });
        if (chips != top.end())
            chips->Amount = finalAmount;
    }
    // The current step and the last animated step are passed separately, because they differ until
    // the frame has made its move.
    _vedozoLobbyView->FillInProgress(
        {.TotalLifeCount = data->Life,
         .LifeCount = user->Life,
         .TotalStepCount = data->Step,
         .Prizes = prizes,
         .CollectedPrizeCount = collected,
         .FinalPrize = finalAmount,
         .CurrentStep = user->Step,
         .Purchased = user->PurchasedOptions,
         .PrevCheckPoint = user->PrevCheckPointState,
         .CheckPoint = user->CheckPointState,
         .PrevInsurance = user->PrevInsuranceState,
         .Insurance = user->InsuranceState,
         .PictureUrl = _userProfilePictureUrl,
         .IsWaitingForMiniPrizeClaim = user->Status == UserStatus::WaitingForMiniPrizeClaim,
         .FrameStepCountOnPref = AnimatedStep()});
}

// Refills the ladder and then starts what the user's status calls for. Each status leads to one
// branch, so a chest opening and a frame move are not started by the same call.
void VedozoLobbyController::StartFillViewAnimFlow()
{
    if (!_vedozo)
        return;
    const auto user = _vedozo->GetVedozoUserData();
    const auto data = _vedozo->GetVedozoData();
    if (!user || !data)
        return;
    // This only sends the leave request. The flow goes on and fills the view, as the lobby stays
    // until the server answers.
    if (user->Status == UserStatus::LostDueToDeadline)
        OnCloseButtonPressed();
    // -1 means that no chest row matches; it is reset each time so that an earlier chest is not
    // opened again.
    _miniPrizeStep = -1;
    FillView();
    // FillView can close the lobby when the final prize is missing, and unloading drops the view,
    // so the pointer is tested again after it.
    if (!_vedozoLobbyView)
        return;
    switch (user->Status) {
    case UserStatus::WaitingForMiniPrizeClaim: {
        // The chest is numbered by its row along the ladder: one chest row for each step that carries prizes.
        std::vector<int> chestSteps;
        // With prizes on steps 3, 5, 5 and 8 of an 8-step race the rows are 3, 5 and 8, as a step
        // with two prizes counts once. A player who has just moved on to step 6 passed step 5, so
        // the chest is row 1, counted from 0.
        for (const auto& prize : data->Prizes.value_or(std::vector<Prize>{}))
            if (prize.Step >= 1 && prize.Step <= data->Step &&
                std::ranges::find(chestSteps, prize.Step) == chestSteps.end())
                chestSteps.push_back(prize.Step);
        // The row number is the position in the sorted list, so the order in which the prizes
        // arrive does not matter.
        std::ranges::sort(chestSteps);
        for (std::size_t index = 0; index < chestSteps.size(); ++index)
            if (chestSteps[index] + 1 == user->Step)
                _miniPrizeStep = static_cast<int>(index);
        _vedozoLobbyView->StartChestOpenAnimForMiniPrize(_miniPrizeStep);
        break;
    }
    // Returns at once, because falling through to the check below could start the scroll a second
    // time.
    case UserStatus::Lost: _vedozoLobbyView->AnimateScroller(); return;
    default: CheckForProfileMoveAction(); break;
    }
    // After the switch, only a player who is outside the race and has no final prize waiting or
    // won gets the scroll along the ladder.
    const UserStatus status = _vedozo->VedozoUserStatus();
    if (status != UserStatus::WaitingForFinalPrizeClaim && status != UserStatus::Won &&
        !_vedozo->HasUserJoinedVedozoRace())
        _vedozoLobbyView->AnimateScroller();
}

// Compares the step last animated with the player's real step and moves the frame if they differ
// in an expected way; otherwise it goes straight on to the popups. While a move runs the call does
// nothing, so new user data cannot start a second one.
void VedozoLobbyController::CheckForProfileMoveAction()
{
    if (_isProfileMoving || !_vedozo)
        return;
    const auto user = _vedozo->GetVedozoUserData();
    const auto data = _vedozo->GetVedozoData();
    if (!user || !data)
        return;
    const int animated = AnimatedStep();
    const int step = user->Step;
    // One step forward. Steps count from 1 and the view's places from 0, so going from step 3 to
    // step 4 is a move from place 2 to place 3. A frame already on the last step stays there.
    if (animated == step - 1 && step >= 2 && animated != data->Step) {
        _isProfileMoving = true;
        if (_vedozoLobbyView)
            _vedozoLobbyView->MoveProfileTo(animated - 1, animated);
    } else if (animated != step && step >= 2 && user->Status == UserStatus::CheckpointUsed) {
        // A used checkpoint can move the frame by more than one step, and backwards: with 6
        // animated and the player on step 4, it goes from place 5 to place 3.
        _isProfileMoving = true;
        if (_vedozoLobbyView)
            _vedozoLobbyView->MoveProfileTo(animated - 1, step - 1);
    } else {
        CheckForPopupOpen();
    }
}

void VedozoLobbyController::OnProfileFrameMoveAnimComplete()
{
    // The flag falls before the popups are considered, because OnVedozoPopUpClosed keeps the
    // blocker up for as long as it is set.
    _isProfileMoving = false;
    // The step is stored only when the move has ended, so a move cut short by leaving the lobby is
    // played on the next visit. From here on both steps agree and the next check goes to the
    // popups.
    if (const auto user = _vedozo ? _vedozo->GetVedozoUserData() : nullptr)
        SetAnimatedStep(user->Step);
    CheckForPopupOpen();
}

// Runs when the curtain has gone, or from OnViewShown if it went earlier. It starts the final
// prize if one waits, and otherwise frees the lobby's input when no popup is up or on its way.
void VedozoLobbyController::OnTransitionAnimationCompleted()
{
    if (!_vedozo)
        return;
    const UserStatus status = _vedozo->VedozoUserStatus();
    if (status == UserStatus::WaitingForFinalPrizeClaim) {
        StartFinalPrize();
        return;
    }
    // A popup that is still opening relies on the blocker, which the call below would lift.
    if (_controller && _controller->IsOpening())
        return;
    const auto context = Context.Lock();
    // The context knows its controllers by their classes, not by the interfaces they are kept under.
    if (context && !context->IsOpen<VedozoPopupController>() && status != UserStatus::WaitingForMiniPrizeClaim)
        OnVedozoPopUpClosed();
}

void VedozoLobbyController::OnCloseButtonPressed()
{
    // The lobby closes when the server confirms the leave.
    if (_requests)
        _requests->SendVedozoLobbyLeave();
}

void VedozoLobbyController::OnVedozoLobbyStateChange(bool isActive)
{
    // Only the end of the race lobby matters here; becoming active needs no action.
    if (isActive)
        return;
    if (const auto context = Context.Lock())
        context->Close<IVedozoLobbyController>();
    if (_campaigns)
        _campaigns->EnterLocation(CampaignShowLocation::MainAfterVedozo);
}

void VedozoLobbyController::OnRulesButtonPressed()
{
    if (const auto context = Context.Lock())
        context->Open<IVedozoRulesController>();
}

void VedozoLobbyController::OnScrollAnimationFinished()
{
    // The tutorial waits for the scroll to end, so it does not open over a moving ladder.
    if (_vedozo && _vedozo->IsVedozoTutorialAvailable())
        if (const auto context = Context.Lock())
            context->Open<IVedozoTutorialController>();
}

// Pays the entry in the given currency or offers the store. The request is sent only when the race
// has a fee in that currency and the player's balance covers it.
void VedozoLobbyController::Join(const char* currency)
{
    if (!_vedozo || !User)
        return;
    const auto data = _vedozo->GetVedozoData();
    if (!data || !data->EntryFee)
        return;
    const auto fee =
        std::ranges::find_if(*data->EntryFee, [&](const VedozoMoney& money) { return money.Type == currency; });
    // The view shows only the fees the race has.
    if (fee == data->EntryFee->end())
        return;
    const bool tickets = std::string_view(currency) == VedozoCurrency::Ticket;
    const std::int64_t balance = tickets ? User->Tickets() : User->Chips();
    // A balance equal to the fee is enough: with a fee of 5 tickets, 5 tickets join and 4 open the
    // offer.
    if (balance < fee->Amount) {
        _controller = OpenPopup();
        ListenToPopup(_controller, true, false);
        // The type is kept because the button's action reads it at the moment of the press, and
        // the content takes its picture from it as well.
        _firstPopup = tickets ? VedozoPopupType::NotEnoughTicket : VedozoPopupType::NotEnoughChip;
        const auto model = VedozoPopupModel::Builder()
                               .SetFirstContent(Content(Util::Localized("vedozo_buy_now_button"),
                                                        Util::Localized(tickets ? "vedozo_not_enough_ticket_popup_info"
                                                                                : "vedozo_not_enough_chip_popup_info"),
                                                        _firstPopup, true))
                               .SetIsCloseButtonActive(true)
                               .Build();
        if (_controller)
            _controller->SetPopupContent(model);
        return;
    }
    _requests->SendVedozoStart(currency);
    // The empty phylum is passed on purpose: leaving it out would make TrackRace fill in the
    // player's step. A fee of 5 tickets is tracked as "ticket:5".
    TrackRace("join_success", Runtime::Format(tickets ? "ticket:{0}" : "chip:{0}", fee->Amount), {}, 0, std::string());
}

void VedozoLobbyController::OnPlayNowButtonPressed()
{
    if (!_vedozo)
        return;
    // A prize that waits to be claimed comes first, so no new game is searched until it has been
    // taken.
    const UserStatus status = _vedozo->VedozoUserStatus();
    if (status == UserStatus::WaitingForMiniPrizeClaim || status == UserStatus::WaitingForFinalPrizeClaim)
        return;
    // The loading cover stays over the lobby until OnMatchMakeStarted takes it down, so the button
    // cannot be pressed again in between.
    if (_loading)
        _loading->Show();
    _requests->SendVedozoMatchMake(std::nullopt);
    TrackRace("play", Runtime::Format("{0}:{1}", _vedozo->IsInsuranceActive(), _vedozo->IsCheckpointActive()));
}

void VedozoLobbyController::OnMatchMakeStarted()
{
    if (_loading)
        _loading->Hide();
    if (const auto context = Context.Lock())
        context->Open<IVedozoMatchMakeController>();
}

void VedozoLobbyController::OnMatchMakeTimeout()
{
    ShowCheckPopup("vedozo_match_make_timeout_text");
}

void VedozoLobbyController::ShowCheckPopup(std::string_view term, bool aboveRacePopup)
{
    if (!_basicPopups)
        return;
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::Localized(term))
                     .SetRightButton({.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                     .SetType(PopupType::Default);
    // A message raised while the race popup is open has to be put on top to be seen.
    if (aboveRacePopup)
        popup.WithOnTop();
    _basicPopups->CreateBasicPopup(popup.Build(), false);
}

// The popup's plumbing

std::shared_ptr<IVedozoPopupController> VedozoLobbyController::OpenPopup()
{
    const auto context = Context.Lock();
    // Gives null once the context has gone, which is why the callers test the controller before
    // they fill it.
    return context ? context->Open<IVedozoPopupController>() : nullptr;
}

void VedozoLobbyController::AddControllerEvents(const std::shared_ptr<IVedozoPopupController>& controller,
                                                bool withClosed)
{
    ListenToPopup(controller, true, withClosed);
}

// Moves the lobby's handlers to the given popup. The two flags choose whether the close button and
// the closed event are heard; the opening events are heard in either case.
void VedozoLobbyController::ListenToPopup(const std::shared_ptr<IVedozoPopupController>& controller, bool withClose,
                                          bool withClosed)
{
    if (!controller)
        return;
    // The same controller can be opened again and again, so the old subscriptions go first;
    // otherwise one press would run its handler several times.
    _popupClose.Clear();
    _popupEvents.Clear();
    if (withClose)
        _popupClose.Add(controller->OnCloseButtonPressedAction(), this,
                        &VedozoLobbyController::OnPopupCloseButtonPressed);
    if (withClosed)
        _popupEvents.Add(controller->OnVedozoPopUpClosed(), this, &VedozoLobbyController::OnVedozoPopUpClosed);
    _popupEvents.Add(controller->OnVedozoPopUpOpened(), this, &VedozoLobbyController::OnVedozoPopUpOpened);
    _popupEvents.Add(controller->OnVedozoPopupOpeningStarted(), this,
                     &VedozoLobbyController::OnVedozoPopupOpeningStarted);
}

void VedozoLobbyController::ClosePopup()
{
    if (const auto context = Context.Lock())
        context->Close<IVedozoPopupController>();
}

// Builds one of the popup's contents. The press does not carry the given type but reads the stored
// first or second type when it happens, so that member has to be set before the player can press.
VedozoPopupModel::Content VedozoLobbyController::Content(std::string title, std::string description,
                                                         VedozoPopupType image, bool first)
{
    // The popup keeps these callbacks and can outlast the lobby, so they hold it weakly and do
    // nothing once it is gone.
    std::function<void()> click = Weak(this, [this] { OnPopupButtonAction(_firstPopup); });
    if (!first)
        click = Weak(this, [this] { OnPopupButtonAction(_secondPopup); });
    return {.ButtonTitle = std::move(title),
            .Description = std::move(description),
            .ImageId = static_cast<int>(image),
            .OnClick = std::move(click),
            .OnRemainingTimeFinished = Weak(this, [this] { OnRemainingTimeFinished(); })};
}

// Carries out the offer behind the pressed button. The lobby's input is freed first, so it is
// usable again whichever branch follows.
void VedozoLobbyController::OnPopupButtonAction(VedozoPopupType type)
{
    const auto pin = Self(this);
    if (_vedozoLobbyView) {
        _vedozoLobbyView->SetBlockerActive(false);
        _vedozoLobbyView->SetPlayButtonInteractable(true);
    }
    switch (type) {
    case VedozoPopupType::NotEnoughChip:
    case VedozoPopupType::NotEnoughTicket:
        if (_store) {
            // The store's section, filter and source are set before it opens, since it opens on
            // what they say.
            _store->SetStoreSection(type == VedozoPopupType::NotEnoughChip ? EStoreSection::Chips
                                                                           : EStoreSection::Tickets);
            _store->SetMinimumAmountForFilter(0);
            _store->Source = "not_enough";
            _store->NotEnoughReason = "vedozo:not_enough";
        }
        OpenStore();
        ClosePopup();
        break;
    // The two answers to a mini prize: take it now, or add it to the final prize.
    case VedozoPopupType::ClaimMiniPrize: ClaimMiniPrize(); break;
    case VedozoPopupType::AddToFinal: AddMiniPrizeToFinal(); break;
    case VedozoPopupType::Insurance:
    case VedozoPopupType::Checkpoint:
    case VedozoPopupType::CheckpointUpgrade:
    case VedozoPopupType::FeelingLucky: BuyOption(type); break;
    case VedozoPopupType::Retry: BuyRetry(); break;
    case VedozoPopupType::None: break;
    }
}

void VedozoLobbyController::OnVedozoPopupOpeningStarted()
{
    // The blocker goes up as soon as the opening starts, so the lobby takes no presses while the
    // popup is still loading.
    if (_vedozoLobbyView)
        _vedozoLobbyView->SetBlockerActive(true);
}

void VedozoLobbyController::OnVedozoPopUpOpened()
{
    if (!_vedozoLobbyView)
        return;
    // Set once more, so the blocker is up behind the open popup even if something lifted it during
    // the loading.
    _vedozoLobbyView->SetBlockerActive(true);
    _vedozoLobbyView->OnVedozoPopUpOpened();
}

// Brings the lobby back to use after a popup. It is also called when the curtain ends with no
// popup at all, so it must not assume that one was open.
void VedozoLobbyController::OnVedozoPopUpClosed()
{
    if (_vedozoLobbyView)
        _vedozoLobbyView->OnVedozoPopUpClosed();
    // The multiplied final prize is shown only after the popup has gone. The count runs from a
    // fraction of the amount up to the amount itself; only the start passes through a float and
    // may be rounded for large sums.
    if (_isFeelingLuckyAnimWaiting) {
        const std::int64_t finalPrize = FinalPrizeAmount();
        if (_vedozoLobbyView)
            _vedozoLobbyView->AnimateMultiplyBigReward(
                static_cast<std::int64_t>(static_cast<float>(finalPrize) * MultiplierCountFrom), finalPrize);
        // Cleared right after the start, so the next closing does not play the count again.
        _isFeelingLuckyAnimWaiting = false;
    }
    // The blocker stays while the final prize waits or the frame moves, as those sequences go on
    // after the popup has closed.
    if ((_vedozo && _vedozo->VedozoUserStatus() == UserStatus::WaitingForFinalPrizeClaim) || _isProfileMoving)
        return;
    if (_vedozoLobbyView) {
        _vedozoLobbyView->SetBlockerActive(false);
        _vedozoLobbyView->SetPlayButtonInteractable(true);
    }
}

// Turns an offer into the popup's content number. With a claim as the first content and adding to
// the final prize as the second, the latter gives 2; if both had the same type, the first would
// win.
int VedozoLobbyController::ButtonIndex(VedozoPopupType type) const
{
    if (type == _firstPopup)
        return 1;
    return type == _secondPopup ? 2 : 0;
}

void VedozoLobbyController::DeactivatePopupButton(VedozoPopupType type)
{
    if (_controller)
        _controller->DeactivatePopupButton(ButtonIndex(type));
}

void VedozoLobbyController::ActivatePopupButton(VedozoPopupType type)
{
    if (_controller)
        _controller->ActivatePopupButton(ButtonIndex(type));
}

void VedozoLobbyController::OpenStore()
{
    if (const auto context = Context.Lock())
        context->Open<IStoreController>();
}

// Tracking

std::string VedozoLobbyController::OfferSummary(std::string_view outcome) const
{
    if (!_vedozo)
        return {};
    // The counts are joined by colons in a fixed order: rejected mini prizes, checkpoint state,
    // retries, insurances, outcome. With 2 rejections, 1 retry and 3 insurances it starts with
    // "2:", then the checkpoint state, then ":1:3:" and the outcome.
    return Runtime::Format("{0}", _vedozo->GetMiniPrizeRejectCount()) +
           Runtime::Format(std::string(":{0}:{1}:{2}:") + std::string(outcome), _vedozo->IsCheckpointActive(),
                           _vedozo->GetTotalRetryCount(), _vedozo->GetTotalInsuranceCount());
}

// Sends a race event with the race's tracking attribute. A phylum left out becomes the player's
// step; one that is given is used as it is, even when empty.
void VedozoLobbyController::TrackRace(std::string kingdom, std::string clazz, std::string family, std::int64_t value,
                                      std::optional<std::string> phylum) const
{
    if (!_vedozo)
        return;
    // Stays empty when there is no user data, so the event is still sent without a step.
    std::string step;
    if (const auto user = _vedozo->GetVedozoUserData())
        step = Runtime::Format("{0}", user->Step);
    Track({.Counter = "vedozo_race",
           .Kingdom = std::move(kingdom),
           .Phylum = phylum.value_or(step),
           .Class = std::move(clazz),
           .Family = std::move(family),
           .Value = value,
           .Attribute = _vedozo->GetTrackingAttribute()});
}

} // namespace Quadrel::Core
