/*
 * Drives the popup, loading, curtain and server update views in a test window and checks what they
 * report, when their tasks finish and whether their nodes stay active. The fixture registers the
 * four views with one generator; Load waits for a view and hands it back as its concrete class,
 * and the test shows it and steps simulated time. A single listener serves three interfaces and
 * writes a word for each call into one list, so a test compares the calls in their exact order. It
 * must be set on the view before the event that a test waits for.
 */
#include "Core/View/Concrete/BasicPopupView.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/LoadingView.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/ServerUpdateView.h"
#include "Core/View/Concrete/TileTransitionUiView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"

#include <QTest>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// One recorder for three interfaces: each callback appends its own word, so a single comparison
// tells which calls came, how often and in what order.
class Listener final : public IBasicPopupListener, public ITransitionListener, public IServerUpdateListener
{
public:
    void OnLeftButtonPressed() override { Heard.push_back("left"); }
    void OnRightButtonPressed() override { Heard.push_back("right"); }
    void OnOpenAnimationEnded() override { Heard.push_back("covered"); }
    void OnCloseAnimationEnded() override { Heard.push_back("uncovered"); }
    void OnServerReconnect() override { Heard.push_back("reconnect"); }

    std::vector<std::string> Heard;
};

/// The framework's own views, with their packaged looks.
class FrameworkViewsTest : public PackagedViewTest
{
protected:
    FrameworkViewsTest()
    {
        _bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_bottom);
        // The theme list is empty, so the four pairs here are all that Load can ask for in these
        // tests.
        _generator = New<ViewGenerator>(
            *_factory,
            std::vector<ViewRefPair>{
                {ViewName::BasicPopupView, ViewOf<BasicPopupView>("Popup", "BasicPopupView")},
                {ViewName::LoadingView, ViewOf<LoadingView>("Loading", "LoadingView")},
                {ViewName::TransitionView, ViewOf<TileTransitionUiView>("Loading", "TransitionView")},
                {ViewName::ServerUpdate, ViewOf<ServerUpdateView>("Popup", "ServerUpdate")}},
            std::vector<ThemeViewRefPair>{}, *_layout);
    }

    // T serves twice, as the view type asked of the generator and as the target of the cast, so it
    // has to fit the class registered under the name.
    template <class T> std::shared_ptr<T> Load(ViewName name, LayerName layer, int order = 0)
    {
        const ViewData data = Await(_generator->GetView(name, layer, order, ViewType::Of<T>()));
        return As<T>(data.View.Lock());
    }

    // Clicks through the window at the item's middle, so whatever lies on top there gets the
    // click. An unscaled item of 100 by 40 at (10, 20) is clicked at (60, 40).
    void ClickItem(QQuickItem& item)
    {
        const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
        QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, centre.toPoint());
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _bottom = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<Listener> _listener = New<Listener>();
};

TEST_F(FrameworkViewsTest, TheMessagePopupBouncesOpenAndReportsItsButtons)
{
    const auto popup = Load<BasicPopupView>(ViewName::BasicPopupView, LayerName::TopUI, 100);
    ASSERT_TRUE(popup);
    popup->SetListener(_listener);
    popup->SetMessage("<b>Ayşe</b> left the table.");
    popup->AddLeftButton(PopupButtonType::GrayWithText, "Later");
    popup->AddRightButton(PopupButtonType::GreenWithText, "Play again");
    // The task is kept and not awaited, so that the states on the way can be checked: pending and
    // blocking at the start, pending at 0.3 s, done and no longer blocking at 0.6 s.
    const Task<> shown = popup->Show();
    EXPECT_FALSE(shown.IsCompleted());
    EXPECT_TRUE(popup->IsBlocking());
    AdvanceSeconds(0.3);
    EXPECT_FALSE(shown.IsCompleted()) << "the buttons have yet to pop in";
    AdvanceSeconds(0.3);
    EXPECT_TRUE(shown.IsSucceeded());
    EXPECT_FALSE(popup->IsBlocking());
    Step();
    Save("popup-message");

    QQuickItem& message = *qvariant_cast<QQuickItem*>(popup->Root()->property("messageLabel"));
    EXPECT_EQ(message.property("text").toString(), "<b>Ayşe</b> left the table.");
    ClickItem(*popup->RightButton()->Item());
    ClickItem(*popup->LeftButton()->Item());
    Step();
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"right", "left"}));

    // Shown again without a hide: no second bounce.
    const Task<> again = popup->Show();
    // One step is enough this time, whereas the first show was still pending after 0.3 s.
    Step();
    EXPECT_TRUE(again.IsSucceeded());
}

TEST_F(FrameworkViewsTest, AHideCutShortByAShowEndsCancelledAndLeavesThePopupOn)
{
    const auto popup = Load<BasicPopupView>(ViewName::BasicPopupView, LayerName::TopUI, 100);
    popup->AddRightButton(PopupButtonType::Close, "");
    Await(popup->Show());
    const Task<> hiding = popup->Hide();
    // Few enough steps that the hide is still running, so the show below has something to
    // interrupt.
    Step(3);
    const Task<> showing = popup->Show();
    Step();
    EXPECT_TRUE(hiding.IsCanceled());
    // A second outlasts the hide: had it gone on in spite of its cancellation, the node would be
    // off by now.
    AdvanceSeconds(1);
    EXPECT_TRUE(showing.IsSucceeded());
    EXPECT_TRUE(popup->GetNode().ActiveSelf());

    Await(popup->Hide());
    EXPECT_FALSE(popup->GetNode().ActiveSelf());
    EXPECT_TRUE(popup->IsBlocking()) << "the blocker stays on while the view is off";
}

TEST_F(FrameworkViewsTest, TheCurtainReportsTheEndOfEachAnimationAlsoWhenRepeated)
{
    const auto curtain = Load<TileTransitionUiView>(ViewName::TransitionView, LayerName::Overlay);
    curtain->SetListener(_listener);
    EXPECT_FALSE(curtain->GetNode().ActiveSelf());
    // Unlike the popup's, the curtain's task succeeds at once; the end of the animation is told
    // only through the listener.
    EXPECT_TRUE(curtain->Show().IsSucceeded());
    AdvanceSeconds(0.3);
    // A second show in the middle of the animation must not add a second report.
    curtain->Show();
    AdvanceSeconds(1);
    Save("curtain-covering");
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"covered"}));
    curtain->Hide();
    AdvanceSeconds(1);
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"covered", "uncovered"}));
    EXPECT_FALSE(curtain->GetNode().ActiveSelf());
    curtain->Dispose();
    // The step gives a destruction that is put off to a later frame the chance to happen before
    // the check.
    Step();
    EXPECT_FALSE(curtain->IsDestroyed()) << "the curtain stays once made";
}

TEST_F(FrameworkViewsTest, TheServerUpdateBarFillsAndAsksToReconnectAtTheEndOfEachCycle)
{
    const auto notice = Load<ServerUpdateView>(ViewName::ServerUpdate, LayerName::TopUI);
    // The cycle lasts 10 seconds: after 5 the slider stands at 5 / 10 = 0.5, and at 5 + 5.1 = 10.1
    // one cycle has ended, which gives one reconnect.
    notice->Initialize(_listener, 10);
    const auto message =
        qvariant_cast<QQuickItem*>(notice->Root()->property("messageLabel"))->property("text").toString();
    EXPECT_EQ(message.toStdString(), "Masa güncelleniyor. Birazdan seni yeniden masaya oturtacağız.");
    Await(notice->Show());
    AdvanceSeconds(5);
    const double value = qvariant_cast<QQuickItem*>(notice->Root()->property("slider"))->property("value").toDouble();
    EXPECT_NEAR(value, 0.5, 0.01);
    Save("server-update");
    AdvanceSeconds(5.1);
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"reconnect"}));
}

TEST_F(FrameworkViewsTest, TheLoadingOverlayStaysAboveItsCanvasAndIsNeverReleased)
{
    const auto loading = Load<LoadingView>(ViewName::LoadingView, LayerName::Overlay);
    Await(loading->Show());
    EXPECT_TRUE(loading->IsActive());
    Step();
    Save("loading");
    // Disposed while it is shown: the view has to survive and still answer the Hide that follows.
    loading->Dispose();
    Step();
    EXPECT_FALSE(loading->IsDestroyed());
    Await(loading->Hide());
    EXPECT_FALSE(loading->IsActive());
}

} // namespace
