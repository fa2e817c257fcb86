// The race lobby's offers after a loss: which popup shows which offers, buying them with tickets, refusing them,
// and the server's answers to a purchase.

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Vedozo/VedozoLobbyController.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/Utils/Util.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

/// The ticket price of an offer: the first "T" price of its first entry.
template <class Offer> std::optional<VedozoMoney> TicketPrice(const std::optional<std::vector<Offer>>& offers)
{
    // A missing list and an empty one both count as no price, and the front() below needs at least
    // one entry.
    if (!offers || offers->empty())
        return std::nullopt;
    const auto& prices = offers->front().Prices;
    const auto price =
        std::ranges::find_if(prices, [](const VedozoMoney& money) { return money.Type == VedozoCurrency::Ticket; });
    // The price is copied out, so the result does not point into the offer list. An offer priced
    // only in chips gives nullopt, as an absent offer does.
    return price == prices.end() ? std::nullopt : std::optional(*price);
}

// Asks only whether the list has an entry, whatever its price. Callers that need an offer the
// player can buy also check TicketPrice.
template <class Offer> bool IsOffered(const std::optional<std::vector<Offer>>& offers)
{
    return offers && !offers->empty();
}

/// The ticket icon, a gap and the amount; no amount without a price.
std::string PriceTitle(const std::optional<VedozoMoney>& price, int gap = 5)
{
    // The placeholders are out of order: {0} is the amount and {1} the gap, so 50 tickets with the
    // default gap end in "<space=5>50".
    return Runtime::Format("<sprite=\"icons\" index=3><space={1}>{0}",
                           price ? Runtime::Format("{0}", price->Amount) : std::string(), gap);
}

std::string MultiplierText(float multiplier)
{
    return Util::LocalizedFormat("vedozo_feeling_lucky_popup_icon_text", multiplier);
}

} // namespace

// Picks one popup by a fixed priority: retry, then insurance (alone or with a second offer), then
// checkpoint, then the multiplier. Each branch that opens a popup returns or ends the method, so a
// lower offer is reached only when those above it do not apply.
void VedozoLobbyController::CheckForPopupOpen()
{
    if (!_vedozo)
        return;
    const auto user = _vedozo->GetVedozoUserData();
    if (!user)
        return;
    // The buying and closing handlers read these fields, so each round starts clean. A second
    // popup left from the round before would send a single offer's refusal down the path for
    // pairs.
    _firstPopup = VedozoPopupType::None;
    _secondPopup = VedozoPopupType::None;
    _notEnoughCost = 0;
    _isPopupDoubled = false;
    // Blocks the lobby, then opens the popup and attaches its listeners. Every branch calls this
    // before it hands over the content, because the hand-over needs the controller stored here.
    const auto open = [this] {
        if (_vedozoLobbyView)
            _vedozoLobbyView->SetBlockerActive(true);
        _controller = OpenPopup();
        AddControllerEvents(_controller);
    };
    const auto hand = [this](const VedozoPopupModel::Builder& builder) {
        if (_controller)
            _controller->SetPopupContent(builder.Build());
    };
    // Owning a checkpoint turns the same server offer into a move: the popup type, the text and
    // the tracking family all follow from this flag.
    const bool ownsCheckpoint = user->PurchasedOptions.Checkpoint.has_value();

    // A retry without a ticket price still shows, without an amount: its countdown decides the race.
    if (IsOffered(user->Retry)) {
        open();
        _firstPopup = VedozoPopupType::Retry;
        auto content = Content(PriceTitle(TicketPrice(user->Retry)), Util::Localized("vedozo_retry_popup_info"),
                               VedozoPopupType::Retry, true);
        content.IsRemainingTimeActive = true;
        // IsOffered above has already ensured that front() has an entry; the ticket price plays no
        // part in that check.
        content.RemainingTime = user->Retry->front().RemainingTime;
        VedozoPopupModel::Builder builder;
        builder.SetFirstContent(std::move(content)).SetIsCloseButtonActive(true);
        hand(builder);
        TrackRace("retry", OfferSummary("seen"));
        return;
    }

    // An offer without a ticket price cannot be bought here, so it counts as not offered.
    const auto insurancePrice = TicketPrice(user->Insurance);
    const auto checkpointPrice = TicketPrice(user->Checkpoint);
    const auto luckyPrice = TicketPrice(user->FeelingLucky);
    const bool checkpointOffered = IsOffered(user->Checkpoint) && checkpointPrice;
    const bool luckyOffered = IsOffered(user->FeelingLucky) && luckyPrice;

    // At step 1 or below insurance is passed over even when it has a price, and the choice falls
    // through to a checkpoint or the multiplier.
    if (IsOffered(user->Insurance) && insurancePrice && user->Step >= 2) {
        open();
        _firstPopup = VedozoPopupType::Insurance;
        VedozoPopupModel::Builder builder;
        builder.SetFirstContent(Content(PriceTitle(insurancePrice),
                                        Util::LocalizedFormat("vedozo_insurance_popup_info", user->Step),
                                        VedozoPopupType::Insurance, true));
        TrackRace("insurance", OfferSummary("seen"));
        // Moving an owned checkpoint up shows beside the insurance even without an amount.
        if (checkpointOffered || (IsOffered(user->Checkpoint) && ownsCheckpoint)) {
            // The checkpoint has first claim on the second slot, so when the multiplier is offered
            // too, it is not shown in this popup.
            _secondPopup = ownsCheckpoint ? VedozoPopupType::CheckpointUpgrade : VedozoPopupType::Checkpoint;
            // True while neither half of the pair has been bought. BuyOption clears it at the
            // first purchase, while _secondPopup stays set so that closing can still tell that
            // there were two offers.
            _isPopupDoubled = true;
            builder.SetSecondContent(
                ownsCheckpoint ? Content(PriceTitle(checkpointPrice, 0),
                                         Util::Localized("vedozo_chekpoint_move_popup_info"), _secondPopup, false)
                               : Content(PriceTitle(checkpointPrice), Util::Localized("vedozo_checkpoint_popup_info"),
                                         _secondPopup, false));
            TrackRace("checkpoint", OfferSummary("seen"), ownsCheckpoint ? "upgrade" : "normal");
        } else if (luckyOffered) {
            _secondPopup = VedozoPopupType::FeelingLucky;
            _isPopupDoubled = true;
            auto content = Content(PriceTitle(luckyPrice), Util::Localized("vedozo_big_reward_multiply_info"),
                                   VedozoPopupType::FeelingLucky, false);
            content.IsBigPrizeTextActive = true;
            content.BigPrizeText = MultiplierText(user->FeelingLucky->front().Multiplier);
            builder.SetSecondContent(std::move(content));
            const std::int64_t finalPrize = FinalPrizeAmount();
            // The family holds the present final prize and its double: a prize of 1000 is tracked
            // as "1000:2000".
            TrackRace("feeling_lucky", OfferSummary("seen"), Runtime::Format("{0}:{1}", finalPrize, finalPrize * 2));
        }
        builder.SetIsCloseButtonActive(true);
        hand(builder);
        return;
    }

    // Reached only when no insurance popup was shown. Here a move needs a ticket price as well,
    // unlike the move shown beside the insurance.
    if (checkpointOffered) {
        open();
        _firstPopup = ownsCheckpoint ? VedozoPopupType::CheckpointUpgrade : VedozoPopupType::Checkpoint;
        VedozoPopupModel::Builder builder;
        builder
            .SetFirstContent(Content(
                PriceTitle(checkpointPrice),
                Util::Localized(ownsCheckpoint ? "vedozo_chekpoint_move_popup_info" : "vedozo_checkpoint_popup_info"),
                _firstPopup, true))
            .SetIsCloseButtonActive(true);
        hand(builder);
        TrackRace("checkpoint", OfferSummary("seen"), ownsCheckpoint ? "upgrade" : "normal");
        return;
    }

    // Nothing to offer, or only a multiplier that cannot be bought here: the screen is the player's again.
    if (!luckyOffered) {
        // No popup was opened on this path, so no closed notice will come from one; the handler is
        // called directly to run the same ending.
        OnVedozoPopUpClosed();
        return;
    }
    open();
    _firstPopup = VedozoPopupType::FeelingLucky;
    auto content = Content(PriceTitle(luckyPrice), Util::Localized("vedozo_big_reward_multiply_info"),
                           VedozoPopupType::FeelingLucky, true);
    content.IsBigPrizeTextActive = true;
    content.BigPrizeText = MultiplierText(user->FeelingLucky->front().Multiplier);
    VedozoPopupModel::Builder builder;
    builder.SetFirstContent(std::move(content)).SetIsCloseButtonActive(true);
    hand(builder);
    TrackRace("feeling_lucky", OfferSummary("seen"));
}

// True means the player went to the store and the caller must stop without sending a purchase.
// With a price of 50, 30 tickets lead to the store and 50 do not. Without a price or a user it
// returns false and the request goes on to the server.
bool VedozoLobbyController::SendToStoreIfShort(const std::optional<VedozoMoney>& price, std::string_view reason)
{
    if (!price || !User || User->Tickets() >= price->Amount)
        return false;
    // Filled before the store opens, so that it can start on tickets with this price as the
    // minimum. OnStoreReturn reads the reason back for tracking.
    if (_store) {
        _store->SetStoreSection(EStoreSection::Tickets);
        _store->SetMinimumAmountForFilter(price->Amount);
        _store->Source = "not_enough";
        _store->NotEnoughReason = std::string(reason);
    }
    // The offer stays open under the store.
    OpenStore();
    // A cost other than zero also marks the store visit as one that came from an offer;
    // OnStoreReturn ignores returns while it is zero.
    _notEnoughCost = price->Amount;
    return true;
}

void VedozoLobbyController::BuyOption(VedozoPopupType type)
{
    const auto user = _vedozo ? _vedozo->GetVedozoUserData() : nullptr;
    if (!user)
        return;
    // One purchase goes by several names: option is sent to the server, reason goes to the store,
    // kingdom and family go to tracking. Their spelling differs, as in "checkPoint" and
    // "checkpoint", so they are not interchangeable.
    std::optional<VedozoMoney> price;
    std::string option, reason, kingdom, family;
    switch (type) {
    case VedozoPopupType::Insurance:
        price = TicketPrice(user->Insurance), option = "insurance", reason = "insurance", kingdom = "insurance";
        break;
    case VedozoPopupType::Checkpoint:
        price = TicketPrice(user->Checkpoint), option = "checkPoint", reason = "checkpoint", kingdom = "checkpoint";
        family = "normal";
        break;
    // A move is bought as the same server option as a new checkpoint; only the reason and the
    // family tell the two apart.
    case VedozoPopupType::CheckpointUpgrade:
        price = TicketPrice(user->Checkpoint), option = "checkPoint", reason = "checkpointUpgrade";
        kingdom = "checkpoint", family = "upgrade";
        break;
    // Catches every type without a case of its own, so a new kind of offer needs its case above or
    // it would be bought as the multiplier.
    default: {
        price = TicketPrice(user->FeelingLucky), option = "feelingLucky", reason = "feeling_lucky";
        kingdom = "feeling_lucky";
        const std::int64_t finalPrize = FinalPrizeAmount();
        family = Runtime::Format("{0}:{1}", finalPrize, finalPrize * 2);
        break;
    }
    }
    if (SendToStoreIfShort(price, reason))
        return;
    // Sent before the flag is cleared below: the first purchase from a pair goes out with true,
    // the second, or one from a single offer, with false.
    _requests->SendVedozoBuyOptions(VedozoCurrency::Ticket, option, _isPopupDoubled);
    // After the first purchase from a pair the popup stays open with that button disabled, so the
    // other offer can still be bought. The next purchase finds the flag cleared and closes the
    // popup.
    if (_isPopupDoubled) {
        _isPopupDoubled = false;
        DeactivatePopupButton(type);
    } else {
        ClosePopup();
    }
    TrackRace(kingdom, OfferSummary("accept"), family, price ? price->Amount : 0);
}

void VedozoLobbyController::BuyRetry()
{
    const auto user = _vedozo ? _vedozo->GetVedozoUserData() : nullptr;
    if (!user)
        return;
    // A retry without a ticket price passes the store check, is still requested, and is tracked
    // with a value of 0.
    const auto price = TicketPrice(user->Retry);
    if (SendToStoreIfShort(price, "retry"))
        return;
    _requests->SendVedozoRetry(VedozoCurrency::Ticket, 1);
    ClosePopup();
    TrackRace("retry", OfferSummary("accept"), {}, price ? price->Amount : 0);
}

// Refuses whatever the popup still offers: a single offer outright, or the half of a pair that was
// not bought, or both halves. Without user data no refusal is sent, but the popup still closes.
void VedozoLobbyController::OnPopupCloseButtonPressed()
{
    const auto pin = Self(this);
    _popupClose.Clear();
    if (_vedozoLobbyView) {
        _vedozoLobbyView->SetBlockerActive(false);
        _vedozoLobbyView->SetPlayButtonInteractable(true);
    }
    const auto user = _vedozo ? _vedozo->GetVedozoUserData() : nullptr;
    const std::string reject = OfferSummary("reject");
    if (user && _secondPopup == VedozoPopupType::None) {
        switch (_firstPopup) {
        case VedozoPopupType::Insurance:
            _requests->SendVedozoBuyOptionCancel("insurance");
            TrackRace("insurance", reject);
            break;
        case VedozoPopupType::Checkpoint:
        case VedozoPopupType::CheckpointUpgrade:
            _requests->SendVedozoBuyOptionCancel("checkPoint");
            TrackRace("checkpoint", reject, _firstPopup == VedozoPopupType::Checkpoint ? "normal" : "upgrade");
            break;
        case VedozoPopupType::FeelingLucky:
            _requests->SendVedozoBuyOptionCancel("feelingLucky");
            TrackRace("feeling_lucky", reject);
            break;
        case VedozoPopupType::Retry:
            _requests->SendVedozoRetryCancel();
            TrackRace("retry", reject);
            break;
        default: break;
        }
    } else if (user) {
        // Looks in both slots, so the pair checks below do not depend on which offer came first.
        const auto holds = [this](VedozoPopupType type) { return _firstPopup == type || _secondPopup == type; };
        const bool checkpointPair = holds(VedozoPopupType::Checkpoint) || holds(VedozoPopupType::CheckpointUpgrade);
        // Tells a purchase made at this step from one owned before. At step 4, a checkpoint bought
        // at step 2 does not count, so closing the popup still refuses the offered move.
        const auto boughtHere = [&](const std::optional<PurchasedOption>& owned) {
            return owned && !owned->IsUsed && owned->Step == user->Step;
        };
        const auto& purchased = user->PurchasedOptions;
        if (holds(VedozoPopupType::Insurance) && checkpointPair) {
            const std::string family = holds(VedozoPopupType::Checkpoint) ? "normal" : "upgrade";
            if (boughtHere(purchased.Checkpoint)) {
                _requests->SendVedozoBuyOptionCancel("insurance");
                TrackRace("insurance", reject);
            } else if (boughtHere(purchased.Insurance)) {
                _requests->SendVedozoBuyOptionCancel("checkPoint");
                TrackRace("checkpoint", reject, family);
            } else {
                // Neither half was bought, so one request refuses both, while tracking gets one
                // event for each offer.
                _requests->SendVedozoBuyOptionsCancel({"insurance", "checkPoint"});
                TrackRace("insurance", reject);
                TrackRace("checkpoint", reject, family);
            }
        } else if (holds(VedozoPopupType::Insurance) && holds(VedozoPopupType::FeelingLucky)) {
            if (purchased.FeelingLuckyMultiplier) {
                _requests->SendVedozoBuyOptionCancel("insurance");
                TrackRace("insurance", reject);
            } else if (purchased.Insurance) {
                _requests->SendVedozoBuyOptionCancel("feelingLucky");
                TrackRace("feeling_lucky", reject);
            } else {
                _requests->SendVedozoBuyOptionsCancel({"insurance", "feelingLucky"});
                TrackRace("insurance", reject);
                TrackRace("feeling_lucky", reject);
            }
        }
    }
    ClosePopup();
}

// Running out of time sends the server the same refusal as closing the retry popup by hand, but
// tracks no event here.
void VedozoLobbyController::OnRemainingTimeFinished()
{
    ClosePopup();
    _requests->SendVedozoRetryCancel();
}

void VedozoLobbyController::OnBuyOptionSucceed(const std::string& option)
{
    const auto user = _vedozo ? _vedozo->GetVedozoUserData() : nullptr;
    if (!user)
        return;
    if (option == "insurance") {
        if (_controller)
            _controller->OnBuyOptionSuccess(ButtonIndex(VedozoPopupType::Insurance));
        // The old state is kept before it is overwritten; the checkpoint branch below does the
        // same.
        user->PrevInsuranceState = user->InsuranceState;
        user->InsuranceState = InsuranceState::Active;
        user->PurchasedOptions.Insurance = PurchasedOption{.Step = user->Step, .Life = 1, .IsUsed = false};
    } else if (option == "checkPoint") {
        if (_controller)
            _controller->OnBuyOptionSuccess(ButtonIndex(VedozoPopupType::Checkpoint));
        user->PrevCheckPointState = user->CheckPointState;
        // An active checkpoint becomes Moved; from any other state the purchase makes it Active.
        user->CheckPointState =
            user->CheckPointState == CheckPointState::Active ? CheckPointState::Moved : CheckPointState::Active;
        // Recorded unused and at the current step, which is what boughtHere looks for when the
        // player then closes the rest of a pair.
        user->PurchasedOptions.Checkpoint = PurchasedOption{.Step = user->Step, .Life = 1, .IsUsed = false};
    }
    FillView();
}

void VedozoLobbyController::OnFeelingLuckySucceed(const std::string& option, std::int64_t finalPrize)
{
    const auto user = _vedozo ? _vedozo->GetVedozoUserData() : nullptr;
    if (!user)
        return;
    const bool lucky = option == "feelingLucky";
    if (lucky) {
        if (_controller)
            _controller->OnBuyOptionSuccess(ButtonIndex(VedozoPopupType::FeelingLucky));
        // The whole prize list is replaced by a single chip entry with the amount the server sent,
        // not one computed here.
        user->FinalPrize = std::vector<VedozoMoney>{{.Amount = finalPrize, .Type = VedozoCurrency::Chip}};
        user->PurchasedOptions.FeelingLuckyMultiplier = 1.0f;
    }
    FillView();
    // Raised after FillView, so the refill above runs before this purchase marks its animation as
    // waiting.
    if (lucky)
        _isFeelingLuckyAnimWaiting = true;
}

// Undoes the disabling that BuyOption did when the offer was one of a pair, so the player can try
// that button again.
void VedozoLobbyController::OnBuyOptionFailed(const std::string& option)
{
    if (option == "insurance")
        ActivatePopupButton(VedozoPopupType::Insurance);
    else if (option == "checkPoint")
        ActivatePopupButton(VedozoPopupType::Checkpoint);
    // The refusal is about the offer popup on screen, which lies on the top layer: it shows over it, not under it.
    ShowCheckPopup("vedozo_buy_option_failed_response_text", true);
}

void VedozoLobbyController::OnStoreReturn(bool purchased)
{
    if (_notEnoughCost == 0)
        return;
    if (purchased && _vedozoLobbyView)
        _vedozoLobbyView->LockForSeconds(StorePurchaseLockSeconds);
    const std::string reason = _store ? _store->NotEnoughReason : std::string();
    const std::string outcome = purchased ? "success" : "close";
    // Only checkpoint reasons get a prefix: a purchase after "checkpointUpgrade" gives
    // "upgrade:success", while leaving the store after "insurance" gives just "close".
    std::string family = outcome;
    if (reason == "checkpoint")
        family = "normal:" + outcome;
    else if (reason == "checkpointUpgrade")
        family = "upgrade:" + outcome;
    // Both checkpoint reasons are tracked under one kingdom, the family keeping them apart. The
    // value is the price that was short, and 0 when nothing was bought.
    TrackRace(reason == "checkpointUpgrade" ? "checkpoint" : reason, OfferSummary("not_enough"), family,
              purchased ? _notEnoughCost : 0);
}

} // namespace Quadrel::Core
