/*
 * Builds one lobby screen from the real views and fills it with fixed sample data straight through
 * the view interfaces. The constructor prepares a canvas, a canvas factory and a view generator;
 * Show then asks that generator for a base view, either a table list or the main screen, and for
 * some screens for a second view in the top layer. Both steps share Parts, which keeps a handle to
 * each view loaded. The destructor disposes the views that are still alive and then destroys the
 * two scene nodes.
 */
#include "Tools/Lobby/LobbyScenario.h"

#include "Core/Model/Rooms/MenuItems.h"
#include "Core/Model/Rooms/TableModels.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Concrete/BasicPopupView.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Interface/IBasicPopupView.h"
#include "Core/View/Interface/Lobby/ICreateTableView.h"
#include "Core/View/Interface/Lobby/ILobbyView.h"
#include "Core/View/Interface/Lobby/IMainView.h"
#include "Core/View/Interface/Lobby/ISelectRoomView.h"
#include "Core/View/Interface/Lobby/ITableFilterView.h"
#include "Core/View/Interface/Lobby/RoomLockReason.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Tools {

using namespace Platform;
using namespace Quadrel::Core;

namespace {

// Used by both table lists; the main screen is requested in the same bottom layer with order 0.
constexpr int TableListSortingOrder = 5;
// Where the popup manager puts a generic popup that is asked to be on top, as the main screen's notices are.
constexpr int OnTopPopupSortingOrder = 100;

// The count is turned into display text here, so callers pass a plain number.
MenuItemPtr RoomItem(MenuItemType type, int order, std::int64_t players)
{
    auto item = std::make_shared<MenuItem>(type, order);
    item->Mode = MenuItemMode::Enter;
    item->IsSecondActive = true;
    item->MiddleContent = Util::NumberToString(players);
    return item;
}

// An inactive card: the "soon" text goes into the field where RaceItem puts its time left, and the
// mode keeps its default.
MenuItemPtr VuredItem(int order, std::int64_t players)
{
    auto item = std::make_shared<VuredMenuItem>(MenuItemType::Vured, order);
    item->MiddleContent = Util::NumberToString(players);
    item->Duration = Util::Localized("vured_soon");
    item->IsActive = false;
    return item;
}

/// A race that runs for two more days, which the player has not joined.
MenuItemPtr RaceItem(int order, std::int64_t players)
{
    auto item = std::make_shared<VedozoMenuItem>(MenuItemType::Vedozo, order);
    item->Mode = MenuItemMode::Enter;
    item->MiddleContent = Util::NumberToString(players);
    // The two days are written into the text and not counted from a clock, so the card reads the
    // same whenever the scenario runs.
    item->Duration =
        Util::Localized("maincard_timer_to_end_text") + ": 2 " + Util::Localized("vedozo_main_card_timer_day_text");
    return item;
}

// Unlike the room cards, the middle text is no player count but a localized sentence with the
// remaining number put in; Show passes 3.
MenuItemPtr WatchAndPlayItem(int order, int remaining)
{
    auto item = std::make_shared<WatchAndPlayMenuItem>(MenuItemType::WatchAndPlay, order);
    item->Mode = MenuItemMode::Enter;
    item->MiddleContent = Util::LocalizedFormat("main_watch_and_play_remaining", remaining);
    return item;
}

// The user list may be shorter than the number of seats, and an empty optional marks a free place
// between players. Table 11 passes three entries for four seats, the second of them free, and
// table 13 passes none.
std::shared_ptr<TableModel> Table(std::int32_t id, std::int64_t stake, std::int64_t safe,
                                  std::vector<std::optional<TableSeatPlayerModel>> users)
{
    auto table = std::make_shared<TableModel>();
    table->Id = id;
    table->GameCost = stake;
    table->ChipsForTarvo = safe;
    // Each table starts with four seats; a caller that needs another number changes it on the
    // returned model before the list goes to the view.
    table->MaxPlayerCount = 4;
    table->Users = std::move(users);
    return table;
}

TableSeatPlayerModel Player(const char* id, const char* name)
{
    return TableSeatPlayerModel{.UserId = id, .Name = name, .FacebookImageUrl = ""};
}

} // namespace

// Defined here so that the header needs none of the view or scene includes. The constructor and
// destructor have to stand below it, because a unique_ptr can only delete a complete type.
struct LobbyScenario::Parts
{
    std::shared_ptr<Node> Layout = Node::Create("GameLayout");
    std::shared_ptr<Node> Bottom = Node::Create("Bottom");
    std::shared_ptr<ViewGenerator> Generator;
    // In the order of loading: the base view first, then the popup if there is one. They are
    // handles, so each has to be locked and checked before use.
    std::vector<Handle<IView>> Views;
};

LobbyScenario::LobbyScenario() : _parts(std::make_unique<Parts>())
{
    // Registers the texts only when none are registered yet, so that a localization already in
    // place is left as it is.
    if (!Find<Localization>())
        Provide<Localization>(std::make_shared<Localization>(QmlEngine::Assets() / "Texts"));
    Parts& parts = *_parts;
    parts.Bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    parts.Bottom->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = parts.Bottom->Add<CanvasFactory>(*parts.Bottom);
    // The generic popup is appended because MainWithPopup loads it through the same generator as
    // the lobby's own views.
    std::vector<ViewRefPair> views = LobbyViews();
    views.push_back({ViewName::BasicPopupView, ViewOf<BasicPopupView>("Popup", "BasicPopupView")});
    parts.Generator = New<ViewGenerator>(factory, std::move(views), std::vector<ThemeViewRefPair>{}, *parts.Layout);
}

// Views go first, while the nodes still exist. A view that has already gone fails to lock and is
// skipped.
LobbyScenario::~LobbyScenario()
{
    for (const auto& view : _parts->Views)
        if (const auto live = view.Lock())
            live->Dispose();
    _parts->Layout->Destroy();
    _parts->Bottom->Destroy();
}

// Works in two steps: a base view, then at most one popup over it, which is loaded only after the
// base view's Show has completed. Of the popups, only the table filter lies over a table list; the
// others lie over the main screen. Handles only accumulate here, and nothing loaded by an earlier
// call is disposed.
Task<> LobbyScenario::Show(Screen screen)
{
    // The reference to Parts below is used again after each wait, so the scenario has to stay
    // alive while a load is pending.
    const auto pin = Self(this);
    Parts& parts = *_parts;
    // Not a coroutine itself: it passes on the generator's task, so its capture is read only
    // during the call.
    const auto load = [&parts](ViewName name, LayerName layer, int order, ViewType type) -> Task<ViewData> {
        return parts.Generator->GetView(name, layer, order, type);
    };

    // The Plus list is left out because its own branch is tested first and fills the view with
    // other data.
    const bool onTableList = screen == Screen::TableList || screen == Screen::TableFilter;
    if (screen == Screen::PlusTableList) {
        const ViewData data =
            co_await load(ViewName::LobbyView, LayerName::BottomUI, TableListSortingOrder, ViewType::Of<ILobbyView>());
        const auto view = As<ILobbyView>(data.View.Lock());
        // Recorded before the view is filled, so that the destructor still disposes it if a later
        // step throws.
        parts.Views.push_back(data.View);
        // The same room that CreatePlusTable names with the text room_13.
        view->SetRoom(13);
        view->SetLobbyParameters(Util::LocalizedFormat("players_count", Util::ChipFormat(412)), "",
                                 RoomModel::SpecialRoomType::Plus);
        // Built apart from the list because its seat count has to change: two seats to match its
        // two entries, one player and one free place.
        auto pair = Table(31, 25'000, 400'000, {Player("41", "Selin"), std::nullopt});
        pair->MaxPlayerCount = 2;
        // The rows differ in how full they are: table 30 has two players at four seats, table 31
        // one player at two, and tables 32 and 33 nobody.
        const auto tables =
            std::make_shared<TableList>(TableList{Table(30, 10'000, -1, {Player("40", "Kerem"), Player("42", "Ece")}),
                                                  pair, Table(32, 50'000, 1'200'000, {}), Table(33, 100'000, 0, {})});
        // The tables go in before Show, so the list is already filled when it appears.
        view->SetTablesStatus(tables);
        view->UpdateBadges(0, true);
        view->OpenAvailableRoom();
        co_await view->Show();
    } else if (onTableList) {
        const ViewData data =
            co_await load(ViewName::LobbyView, LayerName::BottomUI, TableListSortingOrder, ViewType::Of<ILobbyView>());
        const auto view = As<ILobbyView>(data.View.Lock());
        parts.Views.push_back(data.View);
        view->SetRoom(3);
        view->SetLobbyParameters(Util::LocalizedFormat("players_count", Util::ChipFormat(1'540)), "",
                                 RoomModel::SpecialRoomType::None);
        // Table 11 has a free place between two players, table 12 has three of its four seats
        // taken, and table 13 is empty.
        const auto tables = std::make_shared<TableList>(TableList{
            Table(11, 5'000, 120'000, {Player("21", "Mehmet Ali Kaya"), std::nullopt, Player("22", "Zeynep")}),
            Table(12, 2'500'000, 9'800'000, {Player("23", "Elif"), Player("24", "Burak"), Player("25", "Deniz")}),
            Table(13, 10'000, 0, {})});
        view->SetTablesStatus(tables);
        view->OpenAvailableRoom();
        co_await view->Show();
    } else {
        // Every screen that is not a table list starts here, the create-table and room selection
        // popups included.
        const ViewData data = co_await load(ViewName::MainView, LayerName::BottomUI, 0, ViewType::Of<IMainView>());
        const auto view = As<IMainView>(data.View.Lock());
        parts.Views.push_back(data.View);
        view->SetCcu(18'250);
        // The order numbers run from 1 to 7 without a gap or a repeat and follow the sequence of
        // the list.
        view->SetMenuItems({RoomItem(MenuItemType::ClassicRooms, 1, 12'840),
                            RoomItem(MenuItemType::SpecialRooms, 2, 3'410), VuredItem(3, 860), RaceItem(4, 2'150),
                            std::make_shared<ContinuousPlayMenuItem>(MenuItemType::ContinuousPlay, 5),
                            WatchAndPlayItem(6, 3),
                            std::make_shared<CrossPromoMenuItem>(MenuItemType::CrossPromoTesmor, 7)});
        co_await view->Show();
        // Something waits in the reward center, and the chip offer runs for another day and a half.
        if (const auto rewards = view->RewardCenterButton().Lock())
            rewards->SetRewardCenter(true, true, DateTime::MinValue());
        // The expiry is counted from the moment of the call, so the offer is still running at
        // whatever time the scenario is shown. A button that is gone is skipped.
        if (const auto offer = view->SpecialOfferButton().Lock()) {
            offer->SetShown(true);
            offer->SetCurrentOffer(OfferData::Of({.Id = CampaignId::ChipOfferCampaign,
                                                  .ExpireTime = DateTime::Now() + TimeSpan::FromHours(36),
                                                  .Priority = 20}));
        }
        // As far as a drag takes the row: its last card stands at the right edge.
        const auto* drawn = dynamic_cast<const BaseView*>(view.get());
        // Runs after the cards are set and Show has completed, because the distance depends on the
        // width of the row. If the view is no BaseView or has no root item, the row stays where it
        // is.
        if (screen == Screen::MainScrolled && drawn && drawn->Root()) {
            QQuickItem& scroller = FieldOf(*drawn->Root(), "cardScroller");
            // The furthest position is the content width less the visible width: 2600 of cards in
            // a window of 1900 gives 700. Cards narrower than the window would give a negative
            // number, which is clamped to 0.
            scroller.setProperty("contentX",
                                 std::max(0.0, scroller.property("contentWidth").toDouble() - scroller.width()));
        }
    }

    if (screen == Screen::CreateTable || screen == Screen::CreatePlusTable) {
        const ViewData data =
            co_await load(ViewName::CreateTableView, LayerName::TopUI, 0, ViewType::Of<ICreateTableView>());
        const auto view = As<ICreateTableView>(data.View.Lock());
        parts.Views.push_back(data.View);
        const bool plus = screen == Screen::CreatePlusTable;
        view->SetHeader(Util::Localized(plus ? "special_rooms" : "classic_rooms"),
                        Util::Localized(plus ? "room_13" : "room_3"),
                        Util::LocalizedFormat("players_count_short", Util::ChipFormat(plus ? 980 : 1'540)));
        // The player's 1,250,000 chips lie above the highest stake of either room, 500,000 for
        // Plus and 5,000 for classic, so chips limit neither range.
        view->SetRoomContent({.RoomType = plus ? RoomModel::SpecialRoomType::Plus : RoomModel::SpecialRoomType::None,
                              .MinStake = plus ? 10'000 : 500,
                              .MaxStake = plus ? 500'000 : 5'000,
                              .FromMainScreen = true,
                              .UserChips = 1'250'000});
        // The second button can be pressed in the classic room only.
        view->SetButtonsInteractable(true, !plus);
        co_await view->Show();
    } else if (screen == Screen::TableFilter) {
        const ViewData data =
            co_await load(ViewName::TableFilterView, LayerName::TopUI, 0, ViewType::Of<ITableFilterView>());
        const auto view = As<ITableFilterView>(data.View.Lock());
        parts.Views.push_back(data.View);
        // After the no-option entry come two ranges that meet at 1,000. Together they span 500 to
        // 5,000, the stakes that CreateTable gives the same room.
        view->SetBetParameters(1,
                               {Util::Localized("no_option"), Util::ChipFormat(500) + " - " + Util::ChipFormat(1'000),
                                Util::ChipFormat(1'000) + " - " + Util::ChipFormat(5'000)},
                               TablePlayerCountFilter::All);
        // This view takes finished texts, so the minimum stake is formatted here, while the
        // create-table view is given it as a number.
        view->SetRoomContent({.Header = Util::Localized("classic_rooms"),
                              .RoomName = Util::Localized("room_3"),
                              .PlayerCount = Util::LocalizedFormat("players_count_short", "1540"),
                              .MinStake = Util::LocalizedFormat("create_table_min_stake", Util::NumberToString(500))});
        co_await view->Show();
    } else if (screen == Screen::SelectRoom || screen == Screen::SelectLockedRoom) {
        const ViewData data =
            co_await load(ViewName::SelectRoomView, LayerName::TopUI, 0, ViewType::Of<ISelectRoomView>());
        const auto view = As<ISelectRoomView>(data.View.Lock());
        parts.Views.push_back(data.View);
        // The two cards are filled differently: an open room gets room content, a locked one gets
        // a warning in its place and has its second button turned off.
        if (screen == Screen::SelectRoom) {
            view->SetHeader(Util::Localized("classic_rooms"), Util::Localized("room_3"),
                            Util::LocalizedFormat("players_count_short", Util::ChipFormat(1'540)));
            view->SetButtonsInteractable(true, true);
            view->SetRoomContent(RoomModel::SpecialRoomType::None, 500, 5'000, 10'000, true, 12, 0);
        } else {
            view->SetHeader(Util::Localized("special_rooms"), Util::Localized("room_12"),
                            Util::LocalizedFormat("players_count_short", Util::ChipFormat(640)));
            view->SetButtonsInteractable(true, false);
            // Both reasons are combined into one value, and a single message covers them with its
            // two arguments, level 20 and 5,000,000 chips.
            view->SetWarningContent(
                RoomLockReason::NotEnoughLevel | RoomLockReason::NotEnoughChips,
                Util::LocalizedFormat("level_and_chip_room_reject", 20, Util::ChipFormat(5'000'000, false, true)),
                Util::Localized("level_and_chip_room_reject_title"));
        }
        co_await view->Show();
    } else if (screen == Screen::MainWithPopup) {
        // Asks for order 100 where the other popups of the top layer take 0, and leaves a check
        // button on the right as the only one added.
        const ViewData data = co_await load(ViewName::BasicPopupView, LayerName::TopUI, OnTopPopupSortingOrder,
                                            ViewType::Of<IBasicPopupView>());
        const auto view = As<IBasicPopupView>(data.View.Lock());
        parts.Views.push_back(data.View);
        view->SetMessage(Util::Localized("video_not_ready_message"));
        view->RemoveLeftButton();
        view->AddRightButton(PopupButtonType::Check, "");
        co_await view->Show();
    }
}

} // namespace Quadrel::Tools
