/*
 * Opens the main screen through the view generator on an offscreen window, gives it menu items and
 * clicks its buttons with mouse events. A recording listener turns the view's reports into words,
 * so a test compares the whole sequence at once. The fixture loads the view but leaves it unshown:
 * a test sets the menu items, shows the view and calls Step before it reads positions or clicks.
 */
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/Lobby/MainView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"

#include <QTest>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Writes an entry for every callback, so a wrong order, a repeat or an unexpected report shows in
// one comparison of Heard.
class Listener final : public IMainListener
{
public:
    void OnPlayNowButtonPressed() override { Heard.push_back("play now"); }
    void OnRegularRoomsSelected() override { Heard.push_back("classic"); }
    void OnSpecialRoomSelected() override { Heard.push_back("special"); }
    void OnRegularRoomCreateTableSelected() override { Heard.push_back("classic create"); }
    void OnSpecialRoomCreateTableSelected() override { Heard.push_back("special create"); }
    void OnVuredSelected() override { Heard.push_back("vured"); }
    void OnHowToPlayButtonPressed() override { Heard.push_back("how to play"); }
    void OnTop25ButtonPressed() override { Heard.push_back("top lists"); }
    void OnCrossPromoButtonPressed(RoomCardId id) override
    {
        // The numeric id goes into the entry, so that reports from different promo cards can be
        // told apart.
        Heard.push_back("promo " + std::to_string(static_cast<int>(id)));
    }
    std::vector<std::string> Heard;
};

/// The main screen with its packaged looks and texts, on the offscreen window.
class MainViewTest : public QuickTest
{
protected:
    MainViewTest()
    {
        // Assets and texts have to be in place before the generator loads the view, which takes
        // its looks and words from them.
        QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
        Provide<Localization>(std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts"));
        _bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_bottom);
        _generator = New<ViewGenerator>(*_factory, LobbyViews(), std::vector<ThemeViewRefPair>{}, *_layout);
        const ViewData data =
            Await(_generator->GetView(ViewName::MainView, LayerName::BottomUI, 0, ViewType::Of<IMainView>()));
        _view = As<MainView>(data.View.Lock());
        _view->SetListener(_listener);
    }

    // Builds the item behind one card. The middle content and the lock message are both filled in
    // whatever the mode, so the same helper serves open and locked cards.
    static MenuItemPtr Item(MenuItemType type, int order, MenuItemMode mode)
    {
        auto item = std::make_shared<MenuItem>(type, order);
        item->Mode = mode;
        item->MiddleContent = "1.204";
        item->LockMessage = "5. seviyede açılır";
        return item;
    }

    // Sends a mouse click through the window instead of calling the button's handler, so the
    // button has to be visible and uncovered to report. mapToScene turns the middle of the item
    // into window coordinates, which is why the item needs its final size and place before the
    // call.
    void Click(const Quadrel::Engine::UiButton* button)
    {
        QQuickItem& item = *button->Item();
        const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
        QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, centre.toPoint());
        Step();
    }

    // Writes a picture only when the environment variable QUADREL_SHOTS names a folder. The result
    // of save is not checked, so a picture never decides a test.
    void Save(const char* name)
    {
        if (const char* folder = std::getenv("QUADREL_SHOTS"))
            _window->Grab().save(QString(folder) + "/" + name + ".png");
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _bottom = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<MainView> _view;
    // Shared with the view and kept here as well, so that a test can read Heard after the clicks.
    std::shared_ptr<Listener> _listener = New<Listener>();
};

TEST_F(MainViewTest, ShowsTheOfferedCardsInTheirOrderAndReportsTheirButtons)
{
    _view->SetCcu(18'250);
    _view->SetMenuItems({Item(MenuItemType::SpecialRooms, 1, MenuItemMode::Enter),
                         Item(MenuItemType::ClassicRooms, 2, MenuItemMode::Enter)});
    // Kept as a task instead of being awaited, so that the test also checks that the opening is
    // over within one second.
    const Task<> shown = _view->Show();
    AdvanceSeconds(1);
    ASSERT_TRUE(shown.IsSucceeded());
    Step();
    Save("main-view");

    QQuickItem* special = _view->Card(MenuItemType::SpecialRooms);
    QQuickItem* classic = _view->Card(MenuItemType::ClassicRooms);
    ASSERT_TRUE(special && classic);
    EXPECT_LT(special->x(), classic->x()) << "the lower order comes first";

    // The clicks do not follow the order of the cards, so a button that reported by its position
    // would show up as a wrong entry.
    Click(_view->JoinButton(MenuItemType::ClassicRooms));
    Click(_view->JoinButton(MenuItemType::SpecialRooms));
    Click(_view->PlayNowButton());
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"classic", "special", "play now"}));
}

TEST_F(MainViewTest, ALockedCardShowsItsLevelInPlaceOfTheButtonAndAMissingItemHidesItsCard)
{
    // Only the special rooms are offered, so the classic card is the one without an item.
    _view->SetMenuItems({Item(MenuItemType::SpecialRooms, 1, MenuItemMode::Locked)});
    Await(_view->Show());
    Step();
    Save("main-view-locked");
    // Card still returns an item for a type that was not offered; the card exists and is only
    // hidden.
    EXPECT_FALSE(_view->Card(MenuItemType::ClassicRooms)->isVisible());
    // The join button of a locked card is hidden in the same way, and the badge found through the
    // card's lockedBadge property is shown instead.
    EXPECT_FALSE(_view->JoinButton(MenuItemType::SpecialRooms)->Item()->isVisible());
    QQuickItem* badge = qvariant_cast<QQuickItem*>(_view->Card(MenuItemType::SpecialRooms)->property("lockedBadge"));
    EXPECT_TRUE(badge->isVisible());
}

} // namespace

namespace {

// The unnamed namespaces of one file are the same namespace, so the fixture and the listener above
// are in reach here.
TEST_F(MainViewTest, TheVuredCardShowsItsCountdownAndEntersTheMode)
{
    auto vured = Item(MenuItemType::Vured, 2, MenuItemMode::Enter);
    vured->MiddleContent = "Kapanışa: 05:00";
    _view->SetMenuItems({Item(MenuItemType::ClassicRooms, 1, MenuItemMode::Enter), vured});
    Await(_view->Show());
    Step();
    Save("main-view-vured");
    QQuickItem* card = _view->Card(MenuItemType::Vured);
    ASSERT_TRUE(card && card->isVisible());
    // The countdown has no field of its own: it travels in MiddleContent and appears in the label
    // named playerCountLabel.
    EXPECT_EQ(qvariant_cast<QQuickItem*>(card->property("playerCountLabel"))->property("text").toString(),
              "Kapanışa: 05:00");
    EXPECT_EQ(_view->SecondaryButton(MenuItemType::Vured), nullptr) << "no table is created in the timed mode";
    Click(_view->JoinButton(MenuItemType::Vured));
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"vured"});
}

} // namespace
