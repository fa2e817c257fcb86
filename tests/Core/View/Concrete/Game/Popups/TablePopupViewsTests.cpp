/*
 * Drives the table's popups, the level-up popup, the info bar and the rules pages, and reads the
 * results back from their QML items and from small recording listeners. Each test loads a view
 * through the fixture's generator, shows it, feeds it, and steps or advances the clock by hand, so
 * a countdown or a fade can be checked at a chosen moment. Each test ends its view with Dispose
 * and one more step, and the looping tests do so before they load the same popup for the next
 * round.
 */
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/InfoBar/InfoBarView.h"
#include "Core/View/Concrete/Game/Popups/EndGamePopupView.h"
#include "Core/View/Concrete/Game/Popups/StartGamePopUpView.h"
#include "Core/View/Concrete/Game/Popups/TablePopupViews.h"
#include "Core/View/Concrete/LevelUp/HowToPlayView.h"
#include "Core/View/Concrete/LevelUp/LevelUpView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/IClock.h"

#include <QQuickItem>
#include <QTest>

#include <cmath>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Keeps the button and countdown calls in the order they came. Comparing the whole list with {"new
// game"} therefore also fails on a second call or on a stray "leave".
class EndListener final : public IEndGamePopupListener
{
public:
    void OnClickNewGame() override { Heard.push_back("new game"); }
    void OnClickLeaveTable() override { Heard.push_back("leave"); }
    void OnLeaveTableForContinuousGame() override { Heard.push_back("leave for continuous"); }
    void UpdateCountDown(int remaining) override { Remaining = remaining; }
    std::vector<std::string> Heard;
    // Starts at -1, which no countdown step expected here uses, so a view that never reports its
    // number cannot pass by chance.
    int Remaining = -1;
};

class StartListener final : public IStartGamePopUpListener
{
public:
    void OnLeaveButtonPressed() override {}
    void OnStartGameButtonPressed() override {}
    void OnCountdownStarted() override {}
    void OnTimerFinished() override { ++Finished; }
    // A count and not a flag, so that a countdown reporting its end twice is noticed.
    int Finished = 0;
};

class BarListener final : public IInfoBarListener
{
public:
    void OnMessageShowed() override { ++Showed; }
    int Showed = 0;
};

// Fills only the three fields these tests need; the rest of the player keeps its defaults.
TablePlayerPtr Player(std::int64_t id, std::string name, std::int64_t experience)
{
    auto player = std::make_shared<TablePlayer>();
    player->UserId = id;
    player->UserName = std::move(name);
    player->GainedExperienceAmount = experience;
    return player;
}

// Reads the text the QML item holds at this moment, so a change made by a view can be compared as
// a plain UTF-8 string.
std::string TextOf(QQuickItem& area, const char* field)
{
    return FieldOf(area, field).property("text").toString().toStdString();
}

/// The table's popups with their packaged looks and texts, on the offscreen window.
class TablePopupViewsTest : public QuickTest
{
protected:
    TablePopupViewsTest()
    {
        QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
        Provide<Localization>(_texts);
        // The factory below is handed this node, so the node gets its canvas first.
        _bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_bottom);
        _generator = New<ViewGenerator>(*_factory, TablePopupViews(), std::vector<ThemeViewRefPair>{}, *_layout);
    }

    template <class T, class I> std::shared_ptr<T> Load(ViewName name)
    {
        const ViewData data = Await(_generator->GetView(name, LayerName::MiddleUI, 0, ViewType::Of<I>()));
        return As<T>(data.View.Lock());
    }

    // Takes a point in window coordinates. The step after the click lets the scene react before
    // the test reads anything.
    void Click(QPoint point)
    {
        QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, point);
        Step();
    }

    // Writes a picture only when QUADREL_SHOTS names a folder. The result of saving is not
    // checked, so pictures never decide whether a test passes.
    void Save(const std::string& name)
    {
        if (const char* folder = std::getenv("QUADREL_SHOTS"))
            _window->Grab().save(QString(folder) + "/" + QString::fromStdString(name) + ".png");
    }

    std::shared_ptr<Localization> _texts =
        std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts");
    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _bottom = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    // Points at the component held by the scene node and does not own it, so it is valid only as
    // long as that node keeps the component.
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
};

TEST_F(TablePopupViewsTest, TheResultShowsTheWinnerLiterallyAndCountsDownToTheNextHand)
{
    // Each language gets its own view and listener, so calls heard in the first round cannot
    // satisfy the checks of the second.
    for (const char* language : {"tr", "en"}) {
        _texts->SetCurrentLanguageCode(language);
        const auto view = Load<EndGamePopupView, IEndGamePopupView>(ViewName::EndGamePopup);
        ASSERT_TRUE(view);
        const auto listener = New<EndListener>();
        view->SetEndGamePopupListener(listener);
        Await(view->Show());
        // The first name carries markup on purpose: if the field read it as rich text, the tags
        // would vanish and the name would turn red.
        view->Fill({Player(1, "<color=red>Mert</color>", 40), Player(2, "Ayşe Yılmaz", 12), Player(3, "Bot", 12)},
                   1'500, true, 250'000, false, ActiveGameModel::GameMode::Default);
        view->DisposeAfterCountdown();
        Step();
        QQuickItem& winner = FieldOf(*view->Root(), "area0");
        EXPECT_EQ(TextOf(winner, "nameText"), "<color=red>Mert</color>");
        EXPECT_EQ(FieldOf(winner, "nameText").property("textFormat").toInt(), Qt::PlainText);
        EXPECT_TRUE(FieldOf(winner, "crown").isVisible());
        EXPECT_FALSE(FieldOf(FieldOf(*view->Root(), "area1"), "crown").isVisible());
        // Three players fill area0 to area2, so the fourth row has to stay hidden.
        EXPECT_FALSE(FieldOf(*view->Root(), "area3").isVisible());
        EXPECT_EQ(view->RemainingTime(), TimeSpan::FromSeconds(3));
        Advance(TimeSpan::FromSeconds(1));
        Save(std::string("end-game-popup-") + language);

        // A broken safe counts four seconds; then the next hand starts by itself.
        Advance(TimeSpan::FromSeconds(4));
        EXPECT_EQ(listener->Heard, std::vector<std::string>{"new game"});
        view->Dispose();
        Step();
    }
}

// Each number of the result's countdown stands a whole second from the moment the popup shows it, however far into a
// second the hand ended, and the next hand is asked for a second after "1".
TEST_F(TablePopupViewsTest, EachNumberOfTheResultsCountdownStandsASecondAndTheNextHandComesASecondAfterOne)
{
    _texts->SetCurrentLanguageCode("en");
    for (const double into : {0.05, 0.6, 0.95}) {
        SCOPED_TRACE(into);
        const auto view = Load<EndGamePopupView, IEndGamePopupView>(ViewName::EndGamePopup);
        const auto listener = New<EndListener>();
        view->SetEndGamePopupListener(listener);
        Await(view->Show());
        const double now = Runtime::Clock::Current().Elapsed().TotalSeconds();
        // Moves the clock to the wanted fraction of a second. At 7.3 with into 0.6 it advances 1 +
        // 0.6 - 0.3 = 1.3, which gives 8.6. The added 1 keeps the step positive even when the
        // current fraction is larger than the wanted one.
        AdvanceSeconds(1 + into - (now - std::floor(now)));
        const double shownAt = Runtime::Clock::Current().Elapsed().TotalSeconds();
        view->Fill({Player(1, "Mert", 5), Player(2, "Ayşe", 5)}, 1'000, true, 0, false,
                   ActiveGameModel::GameMode::Default);
        view->DisposeAfterCountdown();
        // Goes to a moment counted from when the popup was filled, not from the last step, so
        // small overshoots of the clock do not add up over the countdown. The moments must be
        // asked for in rising order.
        const auto advanceTo = [&](double sinceShown) {
            AdvanceSeconds(shownAt + sinceShown - Runtime::Clock::Current().Elapsed().TotalSeconds());
        };
        // Looks at each number just after it should appear and just before it should go: 4 at 0.02
        // and 0.97 seconds, 3 at 1.02 and 1.97, down to 1 at 3.02 and 3.97.
        for (int shown = 4; shown >= 1; --shown) {
            advanceTo(4 - shown + 0.02);
            EXPECT_EQ(listener->Remaining, shown);
            // The listener's number and the text on screen are checked together, since either
            // could lag behind the other.
            EXPECT_NE(view->InfoText().find(std::to_string(shown)), std::string::npos);
            advanceTo(4 - shown + 0.97);
            EXPECT_EQ(listener->Remaining, shown) << "the number stood less than a second";
            EXPECT_TRUE(listener->Heard.empty()) << "the next hand came before a second after \"1\"";
        }
        advanceTo(4.02);
        EXPECT_EQ(listener->Heard, std::vector<std::string>{"new game"}) << "not a second after \"1\"";
        view->Dispose();
        Step();
    }
}

TEST_F(TablePopupViewsTest, ADrawLeavesTheWinnersRowOutAndTheBrowseToggleFadesThePopup)
{
    _texts->SetCurrentLanguageCode("en");
    const auto view = Load<EndGamePopupView, IEndGamePopupView>(ViewName::EndGamePopup);
    Await(view->Show());
    view->Fill({Player(1, "Mert", 5), Player(2, "Ayşe", 5)}, 0, false, 0, true, ActiveGameModel::GameMode::WatchPlay);
    Step();
    // With no winner the rows start at area1, so the two players stand in area1 and area2 and not
    // in area0 and area1.
    EXPECT_FALSE(FieldOf(*view->Root(), "area0").isVisible());
    EXPECT_EQ(TextOf(FieldOf(*view->Root(), "area1"), "resultText"), "Draw");
    EXPECT_TRUE(FieldOf(*view->Root(), "area2").isVisible());
    Save("end-game-popup-draw-en");

    QQuickItem& browse = FieldOf(*view->Root(), "browseTableButton");
    // Works out the button's centre anew on each call, because the button moves when browsing
    // starts. A stored point would make the second click miss it.
    const auto centre = [&browse] { return browse.mapToScene(QPointF(browse.width() / 2, browse.height() / 2)); };
    const QPointF withTheResult = centre();
    Click(centre().toPoint());
    EXPECT_TRUE(view->IsBrowsingTable());
    // Opacity alone does not hide an item from Qt, which still counts it as visible and lets it
    // take clicks. That is why the leave button's visibility is checked separately.
    EXPECT_EQ(FieldOf(*view->Root(), "fadeGroup").opacity(), 0);
    EXPECT_FALSE(FieldOf(*view->Root(), "leaveButton").isVisible());
    // The toggle leaves the rack, over whose top row it stood with the result, for the space under the top seat.
    Step();
    // Scene y grows downwards, so this asks for the button's lower edge to lie above 250.
    EXPECT_LT(browse.mapToScene(QPointF(0, browse.height())).y(), 250);
    Click(centre().toPoint());
    EXPECT_FALSE(view->IsBrowsingTable());
    Step();
    // Going back must restore the very same place, so that toggling does not shift the button a
    // little each time.
    EXPECT_EQ(centre(), withTheResult);
    view->Dispose();
    Step();
}

TEST_F(TablePopupViewsTest, ThePreGameCountdownHidesLeaveAtTheLastSecondAndReportsItsEnd)
{
    for (const char* language : {"tr", "en"}) {
        _texts->SetCurrentLanguageCode(language);
        const auto view = Load<StartGamePopUpView, IStartGamePopUpView>(ViewName::StartGamePopUp);
        const auto listener = New<StartListener>();
        view->SetListener(listener);
        Await(view->Show());
        view->SetPotInfo(true, 3);
        view->SetText("owner_start_game", 25'000, 1'250'000, 5);
        view->SetLeaveButtonActive(true);
        view->SetStartButtonActive(true);
        Step();
        Save(std::string("start-game-popup-") + language);

        view->Reset();
        view->StartTimer(0);
        // Leave is switched on again after the reset and the start of the timer, so its later
        // disappearance can only come from the countdown.
        view->SetLeaveButtonActive(true);
        Step();
        EXPECT_FALSE(view->InfoText().empty());
        // The checks fall at about 3.5, 4.5 and 5.5 seconds, half a second away from the whole
        // seconds, so a frame more or less does not change the result.
        Advance(TimeSpan::FromSeconds(3.5));
        EXPECT_TRUE(FieldOf(*view->Root(), "leaveButton").isVisible());
        Advance(TimeSpan::FromSeconds(1));
        EXPECT_FALSE(FieldOf(*view->Root(), "leaveButton").isVisible());
        // Hiding the leave button and reporting the end are separate moments: at 4.5 seconds the
        // button is gone, but the listener has heard nothing yet.
        EXPECT_EQ(listener->Finished, 0);
        Advance(TimeSpan::FromSeconds(1));
        EXPECT_EQ(listener->Finished, 1);
        view->Dispose();
        Step();
    }
}

TEST_F(TablePopupViewsTest, TheClosingPreGamePopupKeepsItsStakeAndSafeUntilItHasFaded)
{
    _texts->SetCurrentLanguageCode("en");
    const auto view = Load<StartGamePopUpView, IStartGamePopUpView>(ViewName::StartGamePopUp);
    view->SetListener(New<StartListener>());
    Await(view->Show());
    view->SetPotInfo(true, 3);
    view->SetText("owner_start_game", 25'000, 1'250'000, 5);
    Step();
    // Reads both fields at each call, so the same check serves before, during and after the fade.
    const auto texts = [&] { return TextOf(*view->Root(), "stakeText") + " / " + TextOf(*view->Root(), "potText"); };
    // The smaller amount is written out in full with a separator, while 1,250,000 is shortened to
    // 1.25 M. The test stops here on a mismatch, since the later comparisons would then mean
    // nothing.
    ASSERT_EQ(texts(), "25,000 / 1.25 M");
    // The task is kept and not awaited, because awaiting it would run the fade to its end and
    // leave no chance to look at the popup halfway.
    const Task<> hidden = view->Hide();
    Advance(MonoView::FadeDuration / 2);
    ASSERT_FALSE(hidden.IsCompleted());
    EXPECT_EQ(texts(), "25,000 / 1.25 M") << "the fading popup shows a wrong stake";
    // Together with the half before, this makes one and a half fade times, well past the end of
    // the fade.
    Advance(MonoView::FadeDuration);
    ASSERT_TRUE(hidden.IsCompleted());
    EXPECT_EQ(texts(), "0 / 0") << "a popup opened again starts empty";
    view->Dispose();
    Step();
}

TEST_F(TablePopupViewsTest, TheLevelUpPrizeCanBeCollectedOnlyAfterTheGain)
{
    for (const char* language : {"tr", "en"}) {
        _texts->SetCurrentLanguageCode(language);
        const auto view = Load<LevelUpView, ILevelUpView>(ViewName::LevelUp);
        Await(view->Show());
        view->ShowLevelUp("Deniz", 9, 10, 5'000);
        view->SetVip(VipGradeType::Bronze, VipLevel{.LevelBonusGiftPercentage = 10});
        // Checked before any time passes, so a prize that can be taken at once fails here.
        EXPECT_FALSE(view->CanCollect());
        // Looks only for the digit 1 of the 10 percent bonus, so the check does not depend on how
        // either language words the line.
        EXPECT_EQ(FieldOf(*view->Root(), "gradeText").property("text").toString().toStdString().find('1') !=
                      std::string::npos,
                  true);
        Advance(TimeSpan::FromSeconds(1.5));
        EXPECT_TRUE(view->CanCollect());
        Save(std::string("level-up-popup-") + language);
        view->Dispose();
        Step();
    }
}

TEST_F(TablePopupViewsTest, TheInfoBarSlidesATextInAndOutAndSaysWhenItIsFree)
{
    _texts->SetCurrentLanguageCode("en");
    const auto view = Load<InfoBarView, IInfoBarView>(ViewName::InfoBar);
    const auto listener = New<BarListener>();
    view->SetListener(listener);
    Await(view->Show());
    view->Initialize();
    // The tags must reach the screen as typed, which the plain text format checked below ensures.
    view->ShowMessage("<b>Ayşe</b> joined the table");
    QQuickItem& bar = FieldOf(*view->Root(), "bar");
    // It comes out of the felt faintly, with nothing that cuts it at an edge, and is drawn whole at rest.
    Advance(TimeSpan::FromSeconds(0.05));
    EXPECT_LT(bar.opacity(), 0.5);
    // Climbs from the strip through its parents and stops before the root, because clipping on any
    // item in between would cut the strip as it slides. The null check ends the walk if the root
    // is never met.
    for (const QQuickItem* item = &bar; item && item != view->Root(); item = item->parentItem())
        EXPECT_FALSE(item->clip()) << item->objectName().toStdString() << " cuts the strip";
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(bar.isVisible());
    EXPECT_DOUBLE_EQ(bar.opacity(), 1.0);
    EXPECT_EQ(FieldOf(*view->Root(), "messageText").property("textFormat").toInt(), Qt::PlainText);
    Save("info-bar-en");
    // About a second in, the text is at rest and the bar is still busy. The listener hears of it
    // only once the strip has gone, which has happened by about three seconds.
    EXPECT_EQ(listener->Showed, 0);
    Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(listener->Showed, 1);
    EXPECT_FALSE(bar.isVisible());
    view->Dispose();
    Step();
}

TEST_F(TablePopupViewsTest, TheInfoBarKeepsClearOfTheTopStackAndTheSafeAndWrapsALongTextWhole)
{
    const auto view = Load<InfoBarView, IInfoBarView>(ViewName::InfoBar);
    view->SetListener(New<BarListener>());
    Await(view->Show());
    view->Initialize();
    view->ShowMessage("Çifte gittiğinde yalnızca çiftlerle bitirebilirsin.");
    Advance(TimeSpan::FromSeconds(1));
    const QQuickItem& bar = FieldOf(*view->Root(), "bar");
    const QQuickItem& text = FieldOf(*view->Root(), "messageText");
    Save("info-bar-long-tr");
    EXPECT_FALSE(text.property("truncated").toBool()) << "the text is cut";
    // Two lines or more show that the text was wrapped; together with the check above, no part of
    // it was dropped to make it fit.
    EXPECT_GE(text.property("lineCount").toInt(), 2);
    // The two top stacks' inner edges lie left of 300 and right of 1034, and the top seat and the safe's caption
    // end above 110, in canvas units.
    const QRectF rect = bar.mapRectToItem(view->Root(), QRectF(0, 0, bar.width(), bar.height()));
    EXPECT_GE(rect.left(), 300);
    EXPECT_LE(rect.right(), 1034);
    EXPECT_GT(rect.top(), 110);
    view->Dispose();
    Step();
}

} // namespace

namespace {

class RulesListener final : public IHowToPlayListener
{
public:
    void OnBackButtonPressed() override { ++Backs; }
    int Backs = 0;
};

TEST_F(TablePopupViewsTest, TheRulesKeepTheCurrentPageAndItsNeighboursActiveAndMarkThePagesReached)
{
    for (const char* language : {"tr", "en"}) {
        _texts->SetCurrentLanguageCode(language);
        const auto view = Load<HowToPlayView, IHowToPlayView>(ViewName::HowToPlayView);
        const auto listener = New<RulesListener>();
        view->SetListener(listener);
        Await(view->Show());
        Step();
        Save(std::string("how-to-play-") + language);
        // Writes one character for each page, the first page leftmost, so a failure shows the
        // state of all pages at once.
        const auto active = [&] {
            std::string pages;
            for (int i = 0; i < HowToPlayView::PageCount; ++i)
                pages += view->IsPageActive(i) ? '1' : '0';
            return pages;
        };
        const auto marks = [&] {
            std::string shown;
            for (int i = 0; i < HowToPlayView::PageCount; ++i)
                shown += view->IsIndicatorShown(i) ? '1' : '0';
            return shown;
        };
        // The first page has only one neighbour, so just two pages are active at the start.
        EXPECT_EQ(active(), "11000");
        view->OnPageChanged(1);
        view->OnPageChanged(2);
        view->OnPageChanged(1);
        // Page 2 was reached and then left by turning back to page 1, so its mark is out again
        // while the first two stay lit.
        EXPECT_EQ(marks(), "11000");
        EXPECT_EQ(active(), "11100");
        // A jump past a page lights the page reached, not the one passed over.
        view->OnPageChanged(3);
        EXPECT_EQ(marks(), "11010");
        // Now on page 3, its neighbours 2 and 4 are active, and page 1, from which the jump came,
        // is still active too. Page 0 has dropped out.
        EXPECT_EQ(active(), "01111");
        view->Dispose();
        Step();
    }
}

TEST_F(TablePopupViewsTest, PressingARulesMarkTurnsToItsPageWhoseExampleAndTextFillIt)
{
    const auto view = Load<HowToPlayView, IHowToPlayView>(ViewName::HowToPlayView);
    view->SetListener(New<RulesListener>());
    Await(view->Show());
    Step();
    // The cast gives null when the property is absent or holds no item, so both results are
    // checked before use.
    QQuickItem* pager = qvariant_cast<QQuickItem*>(view->Root()->property("pager"));
    QQuickItem* marks = qvariant_cast<QQuickItem*>(view->Root()->property("indicators"));
    ASSERT_TRUE(pager && marks);
    std::vector<QQuickItem*> mark;
    // The container may have children that are not marks. An item without a "reached" property
    // returns an invalid value and is left out, so the index in the list equals the page number.
    for (QQuickItem* item : marks->childItems())
        if (item->property("reached").isValid())
            mark.push_back(item);
    ASSERT_EQ(mark.size(), static_cast<std::size_t>(HowToPlayView::PageCount));
    EXPECT_GE(mark[0]->width(), 44) << "a mark is big enough for a finger";

    struct Press
    {
        int Mark;
        const char* Reached;
    };
    // Marks light as pages are reached, as by swipes: turning back unlights the page left.
    for (const Press press : {Press{2, "10100"}, Press{4, "10101"}, Press{1, "10100"}}) {
        QQuickItem* pressed = mark[static_cast<std::size_t>(press.Mark)];
        Click(pressed->mapToScene({pressed->width() / 2, pressed->height() / 2}).toPoint());
        // Gives the turn time to finish before the list's current index is read.
        AdvanceSeconds(1);
        EXPECT_EQ(pager->property("currentIndex").toInt(), press.Mark);
        std::string reached;
        for (int i = 0; i < HowToPlayView::PageCount; ++i)
            reached += view->IsIndicatorShown(i) ? '1' : '0';
        EXPECT_EQ(reached, press.Reached) << "after pressing mark " << press.Mark;
        EXPECT_TRUE(view->IsPageActive(press.Mark));
    }

    // Every page shows an example under its heading, and its text reaches down into the lower half of the frame.
    for (int i = 0; i < HowToPlayView::PageCount; ++i) {
        QQuickItem* page = qvariant_cast<QQuickItem*>(view->Root()->property(("page" + std::to_string(i)).c_str()));
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->property("tiles").toList().isEmpty()) << "page " << i;
        QQuickItem* text = qvariant_cast<QQuickItem*>(page->property("pageText"));
        // Uses the height of the laid-out text, not of its item, since an item can be taller than
        // the words in it.
        const double bottom = text->y() + text->property("contentHeight").toDouble();
        EXPECT_GT(bottom, page->height() * 0.6) << "page " << i << " leaves its lower part empty";
    }
    view->Dispose();
    Step();
}

TEST_F(TablePopupViewsTest, APressOnTheRulesPagesGoesToTheirListSoThatADragTurnsThePage)
{
    const auto view = Load<HowToPlayView, IHowToPlayView>(ViewName::HowToPlayView);
    view->SetListener(New<RulesListener>());
    Await(view->Show());
    Step();
    QQuickItem* pager = qvariant_cast<QQuickItem*>(view->Root()->property("pager"));
    ASSERT_TRUE(pager);
    // The window's input sends a press to Qt only where the scene's front-most target says so.
    Scene& scene = Scene::Current();
    // Tries points near both edges as well as the middle, so an area that covers only part of the
    // page is found.
    for (const double across : {0.1, 0.5, 0.9}) {
        const QPointF at = pager->mapToScene({pager->width() * across, pager->height() / 2});
        // Qt counts y from the top and the hit test from the bottom, so y is flipped: on a screen
        // 700 high, Qt's 200 becomes 500.
        Node* hit =
            scene.HitTest({static_cast<float>(at.x()), scene.MainCamera().ScreenSize().Y - static_cast<float>(at.y())});
        // Hitting nothing, or a node without a touch area, leaves this null and fails the check
        // below without a crash.
        const ItemTouchArea* area = hit ? hit->Get<ItemTouchArea>() : nullptr;
        EXPECT_TRUE(area && area->PassPointerToQt) << "at " << across << " of the page's width";
    }
    view->Dispose();
    Step();
}

} // namespace
