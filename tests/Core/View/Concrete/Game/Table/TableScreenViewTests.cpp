/*
 * Checks the views laid over the game table: a player's seat with its turn ring, the menu and the
 * safe, and the going double strips. The tests load a view through the fixture's generator, feed
 * it data, clicks and passing time, and read the result from the properties of its root item or
 * from a listener that records what it hears. Property changes can often be read at once, but a
 * click or a look at the layout needs a frame first. Two tests, on colours and shown hands, call
 * static functions and need no window.
 */
#include "Core/Model/Game/OwnTurnTime.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/BasicRemoteStackView.h"
#include "Core/View/Concrete/Game/Seat/BasicGameProfileView.h"
#include "Core/View/Concrete/Game/Seat/PlacedProfileView.h"
#include "Core/View/Concrete/Game/Table/BasicGameUIView.h"
#include "Core/View/Concrete/Game/Table/GamePotView.h"
#include "Core/View/Concrete/Game/Table/GoingDoublePopupView.h"
#include "Core/View/Concrete/Game/Table/TableViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/ImageCacheLoader.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Quick/RingSparks.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"
#include "Support/FakeHttpClient.h"

#include <QBuffer>
#include <QImage>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <string_view>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Keeps the presses in the order they came, so that a test can compare the whole list and so catch
// a press too many as well as one missing. The five-second notice has its own counter, as there
// the question is how often it comes.
class SeatListener final : public IBasicGameProfileListener
{
public:
    void TimesUp() override {}
    void OnInviteButtonPressed() override { Heard.push_back("invite"); }
    void OnSitButtonPressed() override { Heard.push_back("sit"); }
    void OnLastFiveSeconds() override { ++FiveSeconds; }
    void OnPlayerDetailButtonPressed() override { Heard.push_back("detail"); }
    void OnGiftButtonPressed() override { Heard.push_back("gift"); }
    void OnPurchaseAnimationCompleted(int, std::int64_t) override { Heard.push_back("purchased"); }
    std::vector<std::string> Heard;
    int FiveSeconds = 0;
};

// Records the menu's and the chat's presses in order, and keeps the picture handed over with the
// feedback so that a test can decode it after the click.
class HudListener final : public IBasicGameListener
{
public:
    void OnBuyPressed() override {}
    void OnLeaveTablePressed() override { Heard.push_back("leave"); }
    void OnFeedbackPressed(std::vector<std::uint8_t> screenshot) override
    {
        Heard.push_back("feedback");
        Screenshot = std::move(screenshot);
    }
    void OnSettingsPressed() override { Heard.push_back("settings"); }
    Platform::Vector3 PlayerViewPosition() const override { return {}; }
    void OnChatPressed() override { Heard.push_back("chat"); }
    void OnGoToDoublePressed() override { Heard.push_back("double"); }
    void OnFillTableButtonPressed() override {}
    std::vector<std::string> Heard;
    std::vector<std::uint8_t> Screenshot;
};

/// The table's screen views and a seat with their packaged looks and texts, on the offscreen window.
class TableScreenViewTest : public PackagedViewTest
{
protected:
    TableScreenViewTest()
    {
        // The order matters: the canvas and its tag go on the bottom node before the factory is
        // given that node, and the generator is built on the factory. The list of theme views is
        // empty, so the views under test are those of TablePieceViews.
        _bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _bottom->SetTag(CanvasFactory::DefaultCanvasTag);
        _factory = &_scene->Add<CanvasFactory>(*_bottom);
        _generator = New<ViewGenerator>(*_factory, TablePieceViews(), std::vector<ThemeViewRefPair>{}, *_layout);
    }
    ~TableScreenViewTest() override
    {
        // The layout goes first and two frames run after it, while the scene, the generator and
        // the window are still there.
        _layout->Destroy();
        Step(2);
    }

    std::shared_ptr<BasicGameProfileView> LoadSeat()
    {
        const ObjectViewData data = Await(
            _generator->GetViewInWorld(ViewName::BasicGameProfileViewBottom, ViewType::Of<IBasicGameProfileView>()));
        const auto seat = As<BasicGameProfileView>(data.ObjectView.Lock());
        // The listener is set before the seat is shown, so nothing the seat reports from then on
        // is missed. The frame after Show lets the layout settle, which clicks and size checks
        // rely on.
        seat->SetListener(_seatListener);
        Await(seat->Show());
        Step();
        return seat;
    }

    std::shared_ptr<BasicGameUIView> LoadHud()
    {
        const ViewData data = Await(
            _generator->GetView(ViewName::BasicGameView, LayerName::MiddleUI, 0, ViewType::Of<IBasicGameUiView>()));
        const auto hud = As<BasicGameUIView>(data.View.Lock());
        hud->SetListener(_hudListener);
        Await(hud->Show());
        Step();
        return hud;
    }

    void Click(QQuickItem& item)
    {
        // Sends a real mouse click through the window, so the item has to be visible, laid out and
        // not covered. An item of 40 by 20 at (100, 50) in the scene is clicked at (120, 60).
        const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
        QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, centre.toPoint());
        Step();
    }

    static QQuickItem* Part(const BasicGameProfileView& seat, const char* field)
    {
        // Looks the part up by the name of a property on the seat's root item. A name that the
        // root does not have gives null, not an error.
        return qvariant_cast<QQuickItem*>(seat.Root()->property(field));
    }

    /// The degrees of the ring that its band shows used up.
    static double BandUsed(const BasicGameProfileView& seat)
    {
        const QQuickItem* band = qvariant_cast<QQuickItem*>(Part(seat, "timerRing")->property("band"));
        // Without a band the result is -1, an angle that no ring can show, so that comparisons
        // with an expected angle fail.
        return band ? band->property("from").toDouble() : -1;
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _bottom = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    // Owned by the scene node; this is only a pointer to the component.
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<SeatListener> _seatListener = New<SeatListener>();
    std::shared_ptr<HudListener> _hudListener = New<HudListener>();
};

TEST(TurnRing, GoesFromGreenThroughYellowToRed)
{
    // The first argument is the time used and the second the whole turn: 0 of 20 is green, 10 of
    // 20 pure yellow and 20 of 20 pure red. The green is compared with a tolerance because 17/255
    // and 193/255 have no exact float value.
    const Color start = BasicGameProfileView::TimerColor(0, 20);
    const Color half = BasicGameProfileView::TimerColor(10, 20);
    const Color end = BasicGameProfileView::TimerColor(20, 20);
    EXPECT_NEAR(start.G, 193 / 255.0f, 1e-4);
    EXPECT_NEAR(start.R, 17 / 255.0f, 1e-4);
    EXPECT_EQ(half, (Color{1, 1, 0, 1}));
    EXPECT_EQ(end, (Color{1, 0, 0, 1}));
}

TEST(SafeProgress, ShownHandsCountTheEndedHandOnlyAtTheEndAndStayInRange)
{
    GamePotData pot;
    pot.RequiredPlayerHandCount = 5;
    struct Case
    {
        int Played;
        bool Full;
        int Shown;
    };
    // Of 3 hands played, 2 are shown until the ended one is counted, then 3. With none played the
    // count stays at 0 and does not fall to -1, and 9 played are cut to the 5 required.
    for (const Case& c : {Case{3, false, 2}, Case{3, true, 3}, Case{0, false, 0}, Case{9, true, 5}}) {
        pot.PlayerHandCount = c.Played;
        EXPECT_EQ(GamePotView::ShownHands(pot, c.Full), c.Shown) << c.Played << " " << c.Full;
    }
}

TEST_F(TableScreenViewTest, TheRingTellsOnceWhenFiveSecondsAreLeft)
{
    const auto seat = LoadSeat();
    seat->SetTimerDuration(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(seat->TotalTime(), 10.0f) << "a duration below a second gives ten";
    seat->SetTimerDuration(TimeSpan::FromSeconds(25));
    seat->StartTimer();
    // Half of 25 seconds is 180 degrees. The ring moves in steps of 360 / (25 * 8) = 1.8 degrees
    // and 12.5 seconds need not end on one, which is why the check allows 2.
    AdvanceSeconds(12.5);
    EXPECT_NEAR(BandUsed(*seat), 180, 2) << "half the ring is used at half time";
    EXPECT_EQ(seat->Root()->property("timerColor").value<QColor>(), QColor(Qt::yellow));
    // The times add up to 19.5 seconds, with 5.5 left and no notice yet, then to 20.5, with 4.5
    // left and one notice. The last ten seconds run past the end of the turn, and the notice must
    // not come again.
    AdvanceSeconds(7);
    EXPECT_EQ(_seatListener->FiveSeconds, 0);
    AdvanceSeconds(1);
    EXPECT_EQ(_seatListener->FiveSeconds, 1);
    AdvanceSeconds(10);
    EXPECT_EQ(_seatListener->FiveSeconds, 1);
    seat->StopTimer();
    EXPECT_FALSE(seat->Root()->property("timerShown").toBool());
}

TEST_F(TableScreenViewTest, TheRingStepsEightTimesASecondWhateverOtherFramesRunInBetween)
{
    const auto seat = LoadSeat();
    seat->SetTimerDuration(TimeSpan::FromSeconds(25));
    seat->StartTimer();
    // What the seat's and the ring's looks declare, the colour aside, stays as it is while the ring steps: a step
    // moves the band and the sparks directly, without a binding.
    std::vector<std::unique_ptr<QSignalSpy>> looks;
    // Property indexes run from the base class up, so starting at QQuickItem's own count passes
    // over x, width and the like and leaves what the looks add. The two colours are left out
    // because they do change as the turn goes on.
    for (const QObject* item : {static_cast<QObject*>(seat->Root()), static_cast<QObject*>(Part(*seat, "timerRing"))})
        for (int index = QQuickItem::staticMetaObject.propertyCount(); index < item->metaObject()->propertyCount();
             ++index)
            if (const QMetaProperty property = item->metaObject()->property(index);
                property.hasNotifySignal() && std::string_view(property.name()) != "timerColor" &&
                std::string_view(property.name()) != "tint")
                looks.push_back(std::make_unique<QSignalSpy>(item, property.notifySignal()));
    // Guards the check on the spies below, which would pass without testing anything if no
    // property had been found.
    ASSERT_GT(looks.size(), 10u);
    std::vector<double> shown;
    std::vector<double> clocks;
    // Frames at 50 a second, as a tile's glide asks for: the ring moves at its own steps only.
    for (int frame = 0; frame < 50; ++frame) {
        // Reading the band on both sides of the frame picks out the frames in which the ring
        // moved; the others must leave it alone.
        const double before = BandUsed(*seat);
        Step();
        const double now = BandUsed(*seat);
        if (now != before) {
            shown.push_back(now);
            clocks.push_back(seat->RingClock());
        }
    }
    ASSERT_EQ(shown.size(), 8u) << "one step each eighth of a second";
    for (const auto& spy : looks)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
    // With 25 seconds and 8 steps a second this is 1.8 degrees, so the eight steps show 1.8, 3.6
    // and so on up to 14.4.
    constexpr double degreesAStep = 360 / (25 * BasicGameProfileView::RingFramesPerSecond);
    for (std::size_t step = 0; step < shown.size(); ++step) {
        EXPECT_NEAR(shown[step], (step + 1) * degreesAStep, 1e-6) << "each step shows its own moment";
        // The sparks' clock is the part of their cycle that has passed: the step's time, wrapped
        // at the cycle's length and divided by it. It therefore starts again from 0 and does not
        // grow with the turn.
        EXPECT_NEAR(clocks[step],
                    std::fmod((step + 1) / BasicGameProfileView::RingFramesPerSecond,
                              BasicGameProfileView::SparkCycle.TotalSeconds()) /
                        BasicGameProfileView::SparkCycle.TotalSeconds(),
                    1e-6);
    }
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(1)), 8) << "alone, the ring runs a frame at each step and no other";
}

TEST_F(TableScreenViewTest, TheRingsHeadAndSparksStandWhereItsStepIsAndItIsDrawnByAFewItems)
{
    const auto seat = LoadSeat();
    seat->SetTimerDuration(TimeSpan::FromSeconds(20));
    seat->StartTimer();
    auto* ring = qvariant_cast<QQuickItem*>(seat->Root()->property("timerRing"));
    ASSERT_NE(ring, nullptr);
    int items = 0;
    // A std::function, since a plain lambda has no name by which to call itself for the children
    // of each child.
    const std::function<void(const QQuickItem&)> count = [&](const QQuickItem& item) {
        for (const QQuickItem* child : item.childItems()) {
            ++items;
            count(*child);
        }
    };
    count(*ring);
    EXPECT_LE(items, 24) << "the bands are drawn in a few segments, not piece by piece";

    auto* sparks = qobject_cast<Platform::RingSparks*>(qvariant_cast<QQuickItem*>(ring->property("sparks")));
    ASSERT_NE(sparks, nullptr);
    const QPointF centre(ring->width() / 2, ring->height() / 2);
    const double radius = std::min(ring->width(), ring->height()) / 2 - 4;
    // Where a point of the ring's box stands: degrees clockwise from the top, and its distance from the centre.
    const auto polar = [&](QPointF point) {
        const QPointF offset = point - centre;
        // On screen y grows downwards, so atan2(x, -y) puts 0 at the top and counts clockwise: a
        // point to the right gives 90, one to the left -90, which becomes 270. The small margin
        // below 0 keeps a point at the very top from turning into nearly 360 through rounding.
        const double degrees = std::atan2(offset.x(), -offset.y()) * 180 / M_PI;
        return std::pair{degrees < -1e-6 ? degrees + 360 : degrees, std::hypot(offset.x(), offset.y())};
    };
    std::vector<QPointF> earlier;
    const double start = Runtime::MainLoop::RealTime();
    for (const double seconds : {3.0, 3.4, 11.0}) {
        // Advances by what is still missing to the sample's time, measured from the start, so that
        // frames which ran a little long do not add up from one sample to the next.
        AdvanceSeconds(start + seconds - Runtime::MainLoop::RealTime());
        const double used = BandUsed(*seat);
        const auto [headAngle, headDistance] = polar(sparks->Head());
        EXPECT_NEAR(headAngle, used, 1e-3) << seconds << " s: the head stands at the ring's step";
        EXPECT_NEAR(headDistance, radius, 1e-3);
        ASSERT_EQ(sparks->Sparks().size(), static_cast<std::size_t>(TurnRingMotion::SparkCount));
        std::vector<QPointF> now;
        for (std::size_t index = 0; index < sparks->Sparks().size(); ++index) {
            const Platform::RingSparks::Spark& spark = sparks->Sparks()[index];
            const auto [angle, distance] = polar(spark.Centre);
            // The comparison does not wrap at the top of the ring, so the head must be past 30
            // degrees. That holds from the first sample on: 3 of 20 seconds are 54 degrees, which
            // lets the sparks lie between 24 and 54.
            EXPECT_TRUE(angle <= used + 1e-3 && angle >= used - 30.001)
                << seconds << " s, spark " << index << " falls behind the head: " << angle;
            EXPECT_LE(std::abs(distance - radius), 16.001) << "and drifts no further than its band";
            EXPECT_GT(spark.Opacity, 0);
            EXPECT_TRUE(spark.Diameter >= 3 && spark.Diameter <= 12) << "and shrinks as it falls";
            now.push_back(spark.Centre);
        }
        EXPECT_TRUE(sparks->Bounds().contains(sparks->Head()));
        // The first round compares with an empty list and so passes in any case. The real checks
        // are the later ones; from 3.0 to 3.4 seconds the ring makes three steps.
        EXPECT_NE(now, earlier) << "the sparks move with the steps";
        earlier = now;
    }
}

TEST_F(TableScreenViewTest, TheInitialAndTheLevelArePaintedByTheirPanelsSoThatTheRingsBoxHoldsNoText)
{
    const auto seat = LoadSeat();
    seat->SetTimerDuration(TimeSpan::FromSeconds(20));
    seat->StartTimer();
    QQuickItem* avatar = Part(*seat, "avatarButton");
    ASSERT_NE(avatar, nullptr);
    // The ring's box, as the window last drew it: its middle holds the initial, its lower right corner the level.
    const auto shot = [&] {
        // A frame has to run before the grab, or the picture would still show the seat as it was
        // before the new data.
        Step();
        const QImage window = _window->Grab();
        const double scale = window.width() / _window->Window().width();
        const QRectF box = avatar->mapRectToScene(avatar->boundingRect());
        return window.copy(QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect());
    };
    // Counts the pixels that differ inside one part of two pictures. The loops include the last
    // row and column, because bottom() and right() of a QRect are the last pixels inside it. The
    // part must lie within both pictures.
    const auto differ = [](const QImage& one, const QImage& other, QRect part) {
        int pixels = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                pixels += one.pixel(x, y) != other.pixel(x, y);
        return pixels;
    };
    // The picture with empty texts is the measure for the second one: the id stays the same, while
    // the name and the level are filled in.
    seat->FillUserData({.UserId = -2, .UserName = "", .Level = ""});
    const QImage blank = shot();
    seat->FillUserData({.UserId = -2, .UserName = "Bot", .Level = "17"});
    const QImage shown = shot();
    const QRect middle(blank.width() / 3, blank.height() / 3, blank.width() / 3, blank.height() / 3);
    // Positions are given in 110ths of the box, so they fit a picture of any size: in a box of 110
    // pixels the part starts at (72, 74) and is 36 wide and high. Multiplying before dividing
    // matters, as 72 / 110 alone is 0 in integers.
    const QRect badge(blank.width() * 72 / 110, blank.height() * 74 / 110, blank.width() * 36 / 110,
                      blank.height() * 36 / 110);
    EXPECT_GT(differ(blank, shown, middle), 40) << "the initial shows";
    EXPECT_GT(differ(blank, shown, badge), 20) << "and so does the level";

    int texts = 0;
    const std::function<void(const QQuickItem&)> count = [&](const QQuickItem& item) {
        for (const QQuickItem* child : item.childItems()) {
            // Skips the hidden item with all its children, as none of them is drawn.
            if (!child->isVisible())
                continue;
            // The class is asked for by name because Qt keeps QQuickText out of its public
            // headers. Empty text items are not counted, since they have no glyphs to lay out.
            texts += child->inherits("QQuickText") && !child->property("text").toString().isEmpty();
            count(*child);
        }
    };
    count(*avatar);
    EXPECT_EQ(texts, 0) << "a step of the ring, which repaints its whole box, lays out no glyphs";
}

TEST_F(TableScreenViewTest, ARingStartedOnASeatOutOfTheWindowRunsOnceTheSeatIsBack)
{
    const auto seat = LoadSeat();
    // The parent is kept before the root is taken out of the window, as it could not be read from
    // the root afterwards.
    QQuickItem* parent = seat->Root()->parentItem();
    seat->Root()->setParentItem(nullptr);
    seat->SetTimerDuration(TimeSpan::FromSeconds(20));
    seat->StartTimer();
    seat->Root()->setParentItem(parent);
    // One of 20 seconds is 18 degrees. One second is also exactly eight steps of the ring, so
    // almost no tolerance is needed.
    AdvanceSeconds(1);
    EXPECT_NEAR(BandUsed(*seat), 18, 1e-6);
}

TEST_F(TableScreenViewTest, ASeatDrawsItsPlayerLiterallyAndItsGiftButtonServesOnlyThatPlayer)
{
    const auto seat = LoadSeat();
    // The name is made of markup on purpose: had the label read it as rich text, it would be drawn
    // in bold with a picture. The text must come back unchanged, and its initial is simply its
    // first character, the bracket.
    seat->FillUserData({.UserId = 42,
                        .UserName = "<b>Can</b> <img src=x>",
                        .Chips = 12'500,
                        .Level = "7",
                        .LeaderboardType = std::string("bronze")});
    Step();
    QQuickItem* name = Part(*seat, "nameLabel");
    EXPECT_EQ(name->property("text").toString(), "<b>Can</b> <img src=x>");
    EXPECT_EQ(name->property("textFormat").toInt(), Qt::PlainText) << "a name is never markup";
    EXPECT_EQ(seat->Root()->property("initial").toString(), "<");
    EXPECT_EQ(seat->Root()->property("frame").toInt(), 3);
    EXPECT_EQ(seat->CurrentState(), IBasicGameProfileView::State::Default);
    // The gift button is asked for by player, so a gift meant for someone who is not on this seat
    // gets null instead of the wrong seat's button. After Reset the seat has no player and the
    // former id gives null too.
    EXPECT_NE(seat->GetGiftButtonView(42), nullptr);
    EXPECT_EQ(seat->GetGiftButtonView(43), nullptr);

    seat->ShowChatBubble("<font size=90>hi</font>", {}, false);
    EXPECT_EQ(Part(*seat, "bubbleLabel")->property("textFormat").toInt(), Qt::PlainText);

    seat->Reset();
    EXPECT_EQ(seat->GetGiftButtonView(42), nullptr);
    EXPECT_EQ(seat->CurrentState(), IBasicGameProfileView::State::Invite);
}

TEST_F(TableScreenViewTest, ASeatsBubbleBreaksALongLineShortensItAndStaysThreeAndAHalfSecondsAfterTheLatest)
{
    const auto seat = LoadSeat();
    seat->FillUserData({.UserId = 5, .UserName = "Ada"});
    const auto shown = [&] { return seat->Root()->property("bubbleShown").toBool(); };
    int removed = 0;
    // Sixty letters without a space are cut to 50, and three dots make it 53. The line after it
    // has 26 characters and is kept whole, broken at a space.
    seat->ShowChatBubble(std::string(60, 'a'), [&] { ++removed; }, false);
    const QString text = Part(*seat, "bubbleLabel")->property("text").toString();
    EXPECT_TRUE(text.endsWith("...")) << text.toStdString();
    EXPECT_EQ(text.size(), 53) << "fifty characters of the laid-out line, then the dots";
    seat->ShowChatBubble("hello there my old friends", [&] { ++removed; }, false);
    EXPECT_EQ(Part(*seat, "bubbleLabel")->property("text").toString(), "hello there\nmy old friends");
    // No time passes between the two lines, so both bubbles would end together if the first still
    // had its own timer. The samples at 3.4 and 3.6 seconds enclose the 3.5, and one removal shows
    // that the second line replaced the first one's timer and callback.
    AdvanceSeconds(3.4);
    EXPECT_TRUE(shown());
    AdvanceSeconds(0.2);
    EXPECT_FALSE(shown());
    EXPECT_EQ(removed, 1) << "only the latest line's bubble ends";
}

TEST_F(TableScreenViewTest, TheGiftButtonShowsItsOwnPictureUntilAGiftIsSetAndOnlyAtTablesWithGifts)
{
    const auto seat = LoadSeat();
    const auto shown = [&] { return seat->Root()->property("giftShown").toBool(); };
    const auto source = [&] { return seat->Root()->property("giftSource").toString(); };
    seat->FillUserData({.UserId = 5, .UserName = "Ada", .IsGiftAvailable = true});
    EXPECT_TRUE(shown()) << "a table with gifts offers the button before any gift is known";
    EXPECT_TRUE(source().isEmpty()) << "so it shows its own picture";
    seat->GetGiftButtonView(5)->SetGiftIcon(Sprite{.Name = "cake", .Reference = "Art/Gifts/cake.svg"}, true);
    EXPECT_EQ(source(), "Art/Gifts/cake.svg");
    // Taking the icon away empties the source, which brings back the button's own picture, but it
    // does not hide the button. Hiding is the work of SetGiftState and of IsGiftAvailable in the
    // player's data.
    seat->GetGiftButtonView(5)->SetGiftIcon(std::nullopt, true);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(source().isEmpty());

    seat->SetGiftState(false);
    EXPECT_FALSE(shown());
    seat->FillUserData({.UserId = 6, .UserName = "Bo", .IsGiftAvailable = false});
    EXPECT_FALSE(shown()) << "a table without gifts never shows the button";
}

TEST_F(TableScreenViewTest, APlayersPictureComesThroughThePictureCacheAndTheInitialStandsInWithoutOne)
{
    const auto http = New<FakeHttpClient>();
    // The fake client and the loader have to be in place before a seat asks for a picture. The
    // client answers from memory with the PNG made below, and it counts the requests.
    Provide<IHttpClient>(http);
    _scene->Add<Quadrel::Engine::ImageCacheLoader>();
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    http->On("/5.png", png.toStdString());

    const auto seat = LoadSeat();
    QQuickItem* picture = Part(*seat, "avatarImage");
    const auto source = [&] { return picture->property("source").toUrl().toString(); };
    seat->FillUserData({.UserId = 5, .UserName = "ada", .AvatarUrl = "https://pictures.example/5.png"});
    // The picture arrives some frames after it is asked for, so the source is read only after
    // these. The second time, further down, no frame runs between the request and the check, which
    // only a cached picture can pass.
    Step(3);
    EXPECT_TRUE(source().startsWith("image://remote/")) << source().toStdString();
    EXPECT_EQ(http->Count(), 1);
    EXPECT_EQ(seat->Root()->property("initial").toString(), "A");

    seat->FillUserData({.UserId = -2, .UserName = "Bot"});
    Step();
    EXPECT_TRUE(source().isEmpty()) << "a player without a picture shows his initial";
    seat->FillUserData({.UserId = 5, .UserName = "ada", .AvatarUrl = "https://pictures.example/5.png"});
    EXPECT_TRUE(source().startsWith("image://remote/")) << "a picture seen before comes from the cache at once";
    seat->Reset();
    EXPECT_TRUE(source().isEmpty());
    // Still one request, although the picture was asked for twice, so the second showing did not
    // go to the network.
    EXPECT_EQ(http->Count(), 1);
}

TEST_F(TableScreenViewTest, ChipsBurstAndCountUpToTheSumAndThePurchaseEndsAlsoWhenTheSeatIsHiddenMidWay)
{
    const auto seat = LoadSeat();
    seat->FillUserData({.UserId = 5, .UserName = "Ada", .Chips = 5'000});
    // Counts from 5'000 up by 1'000. The label is checked only for its first digit, 6, which
    // leaves the number's format open. The task is still open after half a second and done by two
    // seconds.
    const Task<bool> counted = seat->StartCoinPurchaseAnimation(5'000, 1'000);
    AdvanceSeconds(0.5);
    EXPECT_FALSE(counted.IsCompleted());
    EXPECT_TRUE(Part(*seat, "gainLoseHolder")->isVisible()) << "the chips burst over the seat";
    AdvanceSeconds(1.5);
    ASSERT_TRUE(counted.IsCompleted()) << "when the burst has played";
    EXPECT_TRUE(Part(*seat, "chipsLabel")->property("text").toString().startsWith("6"));

    // The seat is hidden one frame into this second count, long before the burst could end by
    // itself. Its task must still complete, or a caller waiting for it would hang.
    const Task<bool> cut = seat->StartCoinPurchaseAnimation(6'000, 1'000);
    Step();
    Await(seat->Hide());
    Step(2);
    EXPECT_TRUE(cut.IsCompleted()) << "nobody waits for a count that can no longer run";
}

TEST_F(TableScreenViewTest, AnEmptySeatOffersToSitAndAPlayersPictureOpensHisDetails)
{
    const auto seat = LoadSeat();
    seat->SwitchToSitView();
    Step();
    ASSERT_TRUE(seat->SitButton()->Item()->isVisible());
    // The two clicks are heard as "sit" and "detail" in this order. Filling in a player takes the
    // sit button away, and the frame after it brings the layout up to date before the picture is
    // clicked.
    Click(*seat->SitButton()->Item());
    seat->FillUserData({.UserId = 5, .UserName = "Ada"});
    Step();
    EXPECT_FALSE(seat->SitButton()->Item()->isVisible());
    Click(*seat->AvatarItem());
    EXPECT_EQ(_seatListener->Heard, (std::vector<std::string>{"sit", "detail"}));
}

TEST_F(TableScreenViewTest, TheMenuOpensClosesBesideItAndLeaves)
{
    const auto hud = LoadHud();
    Click(*hud->MenuButton()->Item());
    EXPECT_TRUE(hud->IsMenuOpen());
    // The point lies beside the open menu. As the list at the end holds nothing but "leave", this
    // press also sets off none of the actions the listener records.
    QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, QPoint(660, 400));
    Step();
    EXPECT_FALSE(hud->IsMenuOpen()) << "a press beside the menu closes it";
    Click(*hud->MenuButton()->Item());
    // Half a second lets the menu finish opening, so that its button stands where the click is
    // aimed.
    AdvanceSeconds(0.5);
    Click(*hud->LeaveButton()->Item());
    EXPECT_EQ(_hudListener->Heard, std::vector<std::string>{"leave"});
    EXPECT_FALSE(hud->IsMenuOpen());
}

TEST_F(TableScreenViewTest, TheOpenMenuCountsThePlayersTurnDownInTheColourOfHisRingOfTheMoment)
{
    const auto seat = LoadSeat();
    const auto hud = LoadHud();
    const auto turn = New<OwnTurnTime>();
    hud->FollowOwnTurn(turn);
    seat->SetTimerDuration(TimeSpan::FromSeconds(20));
    seat->StartTimer();
    // Started in the same frame as the seat's ring, as the colours are compared later and two
    // turns out of step would differ.
    turn->Start(TimeSpan::FromSeconds(20));
    Click(*hud->MenuButton()->Item());
    const auto* clock = qvariant_cast<QQuickItem*>(hud->Root()->property("turnClock"));
    ASSERT_NE(clock, nullptr);
    double at = 0;
    // Sampled a little after a whole second: the clock changes once a second, the ring in shades of half a second.
    for (const double sample : {2.3, 9.3, 17.3}) {
        AdvanceSeconds(sample - at);
        at = sample;
        EXPECT_TRUE(clock->isVisible()) << at;
        // The seconds left are rounded up: 20 - 2.3 = 17.7 shows 18, 10.7 shows 11 and 2.7 shows
        // 3. The frame that the click ran is not counted in `at`, but 0.3 past the second leaves
        // room for it.
        EXPECT_EQ(clock->property("seconds").toInt(), static_cast<int>(std::ceil(20 - at))) << at;
        const QColor ring = seat->Root()->property("timerColor").value<QColor>();
        const QColor tint = clock->property("tint").value<QColor>();
        EXPECT_NEAR(tint.redF(), ring.redF(), 0.03) << at;
        EXPECT_NEAR(tint.greenF(), ring.greenF(), 0.03) << at;
        EXPECT_NEAR(tint.blueF(), ring.blueF(), 0.03) << at;
    }
    Click(*hud->MenuButton()->Item());
    AdvanceSeconds(0.5);
    EXPECT_FALSE(clock->isVisible()) << "the clock stays out with the menu closed";
    // The menu is opened once more because the clock is hidden with the menu closed anyway; only
    // with it open does Stop show its effect.
    Click(*hud->MenuButton()->Item());
    AdvanceSeconds(0.5);
    turn->Stop();
    Step();
    EXPECT_FALSE(clock->isVisible()) << "the clock outlasts the player's turn";
}

TEST_F(TableScreenViewTest, FeedbackFromTheMenuCarriesTheScreenAsItWasWhenTheMenuOpened)
{
    const auto hud = LoadHud();
    Click(*hud->MenuButton()->Item());
    AdvanceSeconds(0.5);
    ASSERT_TRUE(hud->FeedbackButton()->Item()->isVisible());
    Click(*hud->FeedbackButton()->Item());
    EXPECT_EQ(_hudListener->Heard, std::vector<std::string>{"feedback"});
    EXPECT_FALSE(hud->IsMenuOpen());
    // The listener receives an encoded file and not raw pixels, so it is decoded here. The width
    // shows that the picture was taken at the window's own size.
    const QImage shot =
        QImage::fromData(_hudListener->Screenshot.data(), static_cast<int>(_hudListener->Screenshot.size()), "JPG");
    ASSERT_FALSE(shot.isNull()) << "a JPEG of the screen";
    EXPECT_EQ(shot.width(), _window->Window().width());
}

TEST_F(TableScreenViewTest, AWatchAndPlayTableOffersNeitherLeavingNorChat)
{
    const auto hud = LoadHud();
    GamePotData pot;
    // An ordinary table comes first, to show that the chat button is there and works. That it is
    // gone afterwards is then due to the change of mode alone.
    hud->SetGameData(100, pot, false, ActiveGameModel::GameMode::Default);
    Step();
    QQuickItem* chat = qvariant_cast<QQuickItem*>(hud->Root()->property("chatButton"));
    EXPECT_TRUE(chat->isVisible());
    Click(*chat);
    EXPECT_EQ(_hudListener->Heard, std::vector<std::string>{"chat"});
    hud->SetGameData(100, pot, false, ActiveGameModel::GameMode::WatchPlay);
    Step();
    EXPECT_FALSE(chat->isVisible());
    EXPECT_FALSE(hud->LeaveButton()->Item()->isVisible());
}

TEST_F(TableScreenViewTest, TheSafeShowsItsProgressAndWhatItStillNeeds)
{
    const auto hud = LoadHud();
    GamePotData pot;
    pot.SetReward(24'000);
    pot.PlayerCount = 4;
    pot.MinPlayerCountForSafe = 3;
    pot.PlayerHandCount = 3;
    pot.RequiredPlayerHandCount = 5;
    // With false the ended hand is not counted yet, so 3 hands played show as 2/5, a progress of
    // 0.4. There are enough players, 4 where 3 are needed, so the description speaks of the 5
    // hands.
    hud->SetGameData(1'500, pot, false, ActiveGameModel::GameMode::Default);
    Step();
    QQuickItem* root = hud->Root();
    const auto text = [root](const char* field) {
        return qvariant_cast<QQuickItem*>(root->property(field))->property("text").toString();
    };
    EXPECT_EQ(text("progressLabel"), "2/5");
    EXPECT_DOUBLE_EQ(root->property("progress").toDouble(), 0.4);
    EXPECT_TRUE(text("descriptionLabel").contains("5"));
    EXPECT_TRUE(root->property("safeShown").toBool());

    // Now 2 players are fewer than the 3 needed, and the description turns to the number of
    // players. With true the ended hand counts, and the label moves on to 3/5.
    pot.PlayerCount = 2;
    hud->SetGameData(1'500, pot, true, ActiveGameModel::GameMode::Default);
    EXPECT_EQ(text("progressLabel"), "3/5");
    EXPECT_TRUE(text("descriptionLabel").contains("3")) << "fewer players than the safe needs";

    // A negative reward stands for a table that has no safe, and the whole display is hidden.
    pot.SetReward(-1);
    hud->SetGameData(1'500, pot, true, ActiveGameModel::GameMode::Default);
    EXPECT_FALSE(root->property("safeShown").toBool()) << "a table without a safe";
}

TEST_F(TableScreenViewTest, GoingDoubleStripsListTheTilesUnderEachTopNewestFirstAndFillTheShownStrips)
{
    const ViewData data = Await(
        _generator->GetView(ViewName::GoingDoublePopup, LayerName::MiddleUI, 0, ViewType::Of<IGoingDoublePopup>()));
    const auto popup = As<GoingDoublePopupView>(data.View.Lock());
    Await(popup->Show());
    const auto strip = [&](int index) {
        return qvariant_cast<QQuickItem*>(popup->Root()->property(("strip" + std::to_string(index)).c_str()));
    };
    // A table of two, the user at seat 2 and the other player at seat 0, across the table: only the bottom-right
    // and bottom-left stacks are in play.
    popup->SetStripShown(0, true);
    popup->SetStripShown(3, true);
    ActiveGameModel::StackList stacks;
    stacks[2] = {0, 1, 2};
    stacks[0] = {5, 6};
    // The last id of a stack is its top tile. From {0, 1, 2} the 2 is left out and the rest turned
    // round to give {1, 0}; from {5, 6} only 5 remains.
    popup->UpdateTilesAtStacks(stacks, 2);
    Step();
    EXPECT_EQ(popup->StripTiles(0), (std::vector<int>{1, 0})) << "own stack, top left out, newest first";
    EXPECT_EQ(popup->StripTiles(3), (std::vector<int>{5})) << "the other stack fills the next shown strip";
    EXPECT_FALSE(strip(2)->isVisible());
    EXPECT_EQ(strip(0)->property("tiles").toList().size(), 2);

    stacks[0] = {};
    stacks[2] = {7};
    popup->UpdateTilesAtStacks(stacks, 2);
    EXPECT_TRUE(popup->StripTiles(0).empty()) << "a stack of its top tile alone shows an empty strip";
    EXPECT_EQ(popup->StripTiles(3), (std::vector<int>{5})) << "an empty stack leaves its strip as it was";
}

TEST_F(TableScreenViewTest, AGoingDoubleStripFollowsItsStackWhenAnotherScreenMovesIt)
{
    const ViewData data = Await(
        _generator->GetView(ViewName::GoingDoublePopup, LayerName::MiddleUI, 0, ViewType::Of<IGoingDoublePopup>()));
    const auto popup = As<GoingDoublePopupView>(data.View.Lock());
    Await(popup->Show());
    QQuickItem* strip = qvariant_cast<QQuickItem*>(popup->Root()->property("strip0"));
    const auto stackNode = Node::Create("stack", _layout.get());
    // The node owns the stack view, and the handle given to the popup does not. `stackNode`
    // therefore has to live until the last check. Only the first of the stacks is set, the one
    // that strip 0 follows.
    auto& stack = stackNode->Add<BasicRemoteStackView>();
    stack.SetPosition(TablePosition::Bottom);
    TableStackViews stacks;
    stacks[0] = Handle<IStackPileView>(&stack);
    popup->SetStackViewPositions(stacks);
    // The strip is measured by its middle, as its own position is its upper edge, and the stack's
    // place in the world is turned into canvas units so that the two can be compared.
    const auto stripMiddle = [&] { return strip->y() + strip->height() / 2; };
    const auto stackOnCanvas = [&] { return World().MainCamera().WorldToCanvas(stackNode->Position()).Y; };
    EXPECT_NEAR(stripMiddle(), stackOnCanvas(), 0.5);

    for (const Vector2 screen : {Vector2{1500, 750}, Vector2{1000, 750}}) {
        // Read before the screen changes, to prove that the stack really moved; a strip that stood
        // still beside a still stack would otherwise pass.
        const float before = stackNode->LocalPosition().Y;
        World().MainCamera().SetScreen(screen);
        Step(2);
        EXPECT_NE(stackNode->LocalPosition().Y, before) << "the screen's height moves the stack";
        EXPECT_NEAR(stripMiddle(), stackOnCanvas(), 0.5) << "and its strip goes with it";
    }
}

} // namespace
