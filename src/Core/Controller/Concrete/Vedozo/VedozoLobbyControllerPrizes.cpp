// The race lobby's prizes: the step prize of a chest just opened, taken now or added to the final prize, and the final
// prize with its crown at the top of the ladder.

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Vedozo/VedozoLobbyController.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/Utils/Util.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

/// The first money of a prize; a prize that names none pays nothing.
std::int64_t FirstAmount(const Prize& prize)
{
    return prize.Prizes.empty() ? 0 : prize.Prizes.front().Amount;
}

/// The amount of the first prize of that kind that belongs to the step just completed.
std::int64_t StepPrize(const std::vector<Prize>& prizes, int userStep, std::string_view type)
{
    // Prize steps lag the player's by one: a player whose Step is 3 has just earned the prize
    // listed with Step 2. The first match wins, so a second prize of the same kind on that step is
    // not counted.
    const auto prize = std::ranges::find_if(
        prizes, [&](const Prize& candidate) { return candidate.Type == type && candidate.Step + 1 == userStep; });
    return prize == prizes.end() ? 0 : FirstAmount(*prize);
}

} // namespace

// Decides what the opened chest offers. Rewards left unclaimed come first; otherwise the step's
// undecided prizes give a popup with one choice, or with two when the step has both kinds. A
// _firstPopup still None after the loop means there was nothing to offer.
void VedozoLobbyController::OnChestOpenAnimationCompleted()
{
    if (!_vedozo || _vedozo->VedozoUserStatus() != UserStatus::WaitingForMiniPrizeClaim)
        return;
    const auto user = _vedozo->GetVedozoUserData();
    const auto data = _vedozo->GetVedozoData();
    if (!user || !data)
        return;
    const auto openPrizePopup = [this](const VedozoPopupModel::Builder& builder) {
        _controller = OpenPopup();
        ListenToPopup(_controller, false, false);
        if (_controller)
            _controller->SetPopupContent(builder.Build());
    };
    // Cleared before the branches, so that a choice left over from an earlier chest cannot pass
    // for this one's in the None check at the end.
    _firstPopup = VedozoPopupType::None;
    _secondPopup = VedozoPopupType::None;
    // An empty list of unclaimed rewards is no reward.
    if (user->UnClaimedRewards && !user->UnClaimedRewards->empty()) {
        _firstPopup = VedozoPopupType::ClaimMiniPrize;
        VedozoPopupModel::Builder builder;
        builder.SetFirstContent(Content(Util::Localized("vedozo_add_button_text"),
                                        Util::LocalizedFormat("vedozo_mini_prize_add_to_final_single_popup_info",
                                                              Util::ChipFormat(user->UnClaimedRewards->front().Amount)),
                                        VedozoPopupType::ClaimMiniPrize, true));
        openPrizePopup(builder);
        TrackRace("mini_prize", OfferSummary("seen"));
        return;
    }
    if (!data->Prizes) {
        OnVedozoPopUpClosed();
        return;
    }
    // A copy, since the erase below must not remove prizes from the race data that the claim
    // methods read later.
    std::vector<Prize> open = *data->Prizes;
    if (const auto& decided = user->PurchasedOptions.MiniPrizes)
        std::erase_if(open, [&](const Prize& prize) {
            // A decided prize stores the player's step, not the listed one: an entry with Step 3
            // removes the prizes listed with Step 2, whichever kind was chosen.
            return std::ranges::any_of(*decided,
                                       [&](const VedozoMiniPrize& taken) { return prize.Step + 1 == taken.Step; });
        });
    const std::int64_t instant = StepPrize(open, user->Step, VedozoPrizeType::Instant);
    const std::int64_t addToFinal = StepPrize(open, user->Step, VedozoPrizeType::AddToFinal);
    bool instantShown = false, addShown = false;
    // Used once the second kind turns up for the same step. Claiming is the first choice in either
    // order; addFirst only changes how the added amount is written, as a plain number or in chip
    // format.
    const auto paired = [&](bool addFirst) {
        _firstPopup = VedozoPopupType::ClaimMiniPrize;
        _secondPopup = VedozoPopupType::AddToFinal;
        VedozoPopupModel::Builder builder;
        builder
            .SetFirstContent(Content(
                Util::Localized("vedozo_claim_button_text"),
                Util::LocalizedFormat("vedozo_mini_prize_claim_now_double_popup_info", Util::ChipFormat(instant)),
                VedozoPopupType::ClaimMiniPrize, true))
            .SetSecondContent(Content(
                Util::Localized("vedozo_add_button_text"),
                Util::LocalizedFormat("vedozo_mini_prize_add_to_final_double_popup_info",
                                      addFirst ? Util::NumberToString(addToFinal) : Util::ChipFormat(addToFinal)),
                VedozoPopupType::AddToFinal, false));
        openPrizePopup(builder);
    };
    // The list order matters: Instant first opens a single offer and a following AddToFinal calls
    // paired(false), while the reverse order ends in paired(true). The break keeps later prizes
    // from opening anything more.
    for (const auto& prize : open) {
        if (prize.Step + 1 != user->Step)
            continue;
        if (prize.Type == VedozoPrizeType::Instant) {
            _firstPopup = VedozoPopupType::ClaimMiniPrize;
            if (addShown) {
                paired(true);
                break;
            }
            VedozoPopupModel::Builder builder;
            builder.SetFirstContent(Content(
                Util::Localized("vedozo_claim_button_text"),
                Util::LocalizedFormat("vedozo_mini_prize_claim_now_single_popup_info", Util::ChipFormat(instant)),
                VedozoPopupType::ClaimMiniPrize, true));
            openPrizePopup(builder);
            instantShown = true;
        } else if (prize.Type == VedozoPrizeType::AddToFinal) {
            if (instantShown) {
                paired(false);
                break;
            }
            // A step whose only prize goes into the final prize: its one button adds it there.
            _firstPopup = VedozoPopupType::AddToFinal;
            VedozoPopupModel::Builder builder;
            builder.SetFirstContent(Content(
                Util::Localized("vedozo_add_button_text"),
                Util::LocalizedFormat("vedozo_mini_prize_add_to_final_single_popup_info", Util::ChipFormat(addToFinal)),
                VedozoPopupType::ClaimMiniPrize, true));
            openPrizePopup(builder);
            addShown = true;
            instantShown = false;
        }
    }
    if (_firstPopup == VedozoPopupType::None) {
        // No prize for this step: the chest has opened and the screen is the player's again.
        OnVedozoPopUpClosed();
        return;
    }
    TrackRace("mini_prize", OfferSummary("seen"));
}

// Takes the prize now. Unclaimed rewards go first, then the final prize when the player stands on
// the last listed step, otherwise the step's instant prize. No answer is awaited: the request goes
// out and the race service is told the amount straight away.
void VedozoLobbyController::ClaimMiniPrize()
{
    const auto user = _vedozo ? _vedozo->GetVedozoUserData() : nullptr;
    const auto data = _vedozo ? _vedozo->GetVedozoData() : nullptr;
    if (!user || !data)
        return;
    std::int64_t prize = 0;
    // A missing list becomes an empty one, which skips the final prize branch, so back() never
    // runs on an empty vector and StepPrize gives 0.
    const std::vector<Prize> prizes = data->Prizes.value_or(std::vector<Prize>{});
    if (user->UnClaimedRewards && !user->UnClaimedRewards->empty()) {
        _requests->SendVedozoMiniPrize(VedozoPrizeType::Instant);
        prize = user->UnClaimedRewards->front().Amount;
        _vedozo->ClaimMiniPrize(prize);
        CheckForProfileMoveAction();
    } else if (!prizes.empty() && user->Step == prizes.back().Step) {
        // Compared without the offset of one: with the last prize at Step 5, a player at Step 5
        // asks for the final prize. The tracked prize stays 0 on this branch.
        _requests->SendVedozoFinalPrize();
    } else {
        _requests->SendVedozoMiniPrize(VedozoPrizeType::Instant);
        prize = StepPrize(prizes, user->Step, VedozoPrizeType::Instant);
        _vedozo->ClaimMiniPrize(prize);
        CheckForProfileMoveAction();
    }
    // The leading 0 is the amount added to the final prize: with a final prize of 1000 this writes
    // 0:1000, where AddMiniPrizeToFinal with 200 to add writes 200:1200.
    TrackRace("mini_prize",
              Runtime::Format("{0}:{1}:", _vedozo->GetMiniPrizeRejectCount(), _vedozo->IsCheckpointActive()) +
                  Runtime::Format("{0}:{1}:received", _vedozo->GetTotalRetryCount(), _vedozo->GetTotalInsuranceCount()),
              Runtime::Format("0:{0}", FinalPrizeAmount()), prize);
    ClosePopup();
}

void VedozoLobbyController::AddMiniPrizeToFinal()
{
    const auto user = _vedozo ? _vedozo->GetVedozoUserData() : nullptr;
    const auto data = _vedozo ? _vedozo->GetVedozoData() : nullptr;
    if (!user || !data)
        return;
    _requests->SendVedozoMiniPrize(VedozoPrizeType::AddToFinal);
    ClosePopup();
    // This has to be the total before the addition, or the prize would count twice: with 1000 here
    // and 200 added, the view goes from 1000 to 1200. The sum comes from local data, without
    // waiting for the server. A step with no such prize adds 0.
    const std::int64_t finalPrize = FinalPrizeAmount();
    const std::int64_t added =
        StepPrize(data->Prizes.value_or(std::vector<Prize>{}), user->Step, VedozoPrizeType::AddToFinal);
    if (_vedozoLobbyView)
        _vedozoLobbyView->AnimateMultiplyBigReward(finalPrize, added + finalPrize);
    CheckForProfileMoveAction();
    const int retries = _vedozo->GetTotalRetryCount();
    TrackRace("mini_prize",
              Runtime::Format("{0}:{1}:", _vedozo->GetMiniPrizeRejectCount(), _vedozo->IsCheckpointActive()) +
                  Runtime::Format("{0}:{1}:added", retries, retries + _vedozo->GetTotalInsuranceCount()),
              Runtime::Format("{0}:{1}", added, added + finalPrize));
}

// Opens the animation screen; OnVedozoFinalPrizeAnimStarting then requests the prize, and
// OnFinalPrizeAnimationEnded plays the chips and leaves the lobby.
void VedozoLobbyController::StartFinalPrize()
{
    const auto user = _vedozo ? _vedozo->GetVedozoUserData() : nullptr;
    if (!user)
        return;
    // The crown is set on the local user model without waiting for the request. A crown entry with
    // amount 0 does not count, and a crown already held is not taken away.
    if (user->FinalPrize && User && std::ranges::any_of(*user->FinalPrize, [](const VedozoMoney& money) {
            return money.Type == VedozoCurrency::Crown && money.Amount > 0;
        }))
        User->HasVedozoCrown = true;
    if (_vedozoLobbyView)
        _vedozoLobbyView->SetBlockerActive(true);
    if (const auto context = Context.Lock())
        context->Open<IVedozoFinalPrizeAnimController>();
}

void VedozoLobbyController::OnVedozoFinalPrizeAnimStarting()
{
    FillView();
    _requests->SendVedozoFinalPrize();
    if (_vedozoLobbyView)
        if (const auto user = _vedozo ? _vedozo->GetVedozoUserData() : nullptr)
            _vedozoLobbyView->StartChestOpenAnimForFinalPrize(user->Step);
}

void VedozoLobbyController::OnFinalPrizeAnimationEnded()
{
    // Keeps this controller alive while the context closes the animation controller, since the
    // code after that still uses its members.
    const auto pin = Self(this);
    if (const auto context = Context.Lock())
        context->Close<IVedozoFinalPrizeAnimController>();
    const auto data = _vedozo ? _vedozo->GetVedozoData() : nullptr;
    const std::vector<Prize> prizes = data && data->Prizes ? *data->Prizes : std::vector<Prize>{};
    // The final prize sits on the race's own step with no offset: a data->Step of 5 finds the
    // prize with Step 5. Without race data the list is empty, so the predicate never runs.
    const auto finalPrize =
        std::ranges::find_if(prizes, [&](const Prize& prize) { return data && prize.Step == data->Step; });
    if (finalPrize == prizes.end()) {
        Logger::Info("[VedozoLobbyController]::OnFinalPrizeAnimationEnded: finalPrize can not be null");
        if (_vedozoLobbyView)
            _vedozoLobbyView->SetBlockerActive(false);
        return;
    }
    if (_vedozoLobbyView)
        _vedozoLobbyView->SetBlockerActive(true);
    // Only the chips fly in: the tickets and the crown of the prize are no chip amounts.
    std::int64_t chips = 0;
    // Chip entries add up here, unlike in FirstAmount: chips of 500 and 200 give 700.
    for (const auto& money : finalPrize->Prizes)
        if (money.Type == VedozoCurrency::Chip)
            chips += money.Amount;
    auto leave = Weak(this, [this](const Task<>&) {
        if (_vedozoLobbyView)
            _vedozoLobbyView->SetBlockerActive(false);
        OnCloseButtonPressed();
    });
    // Without the animation service the same callback runs at once on a finished task, so both
    // paths lift the blocker and leave the lobby.
    if (_currencyAnimation)
        _currencyAnimation->PlayCurrencyAnimation(Currency::Chip, chips).Callback(leave);
    else
        leave(Task<>::Completed());
}

} // namespace Quadrel::Core
