/*
 * Runs the Vured screens as a player meets them, in an offscreen window and in both languages: the
 * lobby with its turning cards, the rules and the tutorial, the table's HUD, the end popup and the
 * mode's own popup. The fixture builds a canvas factory and a view generator on bare nodes, and
 * Load() brings a view through them to the point where it is shown and laid out. Presses are sent
 * as mouse events to the window, and listeners note what they hear in order, so that one
 * comparison covers a whole sequence. Time moves only when a test steps or advances it, so each
 * animation is run past its end before its result is read.
 */
#include "Core/Controller/Concrete/Vured/VuredInfoController.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/BasicPopupView.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Lobby/RadialCarousel.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Concrete/Vured/VuredGameBaseUIView.h"
#include "Core/View/Concrete/Vured/VuredGameEndPopup.h"
#include "Core/View/Concrete/Vured/VuredGameUIView.h"
#include "Core/View/Concrete/Vured/VuredInfoView.h"
#include "Core/View/Concrete/Vured/VuredLobbyView.h"
#include "Core/View/Concrete/Vured/VuredTutorialView.h"
#include "Core/View/Concrete/Vured/VuredViews.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/ImageCacheLoader.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Support/FakeHttpClient.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Notes each call as a word in the order of arrival. Comparing the whole list at the end of a test
// also catches a press that was reported twice or to the wrong method.
class Listener final : public IVuredLobbyListener, public IVuredInfoListener
{
public:
    // The table's id is kept with the word, so a test can tell which card was pressed.
    void OnPlayButtonPressed(std::int64_t tableId) override { Heard.push_back("play " + std::to_string(tableId)); }
    void OnPlayCancelButtonPressed() override { Heard.push_back("cancel"); }
    void OnBackButtonPressed() override { Heard.push_back("back"); }
    void OnInfoButtonPressed() override { Heard.push_back("info"); }
    void OnTutorialButtonPressed() override { Heard.push_back("tutorial"); }
    void OnFillTableButtonPressed() override { Heard.push_back("fill"); }
    void OnFriendButtonPressed() override { Heard.push_back("friends"); }
    void OnLeaderboardButtonPressed() override { Heard.push_back("leaderboard"); }
    void OnSettingsButtonPressed() override { Heard.push_back("settings"); }
    void OnFeedbackButtonPressed() override { Heard.push_back("feedback"); }

    std::vector<std::string> Heard;
};

/// The Vured lobby's views with their packaged looks and texts, on the offscreen window, in the language of the
/// test's parameter.
class VuredViewsTest : public QuickTest, public testing::WithParamInterface<const char*>
{
protected:
    VuredViewsTest()
    {
        QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
        auto texts = std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts");
        // The language is set before a view is loaded. A view that is already up takes a change
        // into its fixed texts only through OnLanguageChanged().
        texts->SetCurrentLanguageCode(GetParam());
        Provide<Localization>(texts);
        _layer->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_layer);
        _generator = New<ViewGenerator>(*_factory, VuredViews(), std::vector<ThemeViewRefPair>{}, *_layout);
    }

    // The view is requested by its interface I, as the generator expects, and then cast to the
    // concrete T, whose cards, buttons and root item the tests read. It waits for the loading and
    // the showing, and then for one more frame, so that the caller finds the items laid out.
    template <class T, class I> std::shared_ptr<T> Load(ViewName name)
    {
        const ViewData data = Await(_generator->GetView(name, LayerName::BottomUI, 0, ViewType::Of<I>()));
        auto view = As<T>(data.View.Lock());
        Await(view->Show());
        Step();
        return view;
    }

    // Sends the click to the window at the middle of the button instead of calling its handler. A
    // button that is hidden, off the screen or covered by another item therefore does not report
    // it. The step afterwards lets the press take effect before the test goes on.
    void Click(const Quadrel::Engine::UiButton* button)
    {
        QQuickItem& item = *button->Item();
        const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
        QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, centre.toPoint());
        Step();
    }

    void Save(const std::string& name)
    {
        // Pictures are grabbed only when the environment names a folder for them. The language is
        // part of the file name, so the two runs of a test do not overwrite each other.
        if (const char* folder = std::getenv("QUADREL_SHOTS"))
            _window->Grab().save(QString::fromStdString(std::string(folder) + "/" + name + "-" + GetParam() + ".png"));
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _layer = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    // Owned by the _scene node it was added to and only borrowed here.
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<Listener> _listener = New<Listener>();
};

TEST_P(VuredViewsTest, TheLobbyShowsThreeCardsAndReportsThePressedTable)
{
    const auto lobby = Load<VuredLobbyView, IVuredLobbyView>(ViewName::VuredLobbyView);
    lobby->SetListener(_listener);
    lobby->UpdateVuredTime("10:00");
    // The third number of a table is its upper limit, and 0 means that it has none. The last
    // argument is the index, from 0, of the table to put in front: 1 is the table with id 2, which
    // the play press further down reports.
    lobby->UpdateTables({{1, 100, 5'000, 1'000}, {2, 500, 20'000, 5'000}, {3, 2'000, 0, 20'000}, {4, 5'000, 0, 50'000}},
                        1);
    Step();
    Save("vured-lobby");
    ASSERT_EQ(lobby->Cards().size(), 3U);
    EXPECT_TRUE(lobby->NextButton()->Item()->isVisible()) << "four tables on three cards turn";
    const std::string maxText = qvariant_cast<QQuickItem*>(lobby->Cards()[2]->Item()->property("maxText"))
                                    ->property("text")
                                    .toString()
                                    .toStdString();
    EXPECT_EQ(maxText, "---") << "a table without an upper limit";
    // The countdown stands where the cards keep its place, just above the card in front.
    QQuickItem* holder = qvariant_cast<QQuickItem*>(lobby->Root()->property("vuredTimeTextParent"));
    // Index 1 was asked for in the update, so the second card is the one in front.
    QQuickItem* front = lobby->Cards()[1]->Item();
    QQuickItem* spot = qvariant_cast<QQuickItem*>(front->property("timerPositioner"));
    // Both items have different parents, so their positions are compared in the scene.
    EXPECT_NEAR(holder->mapToScene(QPointF(0, 0)).y(), spot->mapToScene(QPointF(0, 0)).y(), 1.0);
    // Scene coordinates grow downwards, so a countdown above the card has the smaller y at its
    // lower edge.
    EXPECT_LT(holder->mapToScene(QPointF(0, holder->height())).y(), front->mapToScene(QPointF(0, 0)).y());
    // The place is moved on all the cards, so the check below does not depend on which one is in
    // front after the update.
    for (const auto& card : lobby->Cards())
        qvariant_cast<QQuickItem*>(card->Item()->property("timerPositioner"))->setY(-150);
    lobby->UpdateTables({{1, 100, 5'000, 1'000}, {2, 500, 20'000, 5'000}, {3, 2'000, 0, 20'000}}, 1);
    Step();
    EXPECT_NEAR(holder->mapToScene(QPointF(0, 0)).y(), spot->mapToScene(QPointF(0, 0)).y(), 1.0) << "it follows";

    Click(lobby->Cards()[1]->PlayButton());
    // While a match is sought the card in front offers cancelling in place of playing.
    lobby->SetMatchMakingState(true);
    Step();
    Save("vured-lobby-matchmaking");
    EXPECT_FALSE(lobby->Cards()[1]->PlayButton()->Item()->isVisible());
    Click(lobby->Cards()[1]->CancelButton());
    // Raised on the card itself and not by a click, so this step covers only the way from the card
    // through the lobby to the listener.
    lobby->Cards()[0]->OnFillTableRequested.Raise();
    // The lobby is still matching here, and its back button has to report all the same.
    Click(lobby->BackButton());
    lobby->SetMatchMakingState(false);
    Step();
    QQuickItem* friendsButton = qvariant_cast<QQuickItem*>(lobby->Root()->property("friendsButton"));
    ASSERT_NE(friendsButton, nullptr);
    // The friends button is reached as a plain item and not as a UiButton, so the click is made by
    // hand in the same way as in Click().
    const QPointF middle = friendsButton->mapToScene(QPointF(friendsButton->width() / 2, friendsButton->height() / 2));
    QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, middle.toPoint());
    Step();
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"play 2", "cancel", "fill", "back", "friends"}));

    // The friends online are counted on the friends button.
    QQuickItem* friends = qvariant_cast<QQuickItem*>(lobby->Root()->property("friendBadge"));
    // The first argument is the number of friends online. The second turns on the other badge,
    // tosPpBadge, which is checked below.
    lobby->UpdateBadges(0, false);
    EXPECT_FALSE(friends->isVisible()) << "no friend online: no count";
    lobby->UpdateBadges(3, true);
    EXPECT_EQ(qvariant_cast<QQuickItem*>(friends->property("countText"))->property("text").toString(), "3");
    EXPECT_TRUE(friends->isVisible());
    EXPECT_TRUE(friendsButton->isAncestorOf(friends));
    EXPECT_TRUE(qvariant_cast<QQuickItem*>(lobby->Root()->property("tosPpBadge"))->isVisible());

    // A language chosen in the settings over the lobby reaches its fixed texts too.
    const auto texts = Platform::Find<Localization>();
    // Takes whichever of the two languages the test is not running in, so the fixed texts really
    // have to change.
    const std::string other = std::string(GetParam()) == "tr" ? "en" : "tr";
    texts->SetCurrentLanguageCode(other);
    // Changing the service's language is not enough for texts already on the screen; the lobby has
    // to be told.
    lobby->OnLanguageChanged();
    Step();
    const auto text = [](QQuickItem* item, const char* field) {
        return qvariant_cast<QQuickItem*>(item->property(field))->property("text").toString().toStdString();
    };
    // The expected text is looked up after the switch and so is in the new language.
    EXPECT_EQ(text(lobby->Cards()[0]->Item(), "betCaption"), Util::Localized("vured_bet"));
    EXPECT_EQ(lobby->Cards()[0]->PlayButton()->Item()->property("text").toString().toStdString(),
              Util::Localized("play_now"));
    EXPECT_EQ(text(lobby->Root(), "matchMakingText"), Util::Localized("vured_matchmaking"));
    texts->SetCurrentLanguageCode(GetParam());
}

TEST_P(VuredViewsTest, AtEveryShapeTheButtonsStandOnScreenAndTheTopOnesBelowTheTopBar)
{
    const auto lobby = Load<VuredLobbyView, IVuredLobbyView>(ViewName::VuredLobbyView);
    QQuickItem* root = lobby->Root();
    // Gives a button's box in the root's own units, whatever the scale of the window, so that it
    // can be compared with the canvas and with the height of the top bar.
    const auto box = [&](const char* name) {
        const auto* item = qvariant_cast<QQuickItem*>(root->property(name));
        return item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
    };
    // The top bar's rail, in the canvas units that both share.
    constexpr double TopBar = 104;
    // The shapes run from 1000 x 750, an aspect of 1.33, over 1.78 to 1667 x 750, an aspect of
    // 2.22.
    for (const Vector2 screen : {Vector2{1334, 750}, Vector2{1000, 750}, Vector2{1667, 750}}) {
        World().MainCamera().SetScreen(screen);
        // The layout has to follow the new screen before the boxes are measured.
        Step(2);
        SCOPED_TRACE(testing::Message() << screen.X << " x " << screen.Y);
        const QRectF canvas(0, 0, root->width(), root->height());
        for (const char* name : {"backButton", "infoButton", "tutorialButton", "feedbackButton"}) {
            EXPECT_TRUE(canvas.contains(box(name))) << name;
            EXPECT_GE(box(name).top(), TopBar) << name;
        }
        // These buttons are held only to the canvas and not to the top bar's limit.
        for (const char* name : {"settingsButton", "friendsButton", "leaderboardButton"})
            EXPECT_TRUE(canvas.contains(box(name))) << name;
        // Both stand side by side at each width, so the narrowest screen is the one where they
        // would meet first.
        EXPECT_LT(box("friendsButton").right(), box("leaderboardButton").left());
    }
    World().MainCamera().SetScreen({1334, 750});
}

TEST_P(VuredViewsTest, TheCarouselTurnsToTheAutomaticPlaysTableAndStandsStillWhileMatching)
{
    const auto lobby = Load<VuredLobbyView, IVuredLobbyView>(ViewName::VuredLobbyView);
    lobby->SetListener(_listener);
    lobby->UpdateTables({{1, 100, 5'000, 1'000}, {2, 500, 20'000, 5'000}, {3, 2'000, 0, 20'000}, {4, 5'000, 0, 50'000}},
                        0);
    Step();
    EXPECT_EQ(lobby->ScrollIndex(), 0);
    // The argument is an index from 0, not a table's id: index 3 is the table with id 4, hence
    // "play 4" below.
    lobby->SetAutoPlay(3);
    AdvanceSeconds(1);
    EXPECT_EQ(lobby->ScrollIndex(), 3) << "the carousel turned to the table";
    // Three cards serve four tables, so a card is reused for more than one index: 3 % 3 = 0 puts
    // the first card in front.
    EXPECT_EQ(lobby->CurrentCard(), lobby->Cards()[0].get()) << "card 3 modulo 3 is in front";
    // The automatic play is reported without a press, and only once.
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"play 4"});

    lobby->SetMatchMakingState(true);
    Step();
    // Swiping and the arrow are both shut while matching, since a turn would put another table in
    // front.
    EXPECT_FALSE(lobby->Carousel()->IsInteractable());
    EXPECT_FALSE(lobby->NextButton()->Item()->isVisible());
    lobby->SetMatchMakingState(false);
    Step();
    EXPECT_TRUE(lobby->Carousel()->IsInteractable());
    Click(lobby->NextButton());
    AdvanceSeconds(1);
    // The index counts on past the last of the four tables (0 to 3) instead of going back to 0, so
    // the carousel keeps turning the same way.
    EXPECT_EQ(lobby->ScrollIndex(), 4);
}

TEST_P(VuredViewsTest, TheRulesAndTheTutorialShowTheirTextsAndGoBack)
{
    const auto rules = Load<VuredInfoView, IVuredInfoView>(ViewName::VuredInfoView);
    rules->SetListener(_listener);
    rules->SetInfoText(VuredInfoController::BuildRules(10));
    rules->UpdateVuredTime("10:00");
    Step();
    Save("vured-rules");
    Click(rules->BackButton());
    // Clicks go by their place in the window, so the rules have to be gone before the tutorial's
    // buttons are pressed.
    rules->Dispose();
    Step();

    const auto tutorial = Load<VuredTutorialView, IVuredTutorialView>(ViewName::VuredTutorialView);
    tutorial->SetListener(_listener);
    tutorial->UpdateVuredTime("10:00");
    Step();
    Save("vured-tutorial");
    Click(tutorial->BackButton());
    // The way on to the tables is a labelled button under the pages, not only the arrow.
    ASSERT_NE(tutorial->DoneButton(), nullptr);
    EXPECT_TRUE(tutorial->DoneButton()->Item()->isVisible());
    EXPECT_FALSE(tutorial->DoneButton()->Item()->property("text").toString().isEmpty());
    // The listener only notes the earlier press on the back button and closes nothing, so the
    // tutorial is still up for this one.
    Click(tutorial->DoneButton());
    // One from the rules and two from the tutorial: its labelled button reports the same call as
    // its arrow.
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"back", "back", "back"}));
}

// Each parameterised test runs once in either language. That includes the ones defined below this
// line, as GoogleTest puts the suite together only when the program runs.
INSTANTIATE_TEST_SUITE_P(Languages, VuredViewsTest, testing::Values("tr", "en"));

} // namespace

namespace {

// One object listens to both the HUD and the end popup, so the order of presses across the two can
// be compared in a single list. The calls that these tests do not follow have empty bodies.
class EndListener final : public IVuredGameEndListener, public IVuredGameListener
{
public:
    void OnClickNewGame() override { Heard.push_back("new game"); }
    void OnClickLeaveTable() override { Heard.push_back("leave"); }
    void OnGoToDoublePressed() override { Heard.push_back("double"); }
    void OnChatPressed() override { Heard.push_back("chat"); }
    void OnBuyPressed() override {}
    void OnLeaveTablePressed() override {}
    void OnFeedbackPressed(std::vector<std::uint8_t>) override {}
    void OnSettingsPressed() override {}

    std::vector<std::string> Heard;
};

std::string TextOf(QQuickItem* root, const char* field)
{
    return qvariant_cast<QQuickItem*>(root->property(field))->property("text").toString().toStdString();
}

// Goes through three stages with one listener: the multiplier on the table's HUD, the end popup
// with a winner, and the same popup filled again for a draw.
TEST_P(VuredViewsTest, TheEndPopupCountsTheStarsUpToTheServersTotalAndOffersBothWaysBack)
{
    const auto felt = Load<VuredGameBaseUIView, IVuredGameBaseUIView>(ViewName::VuredGameBase);
    const auto hud = Load<VuredGameUIView, IVuredGameUIView>(ViewName::VuredGameView);
    const auto listener = New<EndListener>();
    hud->SetListener(listener);
    hud->SetGameData(5'000);
    // The second argument chooses between popping to the value and showing it at once. A popped
    // value is read only after time has been advanced.
    hud->SetMultiplier(3, true);
    Step();
    Save("vured-table-hud");
    AdvanceSeconds(1);
    QQuickItem* hudDouble = qvariant_cast<QQuickItem*>(hud->Root()->property("doubleButton"));
    EXPECT_FALSE(hudDouble->isVisible()) << "going double is the rack's button alone";
    EXPECT_TRUE(qvariant_cast<QQuickItem*>(hud->Root()->property("chatButton"))->isVisible());
    QQuickItem* firstDigit = qvariant_cast<QQuickItem*>(hud->Root()->property("firstMultiplierText"));
    EXPECT_EQ(firstDigit->property("digit").toInt(), 3) << "the shared multiplier pops to the value";
    EXPECT_DOUBLE_EQ(firstDigit->scale(), 1.0);
    hud->SetMultiplier(12, true);
    // One frame leaves the pop to 12 under way when 5 is set without one. If that pop ran on, it
    // could still write its own digit or leave the scale off 1 after the second that follows.
    Step();
    hud->SetMultiplier(5, false);
    AdvanceSeconds(1);
    EXPECT_EQ(firstDigit->property("digit").toInt(), 5) << "shown at once, the pop under way is over";
    EXPECT_DOUBLE_EQ(firstDigit->scale(), 1.0);
    // A star flies to the middle of the first digit, as the window shows it (its points run down, the screen's up).
    const auto flownTo = [&](const IVuredTileAnimationView& view, const QQuickItem* root, const char* field) {
        // The view gives the target as an optional world position. It is taken through the camera
        // to the screen and compared there with the digit's middle, to within half a pixel.
        const std::optional<Vector3> target = view.MultiplierWorldPosition();
        ASSERT_TRUE(target) << field;
        const Vector2 screen = World().MainCamera().WorldToScreen(*target);
        const QQuickItem* digit = qvariant_cast<QQuickItem*>(root->property("firstMultiplierText"));
        const QPointF centre = digit->mapToScene(QPointF(digit->width() / 2, digit->height() / 2));
        EXPECT_NEAR(screen.X, centre.x(), 0.5) << field;
        // The two count y from opposite edges, so one is turned over: on a screen 750 high, a
        // point 700 up from the bottom is 50 down from the top.
        EXPECT_NEAR(World().MainCamera().ScreenSize().Y - screen.Y, centre.y(), 0.5) << field;
    };
    flownTo(*hud, hud->Root(), "the table's multiplier");

    const auto popup = Load<VuredGameEndPopup, IVuredGameEndPopup>(ViewName::VuredEndGamePopup);
    popup->SetVuredGameEndListener(listener);
    flownTo(*popup, popup->Root(), "the end popup's multiplier");
    // Pictures come through the scene's cache; a row without one keeps the initial.
    const auto http = New<FakeHttpClient>();
    // The fake client is in place before the cache loader joins the scene, so the picture comes
    // from the bytes below and its requests can be counted.
    Provide<IHttpClient>(http);
    _scene->Add<Quadrel::Engine::ImageCacheLoader>();
    // One flat colour makes the picture easy to find again in a grab of the window, and PNG keeps
    // it exactly.
    QImage face(8, 8, QImage::Format_RGB32);
    face.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    face.save(&buffer, "PNG");
    http->On("/ayse.png", png.toStdString());
    // Only the first row has a picture address, so the others have to fall back on the initial.
    // The second name carries markup to show that it is not interpreted.
    const std::vector<VuredGameEndRow> rows = {{"Ayşe", "13.500", "10 XP", "https://pictures.example/ayse.png"},
                                               {"<b>Bora</b>", "-4.500", "2 XP", {}},
                                               {"Can", "-4.500", "2 XP", {}},
                                               {"Deniz", "-4.500", "2 XP", {}}};
    // Without the winning hand's tiles no star flies (the stars are shown with the table's rack).
    popup->Initialize({}, {}, rows, 3, {}, false, 9);
    // Read before a frame has passed: with no star to wait for, the total given as the last
    // argument stands there at once.
    EXPECT_EQ(popup->ShownMultiplier(), 9) << "the digits show the server's total";
    Step(3);
    Save("vured-end-popup");
    QQuickItem* second = qvariant_cast<QQuickItem*>(popup->Root()->property("row1"));
    EXPECT_EQ(TextOf(second, "username"), "<b>Bora</b>") << "names are drawn literally";
    const auto picture = [&](QQuickItem* row) {
        return qvariant_cast<QQuickItem*>(row->property("userProfile"))->property("source").toUrl().toString();
    };
    const auto initialShown = [&](QQuickItem* row) {
        return qvariant_cast<QQuickItem*>(row->property("initial"))->isVisible();
    };
    QQuickItem* winnerRow = qvariant_cast<QQuickItem*>(popup->Root()->property("row0"));
    // The image scheme is how Qt Quick addresses an image provider, so the row draws the picture
    // through one and not from its web address.
    EXPECT_TRUE(picture(winnerRow).startsWith("image://remote/"));
    EXPECT_FALSE(initialShown(winnerRow));
    {
        // The picture fills the circle within the rim and is cut at it.
        const QQuickItem* round = qvariant_cast<QQuickItem*>(winnerRow->property("userProfile"))->parentItem();
        const QImage shot = _window->Grab();
        const double scale = shot.width() / _window->Window().width();
        // Takes a point in the round picture's own coordinates to the grabbed pixel. The limits
        // leave room for slight blending, while the frame's and the background's colours have to
        // fall outside them.
        const auto redAt = [&](QPointF at) {
            const QColor colour = shot.pixelColor((round->mapToScene(at) * scale).toPoint());
            return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
        };
        const double side = round->width();
        EXPECT_TRUE(redAt({side / 2, side / 2}));
        // Three units in from the left edge at half height is still inside a circle that fills the
        // item, but would miss a square drawn within that circle.
        EXPECT_TRUE(redAt({3, side / 2})) << "the picture fills the circle, not a square within it";
        // One unit in from both edges lies inside the item's square but outside its circle.
        EXPECT_FALSE(redAt({1, 1})) << "and is cut at the circle";
    }
    // The address was asked for once, although several frames have been drawn since.
    EXPECT_EQ(http->Count("/ayse.png"), 1);
    EXPECT_TRUE(picture(second).isEmpty());
    EXPECT_TRUE(initialShown(second));
    // Only the winner may wear the crown, and the second row is not his.
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(second->property("crown"))->isVisible());

    Click(popup->NewGameButton());
    // The popup is still up after the first press because the listener only notes it, so both ways
    // back can be tried in one go.
    Click(popup->LeaveButton());
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"new game", "leave"}));

    // Fills the same popup again, now with the flag for a draw set. What the first filling left
    // behind, such as the winner's crown and the total of 9, has to give way.
    popup->Initialize({}, {}, rows, 3, {}, true, 3);
    EXPECT_EQ(popup->ShownMultiplier(), 3);
    QQuickItem* first = qvariant_cast<QQuickItem*>(popup->Root()->property("row0"));
    EXPECT_TRUE(qvariant_cast<QQuickItem*>(first->property("drawText"))->isVisible());
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(first->property("crown"))->isVisible()) << "a draw has no winner";
}

// The offset runs in a straight line from -32 at the lowest aspect to 85 at the highest.
TEST(VuredGameEndPopupLayout, TheBodyRisesWithTheScreensAspect)
{
    struct Case
    {
        float Aspect, Min, Max;
        double Offset;
    };
    // 1.665 lies halfway between 1.33 and 2, which gives -32 + 117 / 2 = 26.5. In the last case
    // both ends are 2, so there is no range to divide by, and the lowest offset has to come out.
    for (const Case& at : {Case{1.33f, 1.33f, 2.f, -32}, Case{2.f, 1.33f, 2.f, 85}, Case{1.665f, 1.33f, 2.f, 26.5},
                           Case{1.5f, 2.f, 2.f, -32}})
        EXPECT_NEAR(VuredGameEndPopup::BodyOffset(at.Aspect, at.Min, at.Max), at.Offset, 0.01) << at.Aspect;
}

} // namespace

namespace {

TEST_P(VuredViewsTest, TheModesPopupsHaveTheirOwnLooks)
{
    const auto popup = Load<BasicPopupView, IBasicPopupView>(ViewName::VuredPopupView);
    // The amount is formatted as chips first and then put into the localized sentence.
    popup->SetMessage(Util::LocalizedFormat("chip_room_reject", Util::ChipFormat(5'000)));
    // The close button gets an empty text, while the button on the right is of a kind that carries
    // one.
    popup->AddLeftButton(PopupButtonType::Close, "");
    popup->AddRightButton(PopupButtonType::GreenWithText, Util::Localized("buy_now"));
    Step();
    Save("vured-popup");
    // The assertion shows only that the popup is up; its look is there to be seen in the saved
    // picture.
    EXPECT_TRUE(popup->Root()->isVisible());
}

} // namespace
