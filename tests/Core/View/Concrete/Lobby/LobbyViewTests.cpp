/*
 * Tests the lobby screen of one room: a carousel of three cards that shows a table list of any
 * length, with seats, pictures and a row of buttons. The fixture loads the view, attaches a
 * listener that writes events down as text, sets the room and shows the screen. Tests pass lists
 * to SetTablesStatus and look at the cards, or click and drag and compare the listener's log.
 * Cards are reused, so a card's index and its table's index part ways once the carousel turns.
 * Pictures go through an image cache fed by a fake HTTP client.
 */
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Lobby/LobbyView.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/Lobby/RadialCarousel.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/RemoteImage.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Net/IHttpClient.h"
#include "Support/FakeHttpClient.h"

#include <QBuffer>
#include <QTest>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Writes the events the tests look at as text into one log. Comparing the whole log checks the
// order of events and also that no other logged event came between them.
class Listener final : public ILobbyListener
{
public:
    void OnProfileRequested(const std::string& userId) override { Heard.push_back("profile " + userId); }
    void OnSitRequested(int seatIndex, const std::shared_ptr<TableModel>& table) override
    {
        Heard.push_back("sit " + std::to_string(seatIndex) + " at " + table->Name);
    }
    void OnPlayNowButtonPressed() override { Heard.push_back("play now"); }
    void OnCreateTableButtonPressed() override {}
    void OnFilterTableButtonPressed() override {}
    void OnFriendButtonPressed() override {}
    void OnFeedbackButtonPressed() override {}
    void OnBackButtonPressed() override { Heard.push_back("back"); }
    void OnSettingsButtonPressed() override {}
    void OnLeaderboardButtonPressed() override {}
    void OnStoreButtonPressed() override { Heard.push_back("store"); }
    // The card and table arguments are ignored; the two indexes alone tell which way the carousel
    // turned and how far.
    void OnScrollIndexChanged(int previous, int index, const TableCards&, const TableList&) override
    {
        Heard.push_back("scroll " + std::to_string(previous) + " to " + std::to_string(index));
    }
    void OnRoomIndexChanged(int) override {}
    std::vector<std::string> Heard;
};

// Builds a table with the fields the cards are tested on. `users` goes by seat: a nullopt is a
// free seat, and the list may be shorter than `seats`, as in the tests that pass {} for a table
// with four seats.
std::shared_ptr<TableModel> Table(std::string name, std::int64_t cost, std::int64_t safe, int seats,
                                  std::vector<std::optional<TableSeatPlayerModel>> users)
{
    auto table = std::make_shared<TableModel>();
    table->Name = std::move(name);
    table->GameCost = cost;
    table->ChipsForTarvo = safe;
    table->MaxPlayerCount = seats;
    table->Users = std::move(users);
    return table;
}

TableSeatPlayerModel Player(std::string id, std::string name, std::string picture = "")
{
    TableSeatPlayerModel player;
    player.UserId = std::move(id);
    player.Name = std::move(name);
    player.FacebookImageUrl = std::move(picture);
    return player;
}

// A plain 64 by 64 picture, encoded in memory so that no file is needed. The string holds binary
// data and may contain zero bytes, so its length matters and it must not be treated as a C string.
std::string Png()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

/// A room's screen with its packaged looks and texts, on the offscreen window.
class LobbyViewTest : public GeneratedViewTest
{
protected:
    LobbyViewTest() : GeneratedViewTest(LobbyViews(), SortingLayer::UI)
    {
        _view = LoadView<LobbyView, ILobbyView>(ViewName::LobbyView, LayerName::BottomUI);
        // The listener, the room and its parameters are all in place before Show, so the view
        // never appears without them.
        _view->SetListener(_listener);
        _view->SetRoom(1);
        _view->SetLobbyParameters("1.204 players", "Ayşe", RoomModel::SpecialRoomType::None);
        Await(_view->Show());
        Step();
    }

    // Qt's isVisible is also false when a parent is hidden, so this tells whether the button can
    // really be seen, not just how its own flag stands.
    static bool Shown(const Quadrel::Engine::UiButton* button) { return button->Item()->isVisible(); }

    std::shared_ptr<LobbyView> _view;
    std::shared_ptr<Listener> _listener = New<Listener>();
};

TEST_F(LobbyViewTest, SeatsReportASitOrAProfileWithTheirIndexAndTheButtonsReport)
{
    // Each table covers an edge: a free seat between two players, a negative safe with only two
    // seats, and a safe of zero with no users listed.
    auto tables = std::make_shared<TableList>(TableList{
        Table("first", 5'000, 120'000, 4, {Player("u1", "Mehmet Ali Kaya"), std::nullopt, Player("u3", "Zeynep")}),
        Table("second", 2'500'000, -1, 2, {std::nullopt, Player("u9", "<b>Can</b>")}),
        Table("third", 10'000, 0, 3, {})});
    _view->SetTablesStatus(tables);
    Step();
    Save("lobby-view");

    const auto& cards = _view->Cards();
    ASSERT_EQ(cards.size(), 3u);
    // Seats 0 and 1 of the first two tables hold a player and a gap in opposite order, so a mix-up
    // of seat indexes or of cards would show in the log.
    Click(cards[0]->ProfileButton(0));
    Click(cards[0]->SitButton(1));
    Click(cards[1]->SitButton(0));
    Click(cards[1]->ProfileButton(1));
    Click(cards[2]->SitButton(2));
    Click(_view->PlayNowButton());
    Click(_view->BackButton());
    Click(_view->StoreButton());
    EXPECT_EQ(_listener->Heard,
              (std::vector<std::string>{"profile u1", "sit 1 at first", "sit 0 at second", "profile u9",
                                        "sit 2 at third", "play now", "back", "store"}));

    QQuickItem* second = cards[1]->Item();
    // Zero is a real amount and stays visible; a negative one, here -1, hides the safe part of the
    // card.
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(second->property("safeInfo"))->isVisible()) << "negative safe hidden";
    EXPECT_TRUE(qvariant_cast<QQuickItem*>(cards[2]->Item()->property("safeInfo"))->isVisible()) << "zero safe shown";
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(second->property("seat2"))->isVisible()) << "two-seat table";
    EXPECT_FALSE(Shown(cards[0]->SitButton(0)));
    EXPECT_FALSE(Shown(cards[0]->ProfileButton(1)));
    QQuickItem* name =
        qvariant_cast<QQuickItem*>(qvariant_cast<QQuickItem*>(second->property("seat1"))->property("nameLabel"));
    // The text must arrive unchanged and the label must be set to plain text. Either check alone
    // could pass while the name was still drawn as bold.
    EXPECT_EQ(name->property("text").toString(), "<b>Can</b>");
    EXPECT_EQ(name->property("textFormat").toInt(), Qt::PlainText) << "a name is never markup";
}

TEST_F(LobbyViewTest, FewTablesRepeatTheLastAndNoTablesHideTheCardsForReuse)
{
    auto tables = std::make_shared<TableList>(TableList{Table("one", 5'000, 0, 4, {}), Table("two", 9'000, 0, 4, {})});
    _view->SetTablesStatus(tables);
    const auto& cards = _view->Cards();
    ASSERT_EQ(cards.size(), 3u);
    // Two tables for three cards: the third card repeats table 1, the last, and shares the same
    // object.
    EXPECT_EQ(cards[2]->Table(), (*tables)[1]);

    _view->SetTablesStatus(std::make_shared<TableList>());
    // `cards` is still the reference taken before the empty list was set. The cards must be hidden
    // and not removed, so that the next list can fill them again.
    EXPECT_EQ(cards.size(), 3u);
    for (const auto& card : cards)
        EXPECT_FALSE(card->Item()->isVisible());

    const auto single = std::make_shared<TableList>(TableList{Table("only", 5'000, 0, 4, {})});
    _view->SetTablesStatus(single);
    for (const auto& card : cards) {
        EXPECT_TRUE(card->Item()->isVisible());
        // With one table all three cards show the same object.
        EXPECT_EQ(card->Table(), single->front());
    }
}

TEST_F(LobbyViewTest, ThePlusRoomSwapsTheLookAndShowsTheSeatCount)
{
    _view->SetTablesStatus(std::make_shared<TableList>(TableList{Table("one", 5'000, 0, 4, {})}));
    QQuickItem* card = _view->Cards()[0]->Item();
    QQuickItem* seatCount = qvariant_cast<QQuickItem*>(card->property("seatCountInfo"));
    EXPECT_FALSE(seatCount->isVisible());
    // The look changes with the parameters alone; the table list is not set again and no frame
    // passes before the checks.
    _view->SetLobbyParameters("9 players", "Ayşe", RoomModel::SpecialRoomType::Plus);
    EXPECT_TRUE(card->property("plusLook").toBool());
    EXPECT_TRUE(seatCount->isVisible());
    _view->SetLobbyParameters("9 players", "Ayşe", RoomModel::SpecialRoomType::None);
    EXPECT_FALSE(card->property("plusLook").toBool());
    EXPECT_FALSE(seatCount->isVisible());
}

TEST_F(LobbyViewTest, TheArrowsAndADragTurnTheCarouselAndANewListKeepsTheTableInFront)
{
    TableList five;
    // More tables than cards, so turning the carousel has to give a card a new table.
    for (const char* name : {"t0", "t1", "t2", "t3", "t4"})
        five.push_back(Table(name, 1'000, 0, 4, {}));
    const auto tables = std::make_shared<TableList>(five);
    _view->SetTablesStatus(tables);
    Step();
    const auto& cards = _view->Cards();
    const auto front = [&] { return _view->Carousel()->Scroll().GetSelectedView(); };
    const auto frontItem = [&]() -> QQuickItem* {
        // The front card is recognised by its full scale; those behind are drawn smaller. The
        // result is null while no card has reached that size, so the carousel must have come to
        // rest first.
        for (const auto& card : cards)
            if (card->Item()->scale() > 0.99)
                return card->Item();
        return nullptr;
    };
    ASSERT_NE(front(), nullptr);
    EXPECT_EQ(frontItem(), cards[1]->Item()) << "the second card starts in front";

    Click(_view->NextButton());
    // Gives the turn a second to finish; the checks that follow depend on the cards' final scale
    // and place.
    AdvanceSeconds(1);
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"scroll 1 to 2"});
    EXPECT_EQ(frontItem(), cards[2]->Item());
    EXPECT_GT(cards[0]->Item()->x(), cards[2]->Item()->x()) << "the card that went behind comes round on the right";

    // The next list of the room keeps each card where the carousel stands: the table in front stays in front.
    _view->SetTablesStatus(std::make_shared<TableList>(five));
    // Index 2 is in front with 1 and 3 beside it. Three cards serve five tables, so index 3 falls
    // on card 0, the one that came round on the right. Refilling from the first table on would put
    // t0 there and make the cards jump.
    EXPECT_EQ(cards[2]->Table()->Name, "t2");
    EXPECT_EQ(cards[0]->Table()->Name, "t3");
    EXPECT_EQ(cards[1]->Table()->Name, "t1");

    // A drag to the left that starts on a seat's button brings the right card to the front, and sits nobody.
    _listener->Heard.clear();
    QQuickItem& seat = *cards[2]->SitButton(0)->Item();
    // The middle of the seat button in window coordinates, so the press lands on a control that
    // would take a click of its own.
    QPoint at = seat.mapToScene(QPointF(seat.width() / 2, seat.height() / 2)).toPoint();
    QTest::mousePress(&_window->Window(), Qt::LeftButton, {}, at);
    Step();
    for (int step = 0; step < 8; ++step) {
        // Eight moves of 40 pixels make 320 to the left, with a frame after each so that the
        // movement is seen as a drag.
        at.rx() -= 40;
        QTest::mouseMove(&_window->Window(), at);
        Step();
    }
    QTest::mouseRelease(&_window->Window(), Qt::LeftButton, {}, at);
    AdvanceSeconds(1);
    // The log was cleared before the drag, so this equality also proves that no "sit" was reported
    // on release.
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"scroll 2 to 3"});
    EXPECT_EQ(frontItem(), cards[0]->Item());
}

TEST_F(LobbyViewTest, ASeatedPlayersPictureComesThroughTheCacheAndTheInitialStandsInUntilThen)
{
    const auto http = New<FakeHttpClient>();
    // Registered before the cache loader is added and before the tables ask for pictures, so that
    // downloads reach the fake client and can be counted.
    Provide<IHttpClient>(http);
    _scene->Add<Quadrel::Engine::ImageCacheLoader>();
    http->On("/u1/picture", Png());
    const std::string picture = "https://pictures.example/u1/picture";
    // One player for each case: a web picture, a file address that must not be opened, and no
    // picture at all.
    const auto tables = std::make_shared<TableList>(TableList{
        Table("first", 5'000, 0, 4,
              {Player("u1", "zeynep", picture), Player("u2", "Kerem", "file:///etc/passwd"), Player("u3", "Can")})});
    _view->SetTablesStatus(tables);
    Step(2);

    QQuickItem* card = _view->Cards()[0]->Item();
    const auto seatPart = [&](int seat, const char* field) {
        // Goes from the card to its "seat0", "seat1" or "seat2" item and on to a named part of it.
        // A wrong name gives a null item, which the callers below would dereference.
        return qvariant_cast<QQuickItem*>(
            qvariant_cast<QQuickItem*>(card->property(("seat" + std::to_string(seat)).c_str()))->property(field));
    };
    const auto source = [&](int seat) { return seatPart(seat, "pictureImage")->property("source").toUrl().toString(); };
    const auto initial = [&](int seat) {
        // Finds the initial as a visible child with a text of one character. An empty result
        // therefore means that it is hidden, not that the label is missing.
        for (QQuickItem* child : seatPart(seat, "profileButton")->childItems())
            if (child->isVisible() && child->property("text").toString().size() == 1)
                return child->property("text").toString();
        return QString();
    };
    EXPECT_TRUE(source(0).startsWith("image://remote/")) << source(0).toStdString();
    EXPECT_EQ(initial(0), "") << "the picture has replaced the initial";
    EXPECT_EQ(source(1), "") << "an address that is not on the web is never opened";
    EXPECT_EQ(initial(1), "K");
    EXPECT_EQ(initial(2), "C") << "a player without a picture keeps the initial";
    EXPECT_EQ(http->Count("passwd"), 0);
    // Taken once the first picture has arrived, as the mark that the count must not pass after the
    // refill.
    const int downloads = http->Count();

    // The carousel's refill puts the placeholder back; the cached picture returns at once, with no download.
    _view->Cards()[0]->ResetSeatImages();
    EXPECT_EQ(source(0), "");
    // No Step follows before the checks, so the picture has to come from the cache within this
    // very call.
    _view->Cards()[0]->ShowTable((*tables)[0]);
    EXPECT_TRUE(source(0).startsWith("image://remote/"));
    EXPECT_EQ(http->Count(), downloads);
}

TEST_F(LobbyViewTest, ASeatedPlayersPictureIsCutToItsCircle)
{
    const auto http = New<FakeHttpClient>();
    Provide<IHttpClient>(http);
    _scene->Add<Quadrel::Engine::ImageCacheLoader>();
    http->On("/u1/picture", SamplePng());
    _view->SetTablesStatus(std::make_shared<TableList>(
        TableList{Table("first", 5'000, 0, 4, {Player("u1", "zeynep", "https://pictures.example/u1/picture")})}));
    Step(4);
    // The card in front, which no shade darkens.
    const auto front = std::ranges::find_if(_view->Cards(), [](const auto& card) {
        return card->Item() && card->Item()->property("shade").toDouble() == 0;
    });
    ASSERT_NE(front, _view->Cards().end());
    QQuickItem* seat = qvariant_cast<QQuickItem*>((*front)->Item()->property("seat0"));
    const auto* image = qvariant_cast<QQuickItem*>(seat->property("pictureImage"));
    // The parent of the picture is what gets checked, and null is passed on if the seat has no
    // picture item.
    ExpectCutToItsRim(image ? image->parentItem() : nullptr, "seat 0");
}

TEST_F(LobbyViewTest, TheRoomsNameAndTheButtonsFollowTheLanguageWithoutTheController)
{
    // The controller stays silent on a change of language while it has no room of the selected kind to count.
    const auto text = [](QQuickItem* item) { return item->property("text").toString().toStdString(); };
    QQuickItem* roomName = qvariant_cast<QQuickItem*>(_view->Root()->property("roomNameLabel"));
    // Kept from before the switch, because the comparison with the localized text alone would also
    // pass if the language had not changed.
    const std::string before = text(roomName);

    Get<Localization>().SetCurrentLanguageCode("en");
    // Read straight after the switch, without a Step or a call on the view: the labels must follow
    // the language by themselves.
    EXPECT_NE(text(roomName), before);
    EXPECT_EQ(text(roomName), Util::Localized("room_1"));
    EXPECT_EQ(text(_view->CreateTableButton()->Item()), Util::Localized("lobby_create_table"));
    EXPECT_EQ(text(_view->FilterButton()->Item()), Util::Localized("lobby_filter"));
}

} // namespace

namespace {

TEST_F(LobbyViewTest, AtEveryShapeTheBottomButtonsStandApartAndOnScreen)
{
    QQuickItem* root = _view->Root();
    // Maps a button's box into the root's coordinates, since boxes of buttons under different
    // parents could not be compared directly.
    const auto box = [&](const char* name) {
        const auto* item = qvariant_cast<QQuickItem*>(root->property(name));
        return item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
    };
    // Listed from left to right as they stand on screen. The loop compares neighbours in this
    // array, so a wrong order would fail even with a correct layout.
    const char* const row[] = {"settingsButton", "createTableButton", "playNowButton",
                               "filterButton",   "friendsButton",     "leaderboardButton"};
    // Width to height of about 1.78, 1.33 and 2.22: the usual shape, a narrower one where the
    // buttons crowd together, and a wider one.
    for (const Vector2 screen : {Vector2{1334, 750}, Vector2{1000, 750}, Vector2{1667, 750}}) {
        World().MainCamera().SetScreen(screen);
        Step(2);
        SCOPED_TRACE(testing::Message() << screen.X << " x " << screen.Y);
        // Read again for each shape, after the steps, because the root's size may follow the
        // screen.
        const QRectF canvas(0, 0, root->width(), root->height());
        for (std::size_t i = 0; i < std::size(row); ++i) {
            EXPECT_TRUE(canvas.contains(box(row[i]))) << row[i];
            if (i > 0)
                EXPECT_LT(box(row[i - 1]).right(), box(row[i]).left()) << row[i - 1] << " reaches " << row[i];
        }
    }
    // Puts the camera back to the first shape of the loop, so the screen does not stay at the
    // widest one.
    World().MainCamera().SetScreen({1334, 750});
}

} // namespace
