/*
 * Puts one screen of a sample race on display by loading the real views and feeding them made-up
 * state. The table kinds leave early with a TableScenario of their own, and the announcement is
 * shown without a lobby. Other kinds load the lobby and pass up to three switches: the first fills
 * the lobby, the second adds a full view or plays the final chest, and the third describes a popup
 * that is then laid on top. Views loaded here are collected in the shared Parts, and the
 * destructor disposes them before it destroys the nodes they were laid on.
 */
#include "Tools/Vedozo/VedozoScenario.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Vedozo/VedozoAnnouncementPopupView.h"
#include "Core/View/Concrete/Vedozo/VedozoGameEndPopUpView.h"
#include "Core/View/Concrete/Vedozo/VedozoLobbyView.h"
#include "Core/View/Concrete/Vedozo/VedozoMatchMakeView.h"
#include "Core/View/Concrete/Vedozo/VedozoPopupView.h"
#include "Core/View/Concrete/Vedozo/VedozoRulesView.h"
#include "Core/View/Concrete/Vedozo/VedozoTutorialView.h"
#include "Core/View/Concrete/Vedozo/VedozoViews.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Tools/Board/TableScenario.h"

#include <QQuickItem>

namespace Quadrel::Tools {

using namespace Core;
using namespace Platform;

namespace {

/// A race of seven steps with a chest after steps 2, 4 and the top.
VedozoData SampleRace()
{
    VedozoData race;
    race.ID = 3;
    race.Life = 3;
    race.Step = 7;
    race.UserSize = 1'250;
    race.EntryFee = std::vector<VedozoMoney>{{25'000, "C"}, {5, "T"}};
    // Step 2 is listed twice, once as an instant prize of 10,000 and once as 15,000 for the final
    // prize: the two choices that ClaimOrAddPrize offers. The 20,000 of step 4 is the amount in
    // ClaimPrize. The 500,000 of step 7 is passed to the lobby as the final prize, so these
    // figures and the literals in Show have to change together.
    race.Prizes = std::vector<Prize>{{2, "instant", {{10'000, "C"}}},
                                     {2, "addToFinal", {{15'000, "C"}}},
                                     {4, "instant", {{2, "T"}, {20'000, "C"}}},
                                     {7, "instant", {{500'000, "C"}, {1, "CROWN"}}}};
    return race;
}

// Builds a button label in rich text: an icon, a gap and then the number. Price(3) and Price(5)
// differ only in their last character.
std::string Price(std::int64_t tickets)
{
    return Runtime::Format("<sprite=\"icons\" index=3><space=5>{0}", tickets);
}

// The title becomes the button's label, and the image enum is stored as its integer. Fields not
// named here, such as the remaining time and the big prize text, keep their defaults, and callers
// switch them on afterwards.
VedozoPopupModel::Content Content(const std::string& title, const std::string& description, VedozoPopupType image)
{
    return {.ButtonTitle = title, .Description = description, .ImageId = static_cast<int>(image)};
}

/// Loads a view over the lobby and shows it.
Task<std::shared_ptr<IView>> ShowOver(std::shared_ptr<ViewGenerator> generator, ViewName name, ViewType type,
                                      std::vector<std::shared_ptr<IView>>* kept)
{
    // The generator is a by-value parameter, so the coroutine's frame holds it while the load is
    // pending. The list is a raw pointer and must outlive the call; callers pass the one in Parts,
    // which Show keeps alive.
    const auto view = (co_await generator->GetView(name, LayerName::MiddleUI, 0, type)).View.Lock();
    // Recorded before the view is shown, so that it is disposed even if showing it fails.
    kept->push_back(view);
    co_await view->Show();
    co_return view;
}

} // namespace

// The two nodes are created with the struct, but the generator needs a canvas factory and is set
// in the constructor. Table stays null except for the four kinds that play at a table.
struct VedozoScenario::Parts
{
    Kind Kind = Kind::LobbyNotJoined;
    std::shared_ptr<Node> Canvas = Node::Create("Vedozo");
    std::shared_ptr<Node> Layout = Node::Create("VedozoLayout");
    std::shared_ptr<ViewGenerator> Generator;
    // Views in the order they were loaded, which is also the order in which they are disposed.
    std::vector<std::shared_ptr<IView>> Views;
    std::shared_ptr<TableScenario> Table;
};

VedozoScenario::VedozoScenario(Kind kind, std::string language) : _parts(std::make_unique<Parts>())
{
    Get<Localization>().SetCurrentLanguageCode(language);
    Parts& parts = *_parts;
    parts.Kind = kind;
    // The canvas component, the tag and the factory are put on the node before the generator is
    // made, because the generator is built from that factory and the layout node.
    parts.Canvas->Add<Canvas>(Sorting{SortingLayer::MiddleUI, 0});
    parts.Canvas->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = parts.Canvas->Add<CanvasFactory>(*parts.Canvas);
    parts.Generator = New<ViewGenerator>(factory, VedozoViews(), std::vector<ThemeViewRefPair>{}, *parts.Layout);
}

// Views go first, while the layout and the canvas still exist. The nodes are destroyed explicitly;
// the destructor does not leave that to the release of the shared pointers.
VedozoScenario::~VedozoScenario()
{
    for (const auto& view : _parts->Views)
        view->Dispose();
    _parts->Layout->Destroy();
    _parts->Canvas->Destroy();
}

Task<> VedozoScenario::Show()
{
    // Holds the scenario across the awaits, since parts and the list passed to ShowOver are
    // references into it.
    const auto pin = Self(this);
    Parts& parts = *_parts;
    const VedozoData race = SampleRace();
    // These four kinds never load the lobby and leave the scenario's own generator unused.
    if (parts.Kind == Kind::Table || parts.Kind == Kind::TableMenu || parts.Kind == Kind::GameWon ||
        parts.Kind == Kind::GameLost) {
        // The race's table in mid-hand, with its own felt and HUD, and a game's result over it on the layer that the
        // table lays it on, above the HUD.
        std::vector<ViewRefPair> results;
        // Only the game's result view is moved out of the race's list, since it is the one race
        // view that is loaded here through the table's generator.
        for (auto& view : VedozoViews())
            if (view.name == ViewName::VedozoGameEndView)
                results.push_back(std::move(view));
        parts.Table = New<TableScenario>(TableScenarioOptions{.TablePieces = true,
                                                              .MenuOpen = parts.Kind == Kind::TableMenu,
                                                              .MoreViews = std::move(results),
                                                              .Race = true});
        co_await parts.Table->Show();
        // Table and TableMenu differ only in the MenuOpen option above, so both are complete once
        // the table is shown.
        if (parts.Kind == Kind::Table || parts.Kind == Kind::TableMenu)
            co_return;
        // Loaded through the table's generator rather than the scenario's own, so that the result
        // is laid out with the table beneath it.
        const auto view = As<VedozoGameEndPopUpView>(co_await ShowOver(
            parts.Table->Generator(), ViewName::VedozoGameEndView, ViewType::Of<IVedozoGameEndView>(), &parts.Views));
        const bool won = parts.Kind == Kind::GameWon;
        // The two kinds mirror each other. GameWon makes the first player the winner with 20
        // experience and gives Bora 5; GameLost makes Bora the winner with 20 and leaves the first
        // player 5. The crown stays with the first player in both.
        view->ShowPlayer(won ? VedozoGameResult::Result::Won : VedozoGameResult::Result::Lost,
                         {{.Name = "Ayşe Yılmaz",
                           .Uid = "1",
                           .HasCrown = true,
                           .IsWinner = won,
                           .ExpDelta = won ? 20 : 5,
                           .IsMe = true},
                          {.Name = "Bora", .Uid = "2", .IsWinner = !won, .ExpDelta = won ? 5 : 20}});
        // Comes after ShowPlayer, so that a delayed leave begun there is called off and the result
        // stays up to be looked at.
        view->KillDelayedLeave();
        co_return;
    }
    // The invitation to a race not yet joined shows over the main screen, which the frame draws.
    if (parts.Kind == Kind::Announcement) {
        co_await ShowOver(parts.Generator, ViewName::VedozoAnnouncement, ViewType::Of<IVedozoAnnouncementView>(),
                          &parts.Views);
        co_return;
    }
    // Loaded by hand because ShowOver uses the middle layer. On the bottom layer the lobby stays
    // beneath the views that ShowOver adds and the popup on the top layer.
    const auto lobby =
        As<VedozoLobbyView>((co_await parts.Generator->GetView(ViewName::VedozoLobbyView, LayerName::BottomUI, 5,
                                                               ViewType::Of<IVedozoLobbyView>()))
                                .View.Lock());
    parts.Views.push_back(lobby);
    co_await lobby->Show();
    // The common state of a climb: 2 of 3 lives left, on step 3 of 7. The cases below change only
    // what their screen needs before handing it to the lobby.
    IVedozoLobbyView::InProgress climbing{.TotalLifeCount = race.Life,
                                          .LifeCount = race.Life - 1,
                                          .TotalStepCount = race.Step,
                                          .Prizes = *race.Prizes,
                                          .FinalPrize = 500'000,
                                          .CurrentStep = 3,
                                          .FrameStepCountOnPref = 3};
    // Chooses the lobby that lies behind the screen. Kinds without a case here, such as Rules,
    // Checkpoint or MatchMaking, fall to the default and get the common climb unchanged.
    switch (parts.Kind) {
    case Kind::LobbyNotJoined:
    case Kind::NotEnoughTickets:
    case Kind::NotEnoughChips:
        // The two kinds that lack the entry fee are shown over a race not yet joined, because that
        // is when the fee is asked for.
        lobby->FillNotStarted(race.Life, race.Step, *race.Prizes, *race.EntryFee, 500'000);
        break;
    case Kind::LobbyClimbing:
        // The current step and the step count on the frame are set together, here and at the top,
        // so that the two never disagree in the sample.
        climbing.CurrentStep = climbing.FrameStepCountOnPref = 4;
        climbing.CollectedPrizeCount = 1;
        climbing.Purchased.Insurance = PurchasedOption{4, 1, false};
        climbing.Purchased.Checkpoint = PurchasedOption{4, 1, false};
        // Each previous state equals its current one, so the lobby is told of no change between
        // them.
        climbing.Insurance = InsuranceState::Active;
        climbing.PrevInsurance = InsuranceState::Active;
        climbing.CheckPoint = CheckPointState::Active;
        climbing.PrevCheckPoint = CheckPointState::Active;
        lobby->FillInProgress(climbing);
        break;
    case Kind::LobbyChest:
    case Kind::ClaimPrize:
    case Kind::ClaimOrAddPrize:
    case Kind::AddToFinal:
        // The step stays at 3, one past the chest of step 2, whose prizes are the 10,000 and
        // 15,000 offered by ClaimOrAddPrize.
        climbing.IsWaitingForMiniPrizeClaim = true;
        lobby->FillInProgress(climbing);
        break;
    case Kind::LobbyTop:
    case Kind::FinalPrize:
        climbing.CurrentStep = climbing.FrameStepCountOnPref = 7;
        climbing.CollectedPrizeCount = 2;
        // The base of 500,000 plus the 15,000 that step 2 can add to the final prize.
        climbing.FinalPrize = 515'000;
        lobby->FillInProgress(climbing);
        break;
    case Kind::Retry:
        // The retry is offered for the last life lost.
        climbing.LifeCount = 0;
        lobby->FillInProgress(climbing);
        break;
    default: lobby->FillInProgress(climbing); break;
    }
    // Kinds handled here return from their case, so only those that fall to the default go on to
    // the popup code.
    switch (parts.Kind) {
    case Kind::MatchMaking:
    case Kind::OpponentFound: {
        const auto view = As<VedozoMatchMakeView>(co_await ShowOver(
            parts.Generator, ViewName::VedozoMatchMakeView, ViewType::Of<IVedozoMatchMakeView>(), &parts.Views));
        view->FillView("Ayşe Yılmaz", "", true, Util::LocalizedFormat("vedozo_match_make_info_text", race.UserSize));
        // The player's own side is filled for both kinds. Without this call the view stays as it
        // is while an opponent is still being sought.
        if (parts.Kind == Kind::OpponentFound)
            view->FillOpponent("Bora", "");
        co_return;
    }
    case Kind::Rules:
        co_await ShowOver(parts.Generator, ViewName::VedozoRulesView, ViewType::Of<IVedozoRulesView>(), &parts.Views);
        co_return;
    case Kind::Tutorial:
    case Kind::TutorialLastPage: {
        const auto view = As<VedozoTutorialView>(co_await ShowOver(parts.Generator, ViewName::VedozoTutorial,
                                                                   ViewType::Of<IVedozoTutorialView>(), &parts.Views));
        // The last page, with its way out of the introduction.
        if (view && parts.Kind == Kind::TutorialLastPage)
            if (QQuickItem* pager = qvariant_cast<QQuickItem*>(view->Root()->property("pager"))) {
                // Pages count from 0, so the last index is Pages - 1. The index is set and the
                // list is also moved there directly, so the picture does not depend on a scroll
                // having run. If the view has no pager, the cast gives null and the first page
                // stays.
                pager->setProperty("currentIndex", VedozoTutorialView::Pages - 1);
                QMetaObject::invokeMethod(pager, "positionViewAtIndex", Q_ARG(int, VedozoTutorialView::Pages - 1),
                                          Q_ARG(int, 0));
            }
        co_return;
    }
    // The first switch has already filled this kind like LobbyTop, so CurrentStep is 7 here, the
    // top of the ladder.
    case Kind::FinalPrize:
        // The top reached: the final chest leaves the ladder for the middle of the screen and pours its coins.
        lobby->StartChestOpenAnimForFinalPrize(climbing.CurrentStep);
        co_return;
    default: break;
    }
    VedozoPopupModel::Builder builder;
    // Lists every kind and has no default, so a compiler that checks switches can point out a new
    // kind that was not given a case. Plain lobbies end here, before a popup is loaded.
    switch (parts.Kind) {
    case Kind::LobbyNotJoined:
    case Kind::LobbyClimbing:
    case Kind::LobbyChest:
    case Kind::LobbyTop:
    case Kind::FinalPrize:
    case Kind::LobbyLost: co_return;
    // These kinds have returned earlier and are named only to keep the switch complete.
    case Kind::MatchMaking:
    case Kind::OpponentFound:
    case Kind::Rules:
    case Kind::Tutorial:
    case Kind::TutorialLastPage:
    case Kind::Table:
    case Kind::TableMenu:
    case Kind::GameWon:
    case Kind::GameLost:
    case Kind::Announcement: co_return;
    case Kind::NotEnoughTickets:
        builder.SetFirstContent(Content(Util::Localized("vedozo_buy_now_button"),
                                        Util::Localized("vedozo_not_enough_ticket_popup_info"),
                                        VedozoPopupType::NotEnoughTicket));
        break;
    case Kind::NotEnoughChips:
        builder.SetFirstContent(Content(Util::Localized("vedozo_buy_now_button"),
                                        Util::Localized("vedozo_not_enough_chip_popup_info"),
                                        VedozoPopupType::NotEnoughChip));
        break;
    case Kind::Retry: {
        auto retry = Content(Price(3), Util::Localized("vedozo_retry_popup_info"), VedozoPopupType::Retry);
        // Content leaves the countdown off, so the flag has to be set along with the time.
        retry.IsRemainingTimeActive = true;
        retry.RemainingTime = 30;
        builder.SetFirstContent(std::move(retry));
        break;
    }
    case Kind::InsuranceAndCheckpoint:
    case Kind::InsuranceAndUpgrade:
    case Kind::InsuranceAndMultiplier: {
        // The three paired kinds share the insurance offer as their first half; the branches below
        // choose the second.
        builder.SetFirstContent(
            Content(Price(2), Util::LocalizedFormat("vedozo_insurance_popup_info", 3), VedozoPopupType::Insurance));
        if (parts.Kind == Kind::InsuranceAndCheckpoint)
            builder.SetSecondContent(
                Content(Price(4), Util::Localized("vedozo_checkpoint_popup_info"), VedozoPopupType::Checkpoint));
        else if (parts.Kind == Kind::InsuranceAndUpgrade)
            builder.SetSecondContent(Content(Runtime::Format("<sprite=\"icons\" index=3><space=0>{0}", 4),
                                             Util::Localized("vedozo_chekpoint_move_popup_info"),
                                             VedozoPopupType::CheckpointUpgrade));
        else {
            auto lucky =
                Content(Price(5), Util::Localized("vedozo_big_reward_multiply_info"), VedozoPopupType::FeelingLucky);
            lucky.IsBigPrizeTextActive = true;
            // The flag turns the extra text on, and the multiplier 2 is put into it. Multiplier
            // does the same with 1.5.
            lucky.BigPrizeText = Util::LocalizedFormat("vedozo_feeling_lucky_popup_icon_text", 2);
            builder.SetSecondContent(std::move(lucky));
        }
        break;
    }
    case Kind::Checkpoint:
        builder.SetFirstContent(
            Content(Price(4), Util::Localized("vedozo_checkpoint_popup_info"), VedozoPopupType::Checkpoint));
        break;
    case Kind::CheckpointUpgrade:
        builder.SetFirstContent(
            Content(Price(4), Util::Localized("vedozo_chekpoint_move_popup_info"), VedozoPopupType::CheckpointUpgrade));
        break;
    case Kind::Multiplier: {
        auto lucky =
            Content(Price(5), Util::Localized("vedozo_big_reward_multiply_info"), VedozoPopupType::FeelingLucky);
        lucky.IsBigPrizeTextActive = true;
        // A fraction here, where the paired popup has the whole number 2, so the two kinds show
        // the text with both sorts of number.
        lucky.BigPrizeText = Util::LocalizedFormat("vedozo_feeling_lucky_popup_icon_text", 1.5f);
        builder.SetFirstContent(std::move(lucky));
        break;
    }
    case Kind::ClaimPrize:
        builder.SetFirstContent(
            Content(Util::Localized("vedozo_claim_button_text"),
                    Util::LocalizedFormat("vedozo_mini_prize_claim_now_single_popup_info", Util::ChipFormat(20'000)),
                    VedozoPopupType::ClaimMiniPrize));
        break;
    case Kind::ClaimOrAddPrize:
        // The setters chain, so both halves are given in one statement: claiming 10,000 now, or
        // adding 15,000 to the final prize.
        builder
            .SetFirstContent(Content(
                Util::Localized("vedozo_claim_button_text"),
                Util::LocalizedFormat("vedozo_mini_prize_claim_now_double_popup_info", Util::ChipFormat(10'000)),
                VedozoPopupType::ClaimMiniPrize))
            .SetSecondContent(Content(
                Util::Localized("vedozo_add_button_text"),
                Util::LocalizedFormat("vedozo_mini_prize_add_to_final_double_popup_info", Util::ChipFormat(15'000)),
                VedozoPopupType::AddToFinal));
        break;
    case Kind::AddToFinal:
        builder.SetFirstContent(
            Content(Util::Localized("vedozo_add_button_text"),
                    Util::LocalizedFormat("vedozo_mini_prize_add_to_final_single_popup_info", Util::ChipFormat(15'000)),
                    VedozoPopupType::ClaimMiniPrize));
        break;
    }
    // True for the popups that sell something or report a shortage, such as Retry, which can be
    // closed without an answer. The three prize popups get false and show no close button.
    const bool offer =
        parts.Kind != Kind::ClaimPrize && parts.Kind != Kind::ClaimOrAddPrize && parts.Kind != Kind::AddToFinal;
    builder.SetIsCloseButtonActive(offer);
    // The top layer puts the popup above the lobby, so ShowOver with its middle layer is not used.
    const auto popup =
        As<VedozoPopupView>((co_await parts.Generator->GetView(ViewName::VedozoPopupView, LayerName::TopUI, 0,
                                                               ViewType::Of<IVedozoPopupView>()))
                                .View.Lock());
    parts.Views.push_back(popup);
    co_await popup->Show();
    // The content is built once both halves and the close button are settled, and it is filled in
    // after the popup has been shown.
    popup->Fill(*builder.Build());
}

} // namespace Quadrel::Tools
