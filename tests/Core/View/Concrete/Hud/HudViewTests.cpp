/*
 * Checks the top bar: its texts, balances and progress bars, the presses it reports, the store
 * button's bounce, the experience booster's countdown and glow, the player's picture and the bar's
 * place on the screen. The fixture builds the packaged view through a ViewGenerator; tests call
 * the view's methods, let time pass and read properties of the QML items by the names the root
 * gives them. Some changes need a frame before they can be read, while others are expected within
 * the call, and the tests step accordingly. Drawing is judged from grabs of the window or from
 * counts of drawings.
 */
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Hud/HudView.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Engine/Images/ImageCacheLoader.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Quick/BeatGrid.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/DateTime.h"
#include "Support/FakeHttpClient.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// The top bar with its packaged looks and texts, on the offscreen window.
class HudViewTest : public PackagedViewTest
{
protected:
    HudViewTest()
    {
        _bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_bottom);
        _generator = New<ViewGenerator>(*_factory, LobbyViews(), std::vector<ThemeViewRefPair>{}, *_layout);
        const ViewData data =
            Await(_generator->GetView(ViewName::HudView, LayerName::BottomUI, 50, ViewType::Of<IHudView>()));
        _view = As<HudView>(data.View.Lock());
    }

    // A field that holds no item gives a null QString, which compares equal to an empty text.
    QString Text(const char* field) const
    {
        QQuickItem* item = qvariant_cast<QQuickItem*>(_view->Root()->property(field));
        return item ? item->property("text").toString() : QString();
    }
    // Gives null for a name the root does not carry, hence the assertions on some parts before
    // they are used.
    QQuickItem* Part(const char* field) const { return qvariant_cast<QQuickItem*>(_view->Root()->property(field)); }
    /// Runs `script` beside the booster's glow, where the shared pulse clock can be read and stepped by hand: its beat
    /// is Qt's own timer, in real time.
    QVariant PulseClock(const char* script) const
    {
        // The expression runs in the QML context the glow was made in, so names such as PulseClock
        // resolve there as they do for the glow itself.
        QQuickItem* glow = Part("expBoostVfx");
        return QQmlExpression(qmlContext(glow), glow, QString::fromLatin1(script)).evaluate();
    }
    // The label is reached through the progress bar's own `label` property, since the root hands
    // out the bar and not its text.
    QString VipLabel() const
    {
        QQuickItem* bar = qvariant_cast<QQuickItem*>(_view->Root()->property("vipProgress"));
        return qvariant_cast<QQuickItem*>(bar->property("label"))->property("text").toString();
    }

    // The nodes are declared before the generator and the view, so they exist when the
    // constructor's body runs and are released after both. `_factory` points to the component on
    // `_scene` and does not own it.
    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _bottom = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<HudView> _view;
};

TEST_F(HudViewTest, DrawsTheStatsWithGroupedBalancesAndTheLevelInTheLanguage)
{
    // Exp counts in hundredths of a level: 50 must fill half of the bar.
    _view->SetStats({.DisplayName = "Ayşe Kaya", .Level = 12, .Chips = 1'250'000, .Tickets = 40, .Exp = 50});
    Step();
    EXPECT_EQ(Text("playerName"), "Ayşe Kaya");
    EXPECT_EQ(Text("playerChips"), "1.250.000");
    EXPECT_EQ(Text("playerTickets"), "40");
    EXPECT_EQ(Text("playerLevel"), "Seviye: 12");
    EXPECT_FLOAT_EQ(_view->LevelFill(), 0.5f);
    _view->SetUserVipData(VipProgress{300, 500});
    (void)_view->SetVipGrade3dIcon(VipGradeType::Gold);
    Step();
    Save("hud");

    Get<Localization>().SetCurrentLanguageCode("en");
    // No frame is stepped after the change, so the texts must be rewritten within this call.
    _view->OnLanguageChanged();
    EXPECT_EQ(Text("playerLevel"), "Level: 12") << "the level's own text, read as the stats write it";
    EXPECT_EQ(Text("storeButton"), "Store");
    Get<Localization>().SetCurrentLanguageCode("tr");
    _view->OnLanguageChanged();
    EXPECT_EQ(Text("playerLevel"), "Seviye: 12") << "a change of language and back reads as before";
    EXPECT_EQ(Text("storeButton"), "Mağaza");
}

TEST_F(HudViewTest, ShowsZeroOfZeroBeforeTheVipDataAndAnimatesThroughAPassedGrade)
{
    _view->SetUserVipData(std::nullopt);
    EXPECT_EQ(VipLabel(), "0/0");
    EXPECT_EQ(_view->VipFillShown(), 0.0f);

    // From 300 of 500 (0.6) the bar fills to 1, then starts at 0 in the new grade and ends at 100
    // of 1,000 (0.1). The times read fit a wait of 0.35 s and two legs of 0.5 s: after 0.6 s the
    // first leg is halfway, at 0.8, and after 1.1 s the second is halfway, at 0.05.
    const Task<bool> done = _view->SetProgressData({300, 500}, {100, 1'000});
    AdvanceSeconds(0.35 + 0.25);
    EXPECT_NEAR(_view->VipFillShown(), 0.8f, 0.05f) << "filling up the passed grade";
    AdvanceSeconds(0.5);
    EXPECT_NEAR(_view->VipFillShown(), 0.05f, 0.05f) << "then from empty in the new one";
    AdvanceSeconds(0.5);
    ASSERT_TRUE(done.IsSucceeded());
    EXPECT_TRUE(done.Result());
    // Once the task is done the fill is the exact share, with no remainder of the animation.
    EXPECT_FLOAT_EQ(_view->VipFillShown(), 0.1f);
    EXPECT_EQ(VipLabel(), "100/1.000");
}

/// How far along its bar a fill is drawn: a clipping item shows no more than its own width.
double DrawnWidth(const QQuickItem& item)
{
    // An item that does not clip lets its children draw past its edge, so the furthest child
    // counts: one 3 wide holding a child 20 wide at x 0 draws 20, but 3 if it clips. A rounded end
    // wider than a tiny fill is found this way.
    if (item.clip())
        return item.width();
    double widest = item.width();
    for (const QQuickItem* child : item.childItems())
        widest = std::max(widest, child->x() + DrawnWidth(*child));
    return widest;
}

TEST_F(HudViewTest, ASmallShareOfTheLevelAndVipBarsIsDrawnAsLongAsItsShareInsteadOfAsARoundBlob)
{
    _view->SetStats({.DisplayName = "Ada", .Level = 1, .Chips = 0, .Tickets = 0, .Exp = 5});
    Step();
    QQuickItem* level = Part("levelBar");
    // Checks the share itself first, so that a wrong length below can be blamed on the drawing.
    ASSERT_NEAR(_view->LevelFill(), 0.05f, 0.001f);
    ASSERT_FALSE(level->childItems().isEmpty());
    EXPECT_NEAR(DrawnWidth(*level->childItems().front()), 0.05 * level->width(), 1.0) << "five points of a hundred";

    QQuickItem* vip = Part("vipProgress");
    // The fill's full length is 8 less than the bar's width, so half a fill is half of that track
    // and not of the whole bar.
    const double track = vip->width() - 8;
    // 5 of 999 is about 0.005, a fill of next to no length, where a round end would stand out
    // most. The property is set directly, which leaves the view's own animation out of it.
    for (const double fill : {5.0 / 999, 0.5}) {
        vip->setProperty("fill", fill);
        Step();
        ASSERT_FALSE(vip->childItems().isEmpty());
        EXPECT_NEAR(DrawnWidth(*vip->childItems().front()), fill * track, 1.0) << fill;
    }
}

// Writes down every press in the order heard. Store presses keep both the section and the button's
// type, because the store button and the chips' plus both lead to the Chips section and differ in
// the type alone.
class StoreButtonListener final : public IHudListener
{
public:
    void OnStoreButtonPressed(EStoreSection section, HudStoreButtonType type) override
    {
        Heard.push_back(EnumName(section) + " " + EnumName(type));
    }
    void OnProfileButtonPressed() override { Heard.push_back("profile"); }
    void OnLevelButtonPressed() override { Heard.push_back("level"); }
    void OnVipButtonPressed() override { Heard.push_back("vip"); }
    void OnProfileLinkingEmailButtonPressed() override { Heard.push_back("email"); }
    std::vector<std::string> Heard;
};

TEST_F(HudViewTest, TheStoreButtonThePlusesAndTheVipGradeReportTheirPress)
{
    const auto listener = New<StoreButtonListener>();
    _view->SetListener(listener);
    // The view is shown and a frame stepped before the clicks, which go to the places where the
    // items then stand.
    Await(_view->Show());
    Step();
    for (const char* field : {"storeButton", "chipsPlusButton", "ticketsPlusButton", "vipButton"}) {
        ASSERT_NE(Part(field), nullptr) << field;
        EXPECT_TRUE(Part(field)->isVisible()) << field;
        Click(*Part(field));
    }
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"Chips StoreButton", "Chips ChipsPlusButton",
                                                         "Tickets TicketsPlusButton", "vip"}));
    EXPECT_EQ(Text("storeButton").toStdString(), Util::Localized("hud_store_button"));
}

// Clicks the parts that lead to the profile and the level page, then repeats presses while a
// currency animation is running. The lock is checked twice over: by the flag the view reports and
// by the listener hearing nothing.
TEST_F(HudViewTest, ThePictureAndTheNameOpenTheProfileTheLevelItsLevelPageAndAFlyInLocksEveryButtonTillItLands)
{
    const auto listener = New<StoreButtonListener>();
    _view->SetListener(listener);
    Await(_view->Show());
    // The linking section is switched on so that the email status is there to be pressed during
    // the lock below.
    _view->SetStats({.DisplayName = "Ayşe Yılmaz", .Level = 12, .ShowEmailLinkSection = true});
    Step();
    for (const char* field : {"profileButton", "profileNameButton", "levelButton"}) {
        ASSERT_NE(Part(field), nullptr) << field;
        Click(*Part(field));
    }
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"profile", "profile", "level"}));

    listener->Heard.clear();
    _view->OnCurrencyAnimationStarted(Currency::Chip);
    EXPECT_FALSE(_view->AreButtonsInteractable());
    for (const char* field : {"profileButton", "levelButton", "storeButton", "vipButton", "linkEmailStatusImage"})
        Click(*Part(field));
    EXPECT_TRUE(listener->Heard.empty()) << "a press landed while the coins flew";
    _view->OnCurrencyAnimationEnded(Currency::Chip);
    EXPECT_TRUE(_view->AreButtonsInteractable());
    _view->OnCurrencyAnimationStarted(Currency::Vip);
    // The reset has to release the lock by itself: no end is reported for this Vip animation.
    _view->ResetAllCurrencyCanvas();
    EXPECT_TRUE(_view->AreButtonsInteractable());
    // A real press after the reset shows that the buttons are heard again, beyond what the flag
    // says.
    Click(*Part("levelButton"));
    EXPECT_EQ(listener->Heard, std::vector<std::string>{"level"});
}

TEST_F(HudViewTest, AnOrdinaryNameStandsWholeBesideTheEmailStatusWhileTheBoosterCountsDownBesideTheLevel)
{
    Await(_view->Show());
    const DateTime now = DateTime::Now();
    QQuickItem* level = Part("levelButton");
    // Remembered before the booster starts, to compare with the face the button takes when it
    // ends.
    const QString plain = level->property("sprite").toString();
    for (const char* name : {"Ayşe Yılmaz", "Mehmet Karaca", "Christopher Lee"}) {
        // A two-digit level and a countdown that includes hours leave the name little room, which
        // is the case to hold.
        _view->SetStats({.DisplayName = name,
                         .Level = 99,
                         .ShowEmailLinkSection = true,
                         .ExpBoost = ExpBoostModel(true, now, now + TimeSpan::FromHours(23), 2)});
        Step();
        QQuickItem* label = Part("playerName");
        EXPECT_FALSE(label->property("truncated").toBool()) << name;
        // The label, the status and the countdown may have different parents, so their boxes are
        // compared in scene coordinates.
        const QRectF drawn = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
        QQuickItem* status = Part("linkEmailStatusImage");
        ASSERT_TRUE(status->isVisible());
        EXPECT_LE(drawn.right(), status->mapToScene(QPointF(0, 0)).x()) << name;
        QQuickItem* time = Part("expBoostRemainingTimeText");
        ASSERT_TRUE(time->isVisible());
        const QRectF timeDrawn = time->mapRectToScene(QRectF(0, 0, time->width(), time->height()));
        EXPECT_FALSE(timeDrawn.intersects(drawn)) << name;
        EXPECT_GE(timeDrawn.left(), level->mapToScene(QPointF(level->width(), 0)).x()) << "beside the level";
    }
    EXPECT_EQ(level->property("sprite").toString(), level->property("boostSprite").toString())
        << "the level button takes its boosted face";
    // Ending the booster must put the plain face back within the call; no frame is stepped.
    _view->SetExpBoostData(ExpBoostModel::Inactive(DateTime::Now()));
    EXPECT_EQ(level->property("sprite").toString(), plain);
    Save("hud-name-boost");
}

TEST_F(HudViewTest, TheEmailStatusShowsOnlyWithTheLinkingSectionMarksTheLinkAndReportsItsPress)
{
    const auto listener = New<StoreButtonListener>();
    _view->SetListener(listener);
    Await(_view->Show());
    Step();
    QQuickItem* status = Part("linkEmailStatusImage");
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->isVisible()) << "hidden until the stats say the player may link";
    // A name too long for the bar: it is cut where it would run under the status.
    const std::string longName = "Ayşe Kaya Yılmazoğlu Karadenizli Büyükçekmece";
    // First without the linking section, to measure how wide the name may be when nothing stands
    // beside it.
    _view->SetStats({.DisplayName = longName});
    Step();
    // The height of 1 is arbitrary: just the horizontal extent is compared.
    const QRectF name = Part("playerName")->mapRectToScene(QRectF(0, 0, Part("playerName")->width(), 1));

    _view->SetStats({.DisplayName = longName, .ShowEmailLinkSection = true, .IsEmailLinked = false});
    Step();
    EXPECT_TRUE(status->isVisible());
    EXPECT_FALSE(status->property("linked").toBool());
    const QRectF shortened = Part("playerName")->mapRectToScene(QRectF(0, 0, Part("playerName")->width(), 1));
    EXPECT_LE(shortened.right(), status->mapToScene(QPointF(0, 0)).x()) << "the name leaves the status its room";
    EXPECT_LT(shortened.width(), name.width());
    EXPECT_TRUE(Part("playerName")->property("truncated").toBool());
    _view->SetStats({.DisplayName = "Ayşe Kaya", .ShowEmailLinkSection = true, .IsEmailLinked = false});
    Step();
    Save("hud-email-unlinked");
    Click(*status);
    EXPECT_EQ(listener->Heard, std::vector<std::string>{"email"});

    _view->SetStats({.DisplayName = "Ayşe Kaya", .ShowEmailLinkSection = true, .IsEmailLinked = true});
    // Read without a step: the mark follows the stats within the call.
    EXPECT_TRUE(status->property("linked").toBool());
    // A linked address alone does not show the status; the section's flag decides.
    _view->SetStats({.DisplayName = "Ayşe Kaya", .ShowEmailLinkSection = false, .IsEmailLinked = true});
    EXPECT_FALSE(status->isVisible());
}

// Records the time of each change of the button's scale during one bounce and compares the times
// with a grid of 24 beats a second. It also counts the window's drawings, and checks that the
// button is copied from one picture while it moves and is drawn directly at rest.
TEST_F(HudViewTest, TheStoreButtonsBounceStepsOnThePulsesGridInTwelveFramesOfOnePictureAndEndsAtRestAsItWas)
{
    Await(_view->Show());
    RunAsHost(TimeSpan::FromSeconds(2));
    // The drawings of one second at rest, taken off below from those of the second that holds the
    // bounce, so that what remains belongs to the bounce.
    const int idle = RunAsHost(TimeSpan::FromSeconds(1));
    // Off the grid, as the controller's timer may start it.
    _clock->Advance(TimeSpan::FromMilliseconds(7));
    const QImage before = _window->Grab();
    QQuickItem* store = Part("storeButton");
    const auto drawnAsOnePicture = [&] { return store->property("copied").toBool(); };
    EXPECT_FALSE(drawnAsOnePicture()) << "at rest the button is drawn as it stands";
    const auto* picture = store->parentItem()->findChild<QQuickItem*>("storePicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->isVisible()) << "at rest the button's picture is no part of the drawing";
    std::vector<TimeSpan> steps;
    int stepsDrawnAsOnePicture = 0;
    // scaleChanged is emitted when the value really changes, so `steps` holds one time for each
    // new scale. Whether the picture is in use has to be read at that same moment, since it
    // changes during the bounce.
    QObject::connect(store, &QQuickItem::scaleChanged, store, [&] {
        steps.push_back(_clock->Elapsed());
        stepsDrawnAsOnePicture += drawnAsOnePicture() ? 1 : 0;
    });

    _view->AnimateShopButton(false);
    EXPECT_FALSE(store->property("bouncing").toBool()) << "the plain ribbon has no glow to brighten";
    EXPECT_NE(store->scale(), 1.0) << "the frame that starts the bounce draws its first swing";
    int bouncing = RunAsHost(TimeSpan::FromSeconds(0.2));
    EXPECT_TRUE(drawnAsOnePicture()) << "each step copies one picture of the button, caption and all, scaled";
    EXPECT_TRUE(picture->isVisible());
    // 0.2 s and 0.8 s together make the same one second that `idle` was counted over.
    bouncing += RunAsHost(TimeSpan::FromSeconds(0.8)) - idle;
    EXPECT_EQ(bouncing, 11) << "half a second in twenty-four steps a second, not a frame for each of the display's: "
                               "none for the first step, the button at rest, nor for the second, which the frame that "
                               "starts the bounce draws";
    ASSERT_EQ(steps.size(), 12u);
    // Frames are asked for in whole milliseconds.
    const TimeSpan rounding = TimeSpan::FromMilliseconds(1);
    int onPulseSteps = 0;
    // The first swing comes with the call itself, 7 ms off the grid, so it is not held to the
    // beats; eleven steps remain.
    steps.erase(steps.begin());
    for (const TimeSpan at : steps) {
        // Beats lie 1/24 s apart, about 41.7 ms. A step for the beat at 41.7 ms may come at 41 ms
        // in whole milliseconds; the added millisecond makes it count for that beat and not for
        // the one before.
        const std::int64_t beat = BeatAt(at + rounding, 24);
        EXPECT_LE(std::abs((at - TimeOfBeat(beat, 24)).Ticks()), rounding.Ticks())
            << "a step on a beat of the clock's grid";
        onPulseSteps += beat % 2 == 0 ? 1 : 0;
    }
    // Eleven beats in a row hold five or six even ones, depending on where they begin, so 5.5 give
    // or take 0.5 takes both.
    EXPECT_NEAR(onPulseSteps, 5.5, 0.5) << "every other step falls on a step of the pulses";
    EXPECT_EQ(stepsDrawnAsOnePicture, 11)
        << "every step but the first swing, which the button draws itself while its picture is made, copies the one "
           "picture, through the swings' passes through rest";
    // Eleven steps have ten gaps between them, 10/24 s or about 0.417 s.
    EXPECT_NEAR((steps.back() - steps.front()).TotalSeconds(), 10.0 / 24, 0.002)
        << "the rest of the curve, to its end at rest, on the beats";
    EXPECT_EQ(store->scale(), 1.0);
    EXPECT_FALSE(store->property("bouncing").toBool());
    EXPECT_FALSE(drawnAsOnePicture());
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(_window->Grab(), before) << "the bar at rest again is the bar it was, pixel for pixel";
}

// Grabs the window at each step of a bounce and counts the button's red pixels, so that a drawing
// in which the button is missing, or its picture has the wrong size, is found by its count.
TEST_F(HudViewTest, EveryDrawingOfTheStoreButtonsBounceShowsTheButtonAndItsPictureIsOfTheButtonAtRest)
{
    Await(_view->Show());
    RunAsHost(TimeSpan::FromSeconds(2));
    QQuickItem* store = Part("storeButton");
    // Taken before the bounce, because the mapped box grows and shrinks with the button's scale.
    const QRectF rest = store->mapRectToScene(QRectF(0, 0, store->width(), store->height()));
    // The button's red, counted in its place at rest grown by the widest swing.
    const QRect place = rest.adjusted(-10, -10, 10, 10).toAlignedRect();
    const auto redPixels = [&](const QImage& shot) {
        int red = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The limits on green and blue leave out the white caption, which is just as
                // strong in red.
                red += c.red() > 150 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
            }
        return red;
    };
    const QImage before = _window->Grab();
    const int atRest = redPixels(before);
    // Without enough red at rest the comparisons below would prove nothing: zero would match zero
    // at every scale.
    ASSERT_GT(atRest, static_cast<int>(rest.width() * rest.height() / 4)) << "the red button fills much of its place";

    _view->AnimateShopButton(false);
    bool pictured = false;
    // Eleven drawings of the bounce's steps, and the one that ends it at rest.
    for (int drawing = 0; drawing < 12; ++drawing) {
        // Read before the grab, as the expected count is that of the scale now to be drawn.
        const double scale = store->scale();
        pictured = pictured || store->property("copied").toBool();
        // The red grows about as the square of the scale: the caption's white and the rim's blending keep it from
        // following exactly. A drawing without the button has almost none.
        const QImage shot = _window->Grab();
        // With 1000 red pixels at rest and a scale of 1.1, 1210 are expected, give or take 100.
        EXPECT_NEAR(redPixels(shot), atRest * scale * scale, atRest * 0.1)
            << "drawing " << drawing << " at scale " << scale << ", drawn as a picture: " << pictured;
        // One step of the bounce, taken after the check, so that the first round sees the swing
        // drawn by the call itself.
        RunAsHost(TimeSpan::FromSeconds(1.0 / 24));
    }
    // Makes sure the rounds included drawings made from the picture and not just from the button
    // itself.
    EXPECT_TRUE(pictured);
    EXPECT_EQ(store->scale(), 1.0);
    EXPECT_EQ(_window->Grab(), before) << "the bar at rest again is the bar it was, pixel for pixel";
}

TEST_F(HudViewTest, TheStoreRibbonTakesItsPromotionFormWhileTheButtonIsAnimatedWithTheOfferWallsMultiplier)
{
    Await(_view->Show());
    // Set once, before either form is chosen; the form that is hidden must have the text ready
    // too.
    _view->SetShopRibbonText("x3 free chips");
    Step();
    QQuickItem* plain = Part("shopRibbonText");
    QQuickItem* promo = Part("shopRibbonPromoText");
    ASSERT_NE(promo, nullptr);
    EXPECT_EQ(Text("shopRibbonPromoText"), "x3 free chips") << "both forms carry the same text";
    EXPECT_TRUE(plain->isVisible());
    EXPECT_FALSE(promo->isVisible());

    _view->AnimateShopButton(true);
    // Within the bounce, which lasts half a second, so the scale is still away from 1.
    AdvanceSeconds(0.2);
    EXPECT_NE(Part("storeButton")->scale(), 1.0) << "the button bounces";
    EXPECT_TRUE(promo->isVisible());
    EXPECT_FALSE(plain->isVisible());
    AdvanceSeconds(1);
    Save("hud-store-promotion");
    EXPECT_TRUE(promo->isVisible()) << "the form lasts until the next bounce";
    EXPECT_EQ(Part("storeButton")->scale(), 1.0);

    // The argument picks the ribbon's form, so a bounce without the promotion brings the plain one
    // back.
    _view->AnimateShopButton(false);
    Step();
    EXPECT_TRUE(plain->isVisible());
    EXPECT_FALSE(promo->isVisible());
}

TEST_F(HudViewTest, LiftsOnlyTheCounterOfTheAnimatingCurrency)
{
    _view->OnCurrencyAnimationStarted(Currency::Chip);
    EXPECT_TRUE(_view->IsLifted(Currency::Chip));
    EXPECT_FALSE(_view->IsLifted(Currency::Ticket));
    _view->OnCurrencyAnimationEnded(Currency::Chip);
    EXPECT_FALSE(_view->IsLifted(Currency::Chip));
    _view->OnCurrencyAnimationStarted(Currency::Vip);
    // Puts the counter back without an end having been reported for its animation.
    _view->ResetAllCurrencyCanvas();
    EXPECT_FALSE(_view->IsLifted(Currency::Vip));
}

// Follows a booster of 62 seconds past its end, then starts another and ends it by hand. The
// countdown, the level's styling and the glow must appear and go together.
TEST_F(HudViewTest, AnActiveBoosterCountsDownEverySecondAndItsEndTakesTheStylingOff)
{
    Await(_view->Show());
    const DateTime now = DateTime::Now();
    _view->SetStats(
        {.DisplayName = "Ayşe", .Level = 12, .ExpBoost = ExpBoostModel(true, now, now + TimeSpan::FromSeconds(62), 2)});
    Step();
    EXPECT_TRUE(Part("levelBackground")->property("boosted").toBool());
    EXPECT_TRUE(Part("expBoostVfx")->isVisible());
    EXPECT_TRUE(Part("expBoostRemainingTimeText")->isVisible());
    // One frame after the start slightly less than 62 s are left, and the part of a second is
    // dropped: 61 s, shown as 01:01.
    EXPECT_EQ(Text("expBoostRemainingTimeText"), "01:01") << "whole seconds left, a frame after the start";
    Save("hud-boost");
    // The glow pulses on the shared beat, which runs while something pulses. The beat is Qt's own timer, in real
    // time, so the test sets the beat's time rather than wait for it.
    QQuickItem* glow = Part("expBoostVfx");
    EXPECT_TRUE(glow->property("counted").toBool());
    EXPECT_TRUE(PulseClock("PulseClock.beat.running").toBool()) << "a counted glow keeps the beat going";
    // Sets the shared clock to the start of a pulse, where the glow is at its dimmest.
    PulseClock("PulseClock.time = 0");
    const qreal dimmest = glow->opacity();
    // The temporary string lives to the end of the full expression, so the pointer from c_str()
    // holds during the call.
    PulseClock(("PulseClock.time = " + std::to_string(glow->property("period").toInt() / 4)).c_str());
    EXPECT_GT(glow->opacity(), dimmest) << "it brightens a quarter of a pulse on";
    AdvanceSeconds(1);
    EXPECT_EQ(Text("expBoostRemainingTimeText"), "01:00");

    // 62 s more than the second already passed, so the booster's end is certainly behind.
    AdvanceSeconds(62);
    EXPECT_EQ(Text("expBoostRemainingTimeText"), "");
    EXPECT_FALSE(Part("expBoostRemainingTimeText")->isVisible());
    EXPECT_FALSE(Part("levelBackground")->property("boosted").toBool());
    EXPECT_FALSE(glow->isVisible());
    EXPECT_FALSE(glow->property("counted").toBool()) << "a hidden glow no longer keeps the beat going";

    // Also shows that a new booster brings the countdown back after the last one ran out. The end
    // is reckoned from the current time, because `now` is over a minute old here: 25 hours less a
    // frame reads 24:59:59.
    _view->SetExpBoostData(ExpBoostModel(true, now, DateTime::Now() + TimeSpan::FromHours(25), 2));
    Step();
    EXPECT_EQ(Text("expBoostRemainingTimeText"), "24:59:59") << "the days counted into the hours";
    _view->SetExpBoostData(ExpBoostModel::Inactive(DateTime::Now()));
    EXPECT_FALSE(Part("expBoostRemainingTimeText")->isVisible());
}

// Triggers the shared beat by hand through one period of the glow and counts the different
// brightnesses shown. The count must equal the glow's own `levels`, or `dimmedLevels` while the
// clock is dimmed, with no wake that leaves the brightness as it was.
TEST_F(HudViewTest, TheBoostGlowsBeatWakesOnlyToStepItsBrightnessAndStepsMoreCoarselyBeneathAPopupsBackdrop)
{
    Await(_view->Show());
    const DateTime now = DateTime::Now();
    _view->SetStats(
        {.DisplayName = "Ayşe", .Level = 12, .ExpBoost = ExpBoostModel(true, now, now + TimeSpan::FromHours(1), 2)});
    Step();
    QQuickItem* glow = Part("expBoostVfx");
    const double period = glow->property("period").toDouble();

    // Wakes the beat as its timer would, through one whole pulse: the brightnesses shown, and the wakes that showed
    // none new.
    const auto wakeThroughOnePulse = [&] {
        // Starts with the brightness already on show, which would be missed if just the values
        // after each wake were taken.
        std::set<qreal> shown{glow->opacity()};
        int idle = 0;
        const double from = PulseClock("PulseClock.time").toDouble();
        // Ends after one period of the clock's time; the bound of 100 wakes keeps a clock that
        // stands still from looping for ever.
        for (int wakes = 0; PulseClock("PulseClock.time").toDouble() - from < period && wakes < 100; ++wakes) {
            const qreal before = glow->opacity();
            // Emits the timer's own signal, so its handler runs at once and moves the clock on
            // without any real waiting.
            PulseClock("PulseClock.beat.triggered()");
            EXPECT_TRUE(PulseClock("PulseClock.beat.running").toBool()) << "the beat goes on while the glow pulses";
            idle += glow->opacity() == before ? 1 : 0;
            shown.insert(glow->opacity());
        }
        EXPECT_EQ(idle, 0) << "a wake that changes nothing draws nothing and is not due";
        return shown.size();
    };
    EXPECT_EQ(wakeThroughOnePulse(), static_cast<std::size_t>(glow->property("levels").toInt()));

    PulseClock("PulseClock.dim(true)");
    EXPECT_EQ(wakeThroughOnePulse(), static_cast<std::size_t>(glow->property("dimmedLevels").toInt()))
        << "beneath the dimming fewer steps look the same";
    // Undoes the dimming, and the full number of steps must come back with it.
    PulseClock("PulseClock.dim(false)");
    EXPECT_EQ(wakeThroughOnePulse(), static_cast<std::size_t>(glow->property("levels").toInt()));

    _view->SetExpBoostData(ExpBoostModel::Inactive(DateTime::Now()));
    // `pulsing` has to fall to 0 when the glow goes, since the beat runs for as long as something
    // pulses.
    EXPECT_EQ(PulseClock("PulseClock.pulsing").toInt(), 0);
    EXPECT_FALSE(PulseClock("PulseClock.beat.running").toBool()) << "nothing pulses, no beat";
}

// Measures the right edges of the tickets and of the VIP grade in scene coordinates, then switches
// the tournament lobby on twice and off once, to see that the slide is not added up and is taken
// back in full.
TEST_F(HudViewTest, TheTournamentLobbyHidesTheLogoAndTheVipGradeAndSlidesTheTicketsTowardsItsPlace)
{
    Await(_view->Show());
    Step();
    QQuickItem* tickets = Part("ticketsCanvas");
    QQuickItem* vip = Part("vipCanvas");
    const auto rightEdge = [](const QQuickItem* item) { return item->mapToScene({item->width(), 0}).x(); };
    // Measured while the grade is still shown, as this is where the tickets must end once it is
    // hidden.
    const double vipEdge = rightEdge(vip);
    _view->SetVedozoLobbyState(true);
    Step();
    EXPECT_FALSE(Part("logo")->isVisible());
    EXPECT_FALSE(vip->isVisible());
    // The balances close up over the hidden grade: the tickets end where it ended, whole on the bar.
    EXPECT_NEAR(rightEdge(tickets), vipEdge, 0.5);
    EXPECT_LE(rightEdge(tickets), _view->Root()->width());
    Save("hud-arena");
    // Back from a race table the lobby says so again.
    _view->SetVedozoLobbyState(true);
    Step();
    EXPECT_NEAR(rightEdge(tickets), vipEdge, 0.5) << "the tickets slid twice";

    _view->SetVedozoLobbyState(false);
    EXPECT_TRUE(vip->isVisible());
    // Back at exactly 0, so that no remainder of the slide is left for the next visit.
    EXPECT_EQ(tickets->property("arenaOffset").toDouble(), 0);
}

// Gives the view an empty address, a web address and a file address in turn, and reads the
// picture's source and the requests made to the fake client after each.
TEST_F(HudViewTest, ThePlayersPictureComesThroughTheCacheAndTheWholeFirstLetterStandsInUntilThen)
{
    const auto http = New<FakeHttpClient>();
    Provide<IHttpClient>(http);
    _scene->Add<Quadrel::Engine::ImageCacheLoader>();
    http->On("/me/picture", SamplePng());
    Await(_view->Show());
    QQuickItem* avatar = Part("avatar");
    QQuickItem* picture = qvariant_cast<QQuickItem*>(avatar->property("pictureImage"));

    _view->SetStats({.DisplayName = "Şule Ak", .AvatarUrl = ""});
    Step(2);
    // In UTF-8 this letter takes two bytes; cut after the first one, the initial would be no
    // letter at all.
    EXPECT_EQ(avatar->property("initial").toString(), "Ş");
    EXPECT_EQ(picture->property("source").toUrl().toString(), "") << "no address: the default picture";

    _view->SetStats({.DisplayName = "Şule Ak", .AvatarUrl = "https://pictures.example/me/picture"});
    Step(3);
    EXPECT_TRUE(picture->property("source").toUrl().toString().startsWith("image://remote/"));
    EXPECT_EQ(http->Count(), 1);
    // Comes right after a picture that loaded, so the source must also be cleared: the earlier
    // picture may not stay on.
    _view->SetStats({.DisplayName = "Şule Ak", .AvatarUrl = "file:///etc/passwd"});
    Step(2);
    EXPECT_EQ(picture->property("source").toUrl().toString(), "") << "an address off the web is never opened";
    EXPECT_EQ(http->Count("passwd"), 0);
}

TEST_F(HudViewTest, ThePlayersPictureIsCutToItsRoundFrame)
{
    const auto http = New<FakeHttpClient>();
    Provide<IHttpClient>(http);
    _scene->Add<Quadrel::Engine::ImageCacheLoader>();
    http->On("/me/picture", SamplePng());
    Await(_view->Show());
    _view->SetStats({.DisplayName = "Ada", .AvatarUrl = "https://pictures.example/me/picture"});
    Step(4);
    QQuickItem* avatar = Part("avatar");
    const QPointF centre = avatar->mapToScene(QPointF(avatar->width() / 2, avatar->height() / 2));
    const QImage shot = _window->Grab();
    // Turns scene units into pixels of the grab: at a scale of 2, an offset of 10 units lies 20
    // pixels from the centre.
    const double scale = shot.width() / _window->Window().width();
    // Whether the picture (dark green) is drawn there, its smoothed edges aside.
    const auto pictureAt = [&](QPointF offset) {
        const QColor colour = shot.pixelColor(((centre + offset) * scale).toPoint());
        // Adds up how far the three channels lie from red 0, green 128, blue 0; a sum under 40
        // still passes for the picture's colour.
        return std::abs(colour.red()) + std::abs(colour.green() - 128) + std::abs(colour.blue()) < 40;
    };
    const double side = avatar->width();
    EXPECT_TRUE(pictureAt({0, 0}));
    EXPECT_TRUE(pictureAt({0, 0.4 * side})) << "the picture fills the circle, not a square within it";
    EXPECT_TRUE(pictureAt({-0.4 * side, 0}));
    // 0.335 of the side both ways is about 0.47 from the centre. That is outside a circle whose
    // edge lies between 0.4 and 0.47, while a square reaching 0.4 each way would still cover the
    // point.
    EXPECT_FALSE(pictureAt({0.335 * side, 0.335 * side})) << "and is cut at the circle";
}

// Moves the bar off its place by hand, changes the screen's width and reads the anchored position.
// The height must return to 0 and the sideways part must stay as it was set.
TEST_F(HudViewTest, WhileOnTheBarGoesBackToTheTopOfItsAnchorsAtEachChangeOfTheSafeAreaAndKeepsItsSidePlace)
{
    Node& root = _view->GetNode();
    const auto resize = [this](float width) {
        Scene::Current().MainCamera().SetScreen({width, 750});
        // The position is read after this frame, in which the bar can answer the new screen size.
        Step();
    };
    const auto place = [&root] { return root.Layout().AnchoredPosition; };
    Await(_view->Show());
    root.SetAnchoredPosition({24, -40});
    resize(2000);
    EXPECT_EQ(place(), (Vector2{24, 0}));
    // Moved away again, so that the second change has something to put right and an answer to the
    // first change alone would fail.
    root.SetAnchoredPosition({24, -40});
    resize(1334);
    EXPECT_EQ(place(), (Vector2{24, 0})) << "every change";

    Await(_view->Hide());
    // Another sideways place than before, to tell a value that was kept from one left over from
    // the earlier checks.
    root.SetAnchoredPosition({-8, -40});
    resize(2000);
    EXPECT_EQ(place(), (Vector2{-8, -40})) << "switched off, the bar hears nothing";
    // Neither a resize nor a step follows, so showing the bar must itself bring it back to the
    // top.
    Await(_view->Show());
    EXPECT_EQ(place(), (Vector2{-8, 0})) << "switched on again, it hears the current area";
}

} // namespace
