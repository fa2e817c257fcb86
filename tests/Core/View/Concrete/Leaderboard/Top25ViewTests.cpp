/*
 * Drives the weekly top 25 view and last week's winners popup through the real view generator on
 * an offscreen window, then checks what the rows, pinned rows, countdown and pictures show. The
 * fixture builds the scene, the generator and a shown current view before a test body runs; the
 * winners popup is opened by the tests that need it. Tests feed lists in, call Step so that a
 * frame passes, and read results back through the panels or through properties of the root item.
 * Lists go in by panel position: tournament first, safes second, chips third.
 */
#include "Core/Remote/Game/Response/LeaderboardResponses.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/Leaderboard/Top25LastWinnersView.h"
#include "Core/View/Concrete/Leaderboard/Top25View.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Engine/Images/ImageCacheLoader.h"
#include "Platform/Host/Services.h"
#include "Platform/Json/Json.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Files.h"

#include "Support/FakeHttpClient.h"

#include <QAbstractItemModel>

#include <filesystem>
#include <functional>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// The weekly top lists with their packaged looks and texts, on the offscreen window.
class Top25ViewTest : public PackagedViewTest
{
protected:
    Top25ViewTest()
    {
        // The language is fixed before any view is generated, because tests compare literal
        // English texts such as "Time left: 1 d" and "1,500".
        Find<Localization>()->SetCurrentLanguageCode("en");
        _top->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_top);
        _generator = New<ViewGenerator>(*_factory, SocialViews(), std::vector<ThemeViewRefPair>{}, *_layout);
        const ViewData data =
            Await(_generator->GetView(ViewName::Top25View, LayerName::TopUI, 0, ViewType::Of<ITop25View>()));
        // The generator's result is locked and kept in _view, so the fixture holds a strong
        // reference for as long as the test runs.
        _view = As<Top25View>(data.View.Lock());
        Await(_view->Show());
        Step();
    }

    // Reads one cell by the names the scene uses: `list` is a property of the root such as
    // "current0" or "previous2", and `key` is a role of the panel's row model. roleNames() maps
    // numbers to names, so key() searches it backwards. A name the model lacks yields 0, which is
    // Qt's display role, so a misspelt key reads the wrong data instead of failing loudly.
    QVariant Row(const char* list, int row, const char* key) const
    {
        auto* panel = _view->Root()->property(list).value<QQuickItem*>();
        auto* model = qvariant_cast<QAbstractItemModel*>(panel->property("rows"));
        return model->data(model->index(row, 0), model->roleNames().key(key));
    }

    // The height from one row to the next, taken from the item two levels above the list. This
    // ties the helper to the nesting of the panel: another item put between them would make the
    // property read as 0, and RowsInSight would then divide by it.
    static double Pitch(Top25Panel& panel)
    {
        return panel.List()->parentItem()->parentItem()->property("rowPitch").toDouble();
    }
    /// How many rows the list's window holds.
    static double RowsInSight(Top25Panel& panel) { return panel.List()->height() / Pitch(panel); }

    /// Scrolls the list so that row `row` stands `offset` rows below the list's top.
    void ScrollTo(Top25Panel& panel, double row, double offset = 0)
    {
        QQuickItem* list = panel.List();
        // Measured from originY because a Qt list view's content need not start at 0. For row 20
        // with offset 1 the view moves 19 pitches past the origin, so row 20 is the second one in
        // sight. A negative offset cuts the row: -0.5 moves 20.5 pitches and hides its upper half.
        list->setProperty("contentY", list->property("originY").toDouble() + (row - offset) * Pitch(panel));
        Step();
    }

    /// A week's list of `count` players ranked 1 to `count`, the user (id 42) at position `own` unless it is -1.
    static Top25List Ranked(int count, int own)
    {
        auto list = std::make_shared<std::vector<Top25ItemModel>>();
        // Positions count from 0 and ranks from 1, so own = 20 gives rank 21. The other ids start
        // at 100 and cannot collide with 42, which leaves exactly one own row, or none for -1. A
        // count of 0 gives an empty list, not a null one.
        for (int i = 0; i < count; ++i)
            list->push_back(
                {.UserId = i == own ? 42 : 100 + i, .Name = "P" + std::to_string(i), .Score = 10, .Rank = i + 1});
        return list;
    }

    /// Last week's winners, opened as their popup opens them.
    std::shared_ptr<Top25LastWinnersView> OpenWinners()
    {
        const ViewData data = Await(_generator->GetView(ViewName::Top25WinnersView, LayerName::TopUI, 1,
                                                        ViewType::Of<ITop25LastWinnersView>()));
        // The result may be null, so callers assert it before they use it. One frame has already
        // passed on return, which makes this helper unfit for checks on the state before the first
        // frame.
        const auto winners = As<Top25LastWinnersView>(data.View.Lock());
        if (winners)
            Await(winners->Show());
        Step();
        return winners;
    }

    /// A stored weekly reply of the game server: 25 made-up players in each list, the tournament's first also tenth
    /// in chips and last in safes.
    static WeeklyTop25Response StoredWeeklyReply()
    {
        // The path is built from this source file's name as the compiler was given it, so the JSON
        // must lie in the same directory and still be there when the test runs.
        const auto file = std::filesystem::path(__FILE__).parent_path() / "WeeklyLeaderboard.json";
        return FromJson<WeeklyTop25Response>(ReadFile(file));
    }
    // Copies the list into the shared form the views take. A list absent from the reply becomes an
    // empty one, so the pointer handed on is never null.
    static Top25List Shared(const std::optional<std::vector<Top25ItemModel>>& list)
    {
        return std::make_shared<std::vector<Top25ItemModel>>(list.value_or(std::vector<Top25ItemModel>{}));
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _top = Node::Create("Top");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    // Points at the component added to _scene and does not own it, so it is good only while that
    // node keeps the component.
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<Top25View> _view;
};

TEST_F(Top25ViewTest, TheCountdownShowsDaysAndHoursFromADayOnAndTheClockInTheLastDay)
{
    // Starts as true so that the first check proves the call wrote false and did not merely leave
    // the flag alone.
    bool lastDay = true;
    // 86,400 seconds are exactly one day: the day form already applies, and hours of zero are left
    // out. One second less is 23:59:59 in the clock form. In between, 50 hours split into 2 days
    // and 2 hours.
    EXPECT_EQ(Top25View::CountdownText(TimeSpan::FromSeconds(86'400), lastDay), "Time left: 1 d");
    EXPECT_FALSE(lastDay);
    EXPECT_EQ(Top25View::CountdownText(TimeSpan::FromHours(50), lastDay), "Time left: 2 d 2 h");
    EXPECT_EQ(Top25View::CountdownText(TimeSpan::FromSeconds(86'399), lastDay), "Time left: 23:59:59");
    EXPECT_TRUE(lastDay);
}

TEST_F(Top25ViewTest, TheUsersOwnRowIsMarkedAndNamesStayLiteral)
{
    // The same list goes to all three panels, so a difference in icon or score format can come
    // only from the panel. The name holds markup to show that it is passed on as plain characters,
    // with "<" as its initial.
    const auto list = std::make_shared<std::vector<Top25ItemModel>>(
        std::vector<Top25ItemModel>{{.UserId = 7, .Name = "<b>Ada</b>", .Score = 1'500, .Rank = 1},
                                    {.UserId = 42, .Name = "Me", .Score = 900, .Rank = 1'200}});
    // The view takes the end as Unix milliseconds. Three hours ahead lies within the last day, so
    // the countdown is in clock form with a leading 0 in the hours, which the prefix check at the
    // end of the test relies on.
    const auto end = (DateTime::UtcNow() + TimeSpan::FromHours(3)).ToUnixMilliseconds();
    _view->OpenCurrentWeekTab(list, list, list, end, "42");
    Step();
    EXPECT_EQ(Row("current0", 0, "name").toString(), "<b>Ada</b>");
    EXPECT_EQ(Row("current0", 0, "initial").toString(), "<");
    EXPECT_EQ(Row("current0", 0, "scoreIcon").toInt(), 11) << "a tournament list's score icon";
    EXPECT_EQ(Row("current1", 0, "scoreIcon").toInt(), 6);
    EXPECT_EQ(Row("current2", 0, "scoreIcon").toInt(), 5);
    EXPECT_EQ(Row("current0", 0, "score").toString(), "1,500");
    EXPECT_EQ(Row("current1", 0, "score").toString(), "1500") << "safes in plain digits";
    EXPECT_EQ(Row("current2", 0, "score").toString().toStdString(), Util::ChipFormat(1'500))
        << "chips in the short format";
    EXPECT_FALSE(Row("current0", 0, "own").toBool());
    EXPECT_TRUE(Row("current0", 1, "own").toBool());
    EXPECT_EQ(Row("current0", 1, "tier").toInt(), 3);
    EXPECT_EQ(_view->Countdown().rfind("Time left: 0", 0), 0U) << _view->Countdown();
}

TEST_F(Top25ViewTest, ANameBesideAWideScoreShrinksToFitRatherThanBeingCut)
{
    const auto list = std::make_shared<std::vector<Top25ItemModel>>(
        std::vector<Top25ItemModel>{{.UserId = 7, .Name = "Mehmet Kaya", .Score = 30'000, .Rank = 1},
                                    {.UserId = 8, .Name = "Ayşe Yılmaz", .Score = 2'500'000, .Rank = 2}});
    _view->OpenPrevWeekTab(list, list, list, "42");
    Step();
    // Whether a label is truncated is known only after its text has been laid out, so the layout
    // is forced before the labels are read.
    Platform::LayOutNow(*_view->Root());
    // The name labels of the chip list's rows on screen.
    std::vector<const QQuickItem*> names;
    // A std::function and not a plain lambda, because the body calls itself by name. Hidden labels
    // are not collected, but their children are still searched.
    const std::function<void(const QQuickItem*)> collect = [&](const QQuickItem* item) {
        for (const QQuickItem* child : item->childItems()) {
            const QString text = child->property("text").toString();
            if (child->isVisible() && (text == "Mehmet Kaya" || text == QString::fromUtf8("Ayşe Yılmaz")))
                names.push_back(child);
            collect(child);
        }
    };
    collect(_view->PreviousWeekList(2).List());
    // Without this count the loop below would pass on an empty collection and prove nothing.
    ASSERT_EQ(names.size(), 2u);
    for (const QQuickItem* name : names)
        EXPECT_FALSE(name->property("truncated").toBool()) << name->property("text").toString().toStdString();
}

TEST_F(Top25ViewTest, TheOwnRowIsPinnedAboveOrBelowOnlyWhileItIsOutOfSightOrCutAtAnEdge)
{
    const auto end = (DateTime::UtcNow() + TimeSpan::FromHours(3)).ToUnixMilliseconds();
    // Three cases at once: the own row far down at index 20, the own row first at index 0, and a
    // list without the user.
    _view->OpenCurrentWeekTab(Ranked(25, 20), Ranked(25, 0), Ranked(25, -1), end, "42");
    Step();
    Top25Panel& below = _view->CurrentWeekList(0);
    EXPECT_EQ(below.OwnIndex(), 20);
    EXPECT_EQ(below.OwnRank(), 21);
    EXPECT_FALSE(below.IsHeaderShown());
    EXPECT_TRUE(below.IsFooterShown()) << "rank 21 lies below the first rows";

    ScrollTo(below, 20, 1);
    EXPECT_FALSE(below.IsHeaderShown());
    EXPECT_FALSE(below.IsFooterShown()) << "the own row is in sight";
    // Places the top of row 20 half a row above the bottom edge, so half of it is visible. A row
    // cut like this counts as out of sight, and the pinned copy must appear.
    ScrollTo(below, 20, RowsInSight(below) - 0.5);
    EXPECT_TRUE(below.IsFooterShown()) << "the own row is cut at the bottom edge";
    ScrollTo(below, 20, -0.5);
    EXPECT_TRUE(below.IsHeaderShown()) << "the own row is cut at the top edge";
    EXPECT_FALSE(below.IsFooterShown());
    // Row 24 is the last of the 25, so the own row now lies four rows above the top edge.
    ScrollTo(below, 24);
    EXPECT_TRUE(below.IsHeaderShown()) << "scrolled past the own row";

    Top25Panel& first = _view->CurrentWeekList(1);
    EXPECT_FALSE(first.IsHeaderShown() || first.IsFooterShown()) << "the own row is the first one, in sight";
    Top25Panel& outside = _view->CurrentWeekList(2);
    EXPECT_EQ(outside.OwnIndex(), -1);
    EXPECT_EQ(outside.OwnRank(), -1);
    ScrollTo(outside, 10);
    EXPECT_FALSE(outside.IsHeaderShown() || outside.IsFooterShown()) << "no own row, no pinned rows";

    _view->OpenPrevWeekTab(Ranked(0, -1), Ranked(0, -1), Ranked(0, -1), "42");
    Step();
    EXPECT_FALSE(_view->PreviousWeekList(0).IsFooterShown());
    const QQuickItem* empty =
        _view->Root()->property("previous0").value<QQuickItem*>()->property("empty").value<QQuickItem*>();
    EXPECT_TRUE(empty->isVisible()) << "an empty list says so";
    EXPECT_EQ(empty->property("text").toString().toStdString(), Util::Localized("top100_empty_list"));
}

TEST_F(Top25ViewTest, RowsShowTheirPlayersPicturesFromTheWebAndTheInitialOtherwise)
{
    const auto http = New<FakeHttpClient>();
    http->On("/7.png", SamplePng());
    // The fake client is registered before the cache loader is added and before a list asks for
    // pictures, so requests meet the prepared reply for /7.png and not a real network.
    Provide<IHttpClient>(http);
    auto& cache = _scene->Add<Quadrel::Engine::ImageCacheLoader>();

    // The first and third rows share one address to test the sharing of a picture; the second has
    // a file address, for which no picture may appear.
    const auto list = std::make_shared<std::vector<Top25ItemModel>>(std::vector<Top25ItemModel>{
        {.UserId = 7, .Name = "Ada", .Rank = 1, .ProfileUrl = "https://pictures.example/7.png"},
        {.UserId = 8, .Name = "bora", .Rank = 2, .ProfileUrl = "file:///etc/passwd"},
        {.UserId = 42, .Name = "Me", .Rank = 30, .ProfileUrl = "https://pictures.example/7.png"}});
    const auto empty = std::make_shared<std::vector<Top25ItemModel>>();
    _view->OpenPrevWeekTab(list, empty, empty, "42");
    Step(3);
    EXPECT_TRUE(Row("previous0", 0, "picture").toString().startsWith("image://remote/"));
    EXPECT_EQ(Row("previous0", 1, "picture").toString(), "") << "only web addresses are fetched";
    EXPECT_EQ(Row("previous0", 1, "initial").toString(), "B");
    EXPECT_EQ(Row("previous0", 2, "picture"), Row("previous0", 0, "picture")) << "one picture for one address";
    // The expected count is one higher than the two rows that carry the address, so it counts uses
    // of the picture and not rows of the list.
    EXPECT_EQ(cache.UsersOf("https://pictures.example/7.png"), 3);

    _view->OpenPrevWeekTab(empty, empty, empty, "42");
    // Checked without a Step in between: the old pictures must be given back during the call that
    // replaces the list.
    EXPECT_EQ(cache.UsersOf("https://pictures.example/7.png"), 0) << "a new list gives the pictures back";
}

TEST_F(Top25ViewTest, LastWeeksWinnersBendTheirTitleAFrameAfterWakingAndPinTheOwnRowToo)
{
    // Opened by hand and not through OpenWinners, which steps a frame before it returns. The curve
    // of 0 can be seen only before that first frame.
    const ViewData data = Await(
        _generator->GetView(ViewName::Top25WinnersView, LayerName::TopUI, 1, ViewType::Of<ITop25LastWinnersView>()));
    const auto winners = As<Top25LastWinnersView>(data.View.Lock());
    ASSERT_NE(winners, nullptr);
    EXPECT_EQ(winners->TitleCurve(), 0) << "straight until the title is laid out";
    Step();
    EXPECT_EQ(winners->TitleCurve(), Top25LastWinnersView::TitleCurveScale);

    Await(winners->Show());
    // The own rows are the third, which is in sight, and the last, which needs the pinned footer;
    // the third panel has no own row.
    winners->Fill(Ranked(25, 2), Ranked(25, 24), Ranked(3, -1), "42");
    Step();
    EXPECT_FALSE(winners->List(0).IsFooterShown());
    EXPECT_TRUE(winners->List(1).IsFooterShown());
    EXPECT_EQ(winners->List(1).OwnRank(), 25);
    EXPECT_EQ(winners->List(2).OwnIndex(), -1);
}

TEST_F(Top25ViewTest, LastWeeksWinnersShowAStoredReplyAndTheOwnEntryInEveryPanel)
{
    const auto winners = OpenWinners();
    ASSERT_NE(winners, nullptr);
    const WeeklyTop25Response reply = StoredWeeklyReply();
    ASSERT_TRUE(reply.Leaderboards);
    const auto& lists = *reply.Leaderboards;
    // The rank checks below rest on full lists of 25. An absent list counts as size 0 here and
    // fails clearly, before front() is called on it.
    for (const auto* list : {&lists.Tournament, &lists.Chip, &lists.Safe})
        ASSERT_EQ(list->value_or(std::vector<Top25ItemModel>{}).size(), 25u);

    // A user in none of the lists.
    winners->Fill(Shared(lists.Tournament), Shared(lists.Safe), Shared(lists.Chip), "1");
    Step();
    for (int panel = 0; panel < 3; ++panel)
        EXPECT_EQ(winners->List(panel).OwnIndex(), -1) << panel;

    // The tournament's first, who is also tenth in chips and last in safes.
    const std::string first = std::to_string(lists.Tournament->front().UserId);
    winners->Fill(Shared(lists.Tournament), Shared(lists.Safe), Shared(lists.Chip), first);
    Step();
    EXPECT_EQ(winners->List(0).OwnRank(), 1);
    EXPECT_EQ(winners->List(1).OwnRank(), 25);
    EXPECT_TRUE(winners->List(1).IsFooterShown()) << "the last safe stands below the rows in sight";
    EXPECT_EQ(winners->List(2).OwnRank(), 10);
    Save("top25-winners-stored-reply");
}

} // namespace
