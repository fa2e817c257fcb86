/*
 * Opens social and privacy screens from the real views, with made-up data and a listener that
 * ignores input. The constructor builds a canvas node, a factory on it and a view generator; Show
 * asks that generator for the requested screen's view, prepares it and awaits its opening. Views
 * obtained on the way are collected in Parts, and the destructor disposes them before it destroys
 * the nodes. The sample lists share one cast of players, in which user 104 is the player looking
 * at the screen.
 */
#include "Tools/Social/SocialScenario.h"

#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/RateUs/RateUsView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Interface/Announcement/IRepublicDayAnnouncementPopup.h"
#include "Core/View/Interface/Announcement/IWelcomeToNovumView.h"
#include "Core/View/Interface/Feedback/IFeedbackView.h"
#include "Core/View/Interface/Leaderboard/ILeaderboardListener.h"
#include "Core/View/Interface/Leaderboard/ILeaderboardView.h"
#include "Core/View/Interface/Leaderboard/ITop25LastWinnersView.h"
#include "Core/View/Interface/Leaderboard/ITop25View.h"
#include "Core/View/Interface/Privacy/IBanPopupListener.h"
#include "Core/View/Interface/Privacy/IBanPopupView.h"
#include "Core/View/Interface/Settings/ISettingsListener.h"
#include "Core/View/Interface/Settings/ISettingsView.h"
#include "Core/View/Interface/TableInvitation/IInviteToTableView.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Async.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Tools {

using namespace Platform;
using namespace Quadrel::Core;

namespace {

/// Takes the presses of the popups and answers none of them.
class IdleListener final : public ILeaderboardListener, public IBanPopupListener, public ISettingsListener
{
public:
    void OnBackButtonPressed() override {}
    void OnTosButtonPressed() override {}
    void OnPrivacyPolicyButtonPressed() override {}
    void OnLogoutButtonPressed() override {}
    void OnLanguageButtonPressed(int) override {}
    void ChangeVolume(bool) override {}
    void ChangeVibration(bool) override {}
    void ChangeChat(bool) override {}
    void ChangeFriendRequest(bool) override {}
    void ChangeInvite(bool) override {}
    void OnFeedbackButtonPressed() override {}
    void OnDataRequestButtonPressed() override {}
    void OnCcpaButtonPressed() override {}
    void OnCmpConsentSettingsButtonPressed() override {}
    void OnDeleteAccountButtonPressed() override {}
    void OnAllowNotificationPressed() override {}
    void OnLeaderBoardSectionPressed(LeaderboardType) override {}
    void OnPlayerDetailButtonPressed(std::int64_t) override {}
    void OnCloseButtonPressed() override {}
    void OnDataRequestPressed() override {}
    void OnClosePressed() override {}
};

/// Answers every setting with its default: the screen shows a first start.
class DefaultPrefs final : public IPrefs
{
public:
    std::vector<std::string> GetAllKeys() const override { return {}; }
    bool HasKey(std::string_view) const override { return false; }
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
    void Save() override {}
    const PrefValue* Find(std::string_view) const override { return nullptr; }
    void SetValue(std::string_view, PrefValue) override {}
};

// The cast behind the leaderboard, the weekly lists and the invitation popup. Code further down
// refers to 104 as the viewing player and to 102 as the one already invited, so those ids must
// stay in step. Rank 0 marks a player without a rank; SampleWeeklyList turns it into 6, one past
// the five ranked rows.
std::vector<LeaderboardPlayer> SamplePlayers()
{
    return {{.Uid = 101, .Name = "Mehmet Ali Kaya", .Chips = 9'480'000'000, .Level = 87, .Rank = 1},
            {.Uid = 102, .Name = "Zeynep", .Chips = 2'150'000'000, .Level = 64, .Rank = 2},
            {.Uid = 103, .Name = "Elif Şahin", .Chips = 845'000'000, .Level = 52, .Rank = 3},
            {.Uid = 104, .Name = "Burak", .Chips = 120'500'000, .Level = 41, .Rank = 4},
            {.Uid = 105, .Name = "Deniz Yıldırım Öztürk", .Chips = 9'800'000, .Level = 23, .Rank = 5},
            {.Uid = 106, .Name = "Can", .Chips = 640'000, .Level = 9, .Rank = 0}};
}

/// The sample players as a weekly list, scored in thousands; the unranked player comes sixth.
std::shared_ptr<std::vector<Top25ItemModel>> SampleWeeklyList()
{
    auto list = std::make_shared<std::vector<Top25ItemModel>>();
    // Dividing by 1'000 turns the first player's 9'480'000'000 chips into a score of 9'480'000 and
    // the last one's 640'000 into 640.
    for (const LeaderboardPlayer& player : SamplePlayers())
        list->push_back({.UserId = player.Uid,
                         .Name = player.Name,
                         .Score = player.Chips / 1'000,
                         .Rank = player.Rank > 0 ? player.Rank : 6});
    return list;
}

/// A longer week in which the player (104) stands out of sight below the first rows, so that his row is pinned.
std::shared_ptr<std::vector<Top25ItemModel>> LongWeeklyList()
{
    auto list = SampleWeeklyList();
    std::erase_if(*list, [](const Top25ItemModel& item) { return item.UserId == 104; });
    std::sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return a.Rank < b.Rank; });
    // Without player 104 the ranks are 1, 2, 3, 5 and 6; renumbering by position closes the gap to
    // 1 through 5, which relies on the sort just before.
    for (std::size_t i = 0; i < list->size(); ++i)
        (*list)[i].Rank = static_cast<int>(i) + 1;
    // Five rows are left, so this adds ranks 6 to 17 under ids 506 to 517. Scores fall by 20 a
    // row, from 480 to 260, which keeps them between the 640 above and the 250 of the final row.
    // The size is read once, before the loop grows the list.
    for (int rank = static_cast<int>(list->size()) + 1; rank < 18; ++rank)
        list->push_back(
            {.UserId = 500 + rank, .Name = "Oyuncu " + std::to_string(rank), .Score = 600 - rank * 20, .Rank = rank});
    list->push_back({.UserId = 104, .Name = "Burak", .Score = 250, .Rank = 18});
    return list;
}

} // namespace

void FillSampleWelcome(IWelcomeToNovumView& view)
{
    const auto localization = Find<Localization>();
    // Without a Localization service, or in a language other than English, the greeting is the
    // Turkish one.
    const bool english = localization && localization->CurrentLanguageCode() == "en";
    view.Fill(english ? "Welcome to Quadrel! Your gift is waiting." : "Quadrel'e hoş geldin! Hediyen seni bekliyor.",
              25'000);
}

// What the scenario keeps from its constructor to its destructor. The nodes are created with the
// struct, while Generator stays null until the canvas and the factory are on Middle.
struct SocialScenario::Parts
{
    std::shared_ptr<Node> Layout = Node::Create("GameLayout");
    std::shared_ptr<Node> Middle = Node::Create("Middle");
    std::shared_ptr<ViewGenerator> Generator;
    std::shared_ptr<IdleListener> Listener = New<IdleListener>();
    std::vector<Handle<IView>> Views;

    /// Makes a screen's view by its `Interface` on the layer and order given, kept for disposal, as `Shown`.
    template <class Shown, class Interface = Shown>
    Task<std::shared_ptr<Shown>> Make(ViewName name, LayerName layer, int order)
    {
        // The generator is asked for Interface, but the result is cast to Shown. The two differ
        // for the rating screen, which is requested as IRateUsView and needed as RateUsView so
        // that its stars can be pressed.
        const ViewData data = co_await Generator->GetView(name, layer, order, ViewType::Of<Interface>());
        // Recorded before the caller fills or shows the view, so the destructor finds it even when
        // one of those steps throws.
        Views.push_back(data.View);
        co_return As<Shown>(data.View.Lock());
    }
};

SocialScenario::SocialScenario() : _parts(std::make_unique<Parts>())
{
    // A Localization that is already provided is kept, along with its current language; one is
    // created from the text assets only when there is none.
    if (!Find<Localization>())
        Provide<Localization>(std::make_shared<Localization>(QmlEngine::Assets() / "Texts"));
    Parts& parts = *_parts;
    parts.Middle->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    parts.Middle->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = parts.Middle->Add<CanvasFactory>(*parts.Middle);
    parts.Generator = New<ViewGenerator>(factory, SocialViews(), std::vector<ThemeViewRefPair>{}, *parts.Layout);
}

SocialScenario::~SocialScenario()
{
    // The views go first, while the nodes created for them still exist. A view that has already
    // gone locks to null and is skipped.
    for (const auto& view : _parts->Views)
        if (const auto live = view.Lock())
            live->Dispose();
    _parts->Layout->Destroy();
    _parts->Middle->Destroy();
}

// Each branch handles its screens to the end and returns. What matches no branch reaches the
// leaderboard at the bottom, so a new Screen value without a branch of its own would open that.
Task<> SocialScenario::Show(Screen screen)
{
    // Keeps this object alive while the coroutine is suspended, since parts refers into it after
    // each co_await.
    const auto pin = Self(this);
    Parts& parts = *_parts;
    if (screen == Screen::WeeklyTopLists) {
        const auto view = co_await parts.Make<ITop25View>(ViewName::Top25View, LayerName::TopUI, 0);
        const auto list = SampleWeeklyList();
        // Counted from the present, 53 hours ahead, so the week is still running whenever the
        // screen is opened.
        const auto weekEnd = DateTime::UtcNow() + TimeSpan::FromHours(2 * 24 + 5);
        view->OpenCurrentWeekTab(list, list, list, weekEnd.ToUnixMilliseconds(), "104");
        co_await view->Show();
        co_return;
    }
    if (screen == Screen::WelcomeGift) {
        const auto view = co_await parts.Make<IWelcomeToNovumView>(ViewName::WelcomeToNovumView, LayerName::TopUI, 0);
        FillSampleWelcome(*view);
        co_await view->Show();
        co_return;
    }
    if (screen == Screen::InviteToTable) {
        const auto view = co_await parts.Make<IInviteToTableView>(ViewName::InviteToTablePopup, LayerName::TopUI, 0);
        std::vector<InviteTablePlayer> players;
        // Chips are divided by 1'000, so the richest player brings 9'480'000. Only 102 is already
        // invited, which puts both states of a row into one picture.
        for (const LeaderboardPlayer& player : SamplePlayers())
            players.push_back({.Uid = player.Uid,
                               .Name = player.Name,
                               .Chips = player.Chips / 1'000,
                               .Level = player.Level,
                               .IsInvited = player.Uid == 102});
        view->Initialize();
        view->FillView(players, false);
        co_await view->Show();
        co_return;
    }
    if (screen == Screen::LastWeeksWinners) {
        const auto view = co_await parts.Make<ITop25LastWinnersView>(ViewName::Top25WinnersView, LayerName::TopUI, 0);
        const auto list = SampleWeeklyList();
        const auto longer = LongWeeklyList();
        view->Fill(list, longer, list, "104");
        co_await view->Show();
        co_return;
    }
    if (screen == Screen::RateUs) {
        const auto view = co_await parts.Make<RateUsView, IRateUsView>(ViewName::RateUs, LayerName::TopUI, 0);
        co_await view->Show();
        // Pressed once the view has opened. The wait that follows belongs to this task, so a
        // caller that awaits Show resumes after the stars' animation, not in the middle of it.
        view->PressStar(4);
        // The swell of the lit stars settles within its second.
        co_await Runtime::Delay(RateUsView::StarPopDuration + TimeSpan::FromSeconds(0.5));
        co_return;
    }
    if (screen == Screen::SpecialDayGift) {
        const auto view =
            co_await parts.Make<IRepublicDayAnnouncementPopup>(ViewName::RepublicDay, LayerName::TopUI, 0);
        view->SetAmount(1'923'000);
        co_await view->Show();
        co_return;
    }
    if (screen == Screen::Feedback) {
        const auto view = co_await parts.Make<IFeedbackView>(ViewName::FeedbackView, LayerName::TopUI, 30);
        view->SetContent("");
        co_await view->Show();
        co_return;
    }
    if (screen == Screen::Settings) {
        const auto view = co_await parts.Make<ISettingsView>(ViewName::SettingsView, LayerName::TopUI, 10);
        const auto localization = Find<Localization>();
        // DefaultPrefs holds no stored values, so the language is passed in separately, as Turkish
        // when no Localization is provided.
        SettingsModel settings(std::make_shared<DefaultPrefs>(),
                               localization ? localization->CurrentLanguageCode() : "tr");
        settings.IsChatActive = false;
        view->SetListener(parts.Listener);
        // The last argument is true only for English, the second of the two labels, so the order
        // of the labels and this test belong together.
        view->FillView(settings, {Util::Localized("tr"), Util::Localized("en")}, settings.LanguageCode() == "en");
        view->ConfigureBadges(false, true);
        view->SetInfo(48'213'775, "1.4.0(212)");
        view->SetLogoutButtonActive(true);
        // A Californian player who has not allowed notifications yet: every privacy tool is offered.
        view->SetCcpaButtonStatus(CcpaState::InCaNoStatus);
        view->SetAllowNotificationButtonActive(true);
        co_await view->Show();
        co_return;
    }
    if (screen == Screen::ChatBan || screen == Screen::AccountBan) {
        UserBannedData ban;
        constexpr std::int64_t endsIn2030 = 1'893'456'000'000;
        ban.SetBan(screen == Screen::ChatBan ? 71 : 82, endsIn2030, false);
        const auto view = co_await parts.Make<IBanPopupView>(ViewName::BanPopup, LayerName::MiddleUI, 0);
        view->SetListener(parts.Listener);
        view->SetBanMessage(ban.Type(), ban.Message());
        co_await view->Show();
        co_return;
    }
    // Leaderboard and LeaderboardInRoom both end here and differ only in the flag given to
    // SetContext.
    const auto view = co_await parts.Make<ILeaderboardView>(ViewName::Leaderboard, LayerName::MiddleUI, 0);
    view->SetListener(parts.Listener);
    view->SetContext(screen == Screen::LeaderboardInRoom);
    view->FillView(SamplePlayers());
    co_await view->Show();
}

} // namespace Quadrel::Tools
