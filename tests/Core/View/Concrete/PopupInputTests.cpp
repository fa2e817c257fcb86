/*
 * Checks which popups keep the pointer from the screen beneath them and which let it through. A
 * probe on a node in the Default layer counts presses, clicks and drags, while the popups stand on
 * a canvas in the TopUI layer. Mouse events enter through the window, so they take the same route
 * as a player's. One parameterised test puts each listed popup through the same presses and
 * expects the probe to hear nothing until the popup is gone; three separate tests cover views that
 * let presses through.
 */
#include "Core/View/Concrete/BasicPopupView.h"
#include "Core/View/Concrete/LoadingView.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Startup/GameViews.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Cloneable.h"
#include "Platform/Scene/IBeginDragHandler.h"
#include "Platform/Scene/IDragHandler.h"
#include "Platform/Scene/IPointerClickHandler.h"
#include "Platform/Scene/IPointerDownHandler.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/ScreenCatcher.h"
#include "Platform/Scene/Vector2.h"

#include <QTest>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// What lies under a popup: a screen that counts every press, click and drag it gets.
class Underneath final : public Cloneable<Underneath>,
                         public IPointerDownHandler,
                         public IPointerClickHandler,
                         public IBeginDragHandler,
                         public IDragHandler
{
public:
    void OnPointerDown(const PointerEvent&) override { ++Presses; }
    void OnPointerClick(const PointerEvent&) override { ++Clicks; }
    void OnBeginDrag(const PointerEvent&) override { ++Drags; }
    // The interface demands it, but a drag is already counted at its beginning, so the moves that
    // follow add nothing.
    void OnDrag(const PointerEvent&) override {}
    int Presses = 0;
    int Clicks = 0;
    int Drags = 0;
};

struct PopupKind
{
    ViewName Name;
    // Also becomes part of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores only.
    const char* Label;
};

// GoogleTest finds this function through the namespace of PopupKind and prints the label in a
// failure instead of the object's raw bytes.
void PrintTo(const PopupKind& kind, std::ostream* out)
{
    *out << kind.Label;
}

// Kept free of the test parameter, so that the plain tests at the end can share it with the
// parameterised one.
class PopupInputFixture : public GeneratedViewTest
{
protected:
    PopupInputFixture() : GeneratedViewTest(GameViews(), SortingLayer::TopUI)
    {
        _underneath->SetSorting(Sorting{SortingLayer::Default, 0});
        // The node has no shape of its own: the catcher lets the pointer hit it across the screen,
        // and the probe on the same node then gets the events.
        _underneath->Add<ScreenCatcher>();
        _probe = &_underneath->Add<Underneath>();
    }

    /// A click of the mouse on the window, through the window's own input handling.
    void ClickAt(Vector2 screen)
    {
        QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, WindowPoint(screen));
        Step();
    }

    /// A press and a drag of 90 pixels towards the middle of the screen.
    void DragFrom(Vector2 screen)
    {
        const Vector2 middle = Scene::Current().MainCamera().ScreenSize() * 0.5f;
        // Scales the way to the middle to a length of 90: from a point 200 pixels left of the
        // middle, (200, 0) * (90 / 200) = (90, 0). The lower bound of 1 avoids a division by zero
        // when the point is the middle itself.
        const Vector2 toward = (middle - screen) * (90 / std::max((middle - screen).Length(), 1.f));
        QTest::mousePress(&_window->Window(), Qt::LeftButton, {}, WindowPoint(screen));
        Step();
        Vector2 at = screen;
        // Three moves of 30 pixels with a frame after each let the drag develop the way a hand's
        // would, where a single jump would give the input handling only one move to judge.
        for (int step = 1; step <= 3; ++step) {
            at = screen + toward * (step / 3.f);
            // Built by hand so that each move carries the left button as held down; without it the
            // move would be mere hovering.
            QMouseEvent move(QEvent::MouseMove, WindowPoint(at), _window->Window().mapToGlobal(WindowPoint(at)),
                             Qt::LeftButton, Qt::LeftButton, {});
            QGuiApplication::sendEvent(&_window->Window(), &move);
            Step();
        }
        QTest::mouseRelease(&_window->Window(), Qt::LeftButton, {}, WindowPoint(at));
        Step();
    }

    /// Every point that the view can be pressed at: the middle of each of its touch targets.
    static std::vector<Vector2> TouchTargetCentres(const Node& view)
    {
        std::vector<Vector2> centres;
        // A std::function, because the lambda has to call itself by name for the children.
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            // Areas without an item or with a hidden one are left out, as a player could not press
            // them. Inactive children are skipped below together with all that hangs under them.
            if (const auto* area = node.Get<ItemTouchArea>(); area && area->Item() && area->Item()->isVisible()) {
                const QQuickItem& item = *area->Item();
                const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
                const float height = Scene::Current().MainCamera().ScreenSize().Y;
                // The item's position counts down from the top, the screen's points up from the
                // bottom: a centre 100 below the top of a screen 750 high becomes 650.
                centres.push_back({static_cast<float>(centre.x()), height - static_cast<float>(centre.y())});
            }
            for (const auto& child : node.Children())
                if (child->ActiveSelf())
                    walk(*child);
        };
        walk(view);
        return centres;
    }

    /// Points beside a popup's panel: the corners and the middles of the screen's edges.
    static std::vector<Vector2> PointsBeside()
    {
        const Vector2 size = Scene::Current().MainCamera().ScreenSize();
        std::vector<Vector2> points;
        // A grid of three by three without its centre gives eight points. The margin of 6 keeps
        // the outer ones inside the window.
        for (const float x : {6.f, size.X / 2, size.X - 6})
            for (const float y : {6.f, size.Y / 2, size.Y - 6})
                if (x != size.X / 2 || y != size.Y / 2)
                    points.push_back({x, y});
        return points;
    }

    std::shared_ptr<Node> _underneath = Node::Create("Underneath");
    // Points into the node above, which holds the component, so it is valid only as long as that
    // node lives.
    Underneath* _probe = nullptr;
};

class PopupInputTest : public PopupInputFixture, public testing::WithParamInterface<PopupKind>
{};

TEST_P(PopupInputTest, APressOnItsButtonsOrBesideItReachesNothingUnderneath)
{
    const ViewData data = Await(_generator->GetView(GetParam().Name, LayerName::TopUI, 0, ViewType{}));
    // One procedure serves all kinds, so the view is asked for without an interface and handled as
    // a plain BaseView.
    const auto view = Runtime::As<BaseView>(data.View.Lock());
    ASSERT_TRUE(view);
    Open(*view);
    // This is only what the view says of itself; the presses below test whether it holds.
    ASSERT_TRUE(view->TakesAllInput());

    ClickAt({3, 3});
    ASSERT_EQ(_probe->Presses, 0) << "the popup lets a press through beside it";
    // Gathered once before the first of these clicks: a click may change what the popup shows, and
    // the remaining points are still pressed where their buttons stood.
    const std::vector<Vector2> buttons = TouchTargetCentres(view->GetNode());
    for (const Vector2 point : buttons)
        ClickAt(point);
    for (const Vector2 point : PointsBeside()) {
        ClickAt(point);
        DragFrom(point);
    }
    // The counters are not reset in between, so a single press that slips through at any point
    // shows up here.
    EXPECT_EQ(_probe->Presses, 0);
    EXPECT_EQ(_probe->Clicks, 0);
    EXPECT_EQ(_probe->Drags, 0);

    // Once it is gone, the screen underneath takes the pointer again.
    if (view->NodeOrNull())
        view->GetNode().SetActive(false);
    Step();
    ClickAt({3, 3});
    // Also proves that the probe works: without this click, the zeros above could come from a
    // probe that hears nothing at all.
    EXPECT_EQ(_probe->Clicks, 1);
}

// Each entry runs as a test of its own, named by its label through the function at the end. A
// popup belongs here only if it takes all input once opened, since the test asserts that first;
// GoingDoublePopup and StartGamePopUp do not, and have their own tests below.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, PopupInputTest,
    testing::Values(PopupKind{ViewName::BasicPopupView, "Message"}, PopupKind{ViewName::VuredPopupView, "VuredMessage"},
                    PopupKind{ViewName::FeedbackView, "Feedback"}, PopupKind{ViewName::EndGamePopup, "EndOfHand"},
                    PopupKind{ViewName::VuredEndGamePopup, "VuredEnd"}, PopupKind{ViewName::LevelUp, "LevelUp"},
                    PopupKind{ViewName::HowToPlayView, "Rules"}, PopupKind{ViewName::Leaderboard, "Leaderboard"},
                    PopupKind{ViewName::Top25View, "Top25"}, PopupKind{ViewName::Top25WinnersView, "Top25Winners"},
                    PopupKind{ViewName::LegalView, "Legal"}, PopupKind{ViewName::CreateTableView, "CreateTable"},
                    PopupKind{ViewName::SelectRoomView, "SelectRoom"}, PopupKind{ViewName::TableFilterView, "Filter"},
                    PopupKind{ViewName::ServerUpdate, "ServerUpdate"}, PopupKind{ViewName::AgeGatePopup, "AgeGate"},
                    PopupKind{ViewName::BanPopup, "Ban"}, PopupKind{ViewName::DeleteRequestView, "DeleteRequest"},
                    PopupKind{ViewName::GdprView, "Gdpr"}, PopupKind{ViewName::SuspendedView, "Suspended"},
                    PopupKind{ViewName::VppaView, "Vppa"}, PopupKind{ViewName::RateUs, "RateUs"},
                    PopupKind{ViewName::SettingsView, "Settings"}, PopupKind{ViewName::InviteToTablePopup, "Invite"},
                    PopupKind{ViewName::WelcomeToNovumView, "WelcomeGift"},
                    PopupKind{ViewName::RepublicDay, "SpecialDayGift"}, PopupKind{ViewName::VuredInfoView, "VuredInfo"},
                    PopupKind{ViewName::VuredTutorialView, "VuredTutorial"},
                    PopupKind{ViewName::FriendInComingPopup, "FriendRequest"},
                    PopupKind{ViewName::InviteComingPopup, "TableInvitation"},
                    PopupKind{ViewName::SharePopUp, "InviteFriendsOffer"},
                    PopupKind{ViewName::NotificationConsentView, "NotificationConsent"},
                    PopupKind{ViewName::ProfileView, "Profile"}, PopupKind{ViewName::VedozoPopupView, "Race"},
                    PopupKind{ViewName::VedozoAnnouncement, "RaceAnnouncement"},
                    PopupKind{ViewName::VedozoGameEndView, "RaceEnd"},
                    PopupKind{ViewName::VedozoMatchMakeView, "RaceMatchMaking"},
                    PopupKind{ViewName::VedozoRulesView, "RaceRules"}, PopupKind{ViewName::StoreView, "Store"},
                    PopupKind{ViewName::VipCenterView, "VipCenter"}, PopupKind{ViewName::VipFaqView, "VipFaq"},
                    PopupKind{ViewName::LoadingView, "LoadingOverlay"}, PopupKind{ViewName::TransitionView, "Curtain"}),
    [](const testing::TestParamInfo<PopupKind>& info) { return std::string(info.param.Label); });

/// The strips of a player going double lie over the table while the hand goes on: the table under them, its rack
/// and the double button that closes them included, still takes the pointer.
TEST_F(PopupInputFixture, TheGoingDoubleStripsLeaveTheTableUnderThemPlayable)
{
    const ViewData data = Await(_generator->GetView(ViewName::GoingDoublePopup, LayerName::MiddleUI, 0, ViewType{}));
    const auto view = Runtime::As<BaseView>(data.View.Lock());
    ASSERT_TRUE(view);
    Open(*view);
    EXPECT_FALSE(view->TakesAllInput());
    const Vector2 size = Scene::Current().MainCamera().ScreenSize();
    // A corner, the middle and a spot near the right edge: each click has to arrive, so the strips
    // may not block even the centre of the screen.
    ClickAt({3, 3});
    ClickAt(size * 0.5f);
    ClickAt({size.X - 60, 120});
    EXPECT_EQ(_probe->Clicks, 3);
}

/// A message popup built to let presses through to the screen behind does so, as its model asks.
TEST_F(PopupInputFixture, AMessagePopupThatLetsPressesThroughPassesThemToTheScreenBehind)
{
    const auto view = LoadView<BasicPopupView, IBasicPopupView>(ViewName::BasicPopupView, LayerName::TopUI);
    view->SetCanClickForeground(true);
    Open(*view);
    ClickAt({3, 3});
    EXPECT_EQ(_probe->Clicks, 1);

    // Changed while the popup is open, and it has to count for the very next click: the same spot
    // that let a press through now stops it, and the count stays at 1.
    view->SetCanClickForeground(false);
    ClickAt({3, 3});
    EXPECT_EQ(_probe->Clicks, 1);
}

/// The pre-game popup stands over the middle of the table while the players gather: the free seats around it stay
/// pressable, so that a waiting player can invite, and its own buttons still take their presses.
TEST_F(PopupInputFixture, ThePreGamePopupLeavesTheSeatsAroundItPressable)
{
    const ViewData data = Await(_generator->GetView(ViewName::StartGamePopUp, LayerName::TopUI, 0, ViewType{}));
    const auto view = Runtime::As<BaseView>(data.View.Lock());
    ASSERT_TRUE(view);
    Open(*view);
    EXPECT_FALSE(view->TakesAllInput());
    // These points leave out the middle of the screen, where the popup stands.
    for (const Vector2 point : PointsBeside())
        ClickAt(point);
    // Taken from the same list, so the expected number, eight now, follows any change to the
    // points.
    EXPECT_EQ(_probe->Clicks, static_cast<int>(PointsBeside().size()));
}

} // namespace
