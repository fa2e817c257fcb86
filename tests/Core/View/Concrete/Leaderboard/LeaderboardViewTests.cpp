/*
 * Drives the leaderboard popup on an offscreen window. Rows go in through FillView, and the
 * results are read back from the QML cell model, from a grabbed image or from what the listener
 * heard. One fixture shows the popup alone, while a second shows it over the table list to compare
 * positions on the screen. Pictures come from a fake HTTP client through the image cache, so
 * frames have to pass before they can be checked.
 */
#include "Core/View/Concrete/Leaderboard/LeaderboardView.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/Lobby/LobbyView.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Engine/Images/ImageCacheLoader.h"
#include "Platform/Host/Services.h"
#include "Platform/Net/IHttpClient.h"
#include "Support/FakeHttpClient.h"

#include <QAbstractItemModel>
#include <QTest>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Writes every callback into one list, so a test can check the order and number of events across
// all kinds with a single comparison.
class Listener final : public ILeaderboardListener
{
public:
    void OnLeaderBoardSectionPressed(LeaderboardType type) override { Heard.push_back(std::string(EnumName(type))); }
    void OnPlayerDetailButtonPressed(std::int64_t userId) override { Heard.push_back(std::to_string(userId)); }
    void OnCloseButtonPressed() override { Heard.push_back("close"); }
    std::vector<std::string> Heard;
};

// Ends in the path that the fake client answers, so rows with this picture share one download.
std::string Picture()
{
    return "https://pictures.example/11.png";
}

/// The leaderboard popup with its packaged looks and texts, on the offscreen window.
class LeaderboardViewTest : public GeneratedViewTest
{
protected:
    LeaderboardViewTest() : GeneratedViewTest(SocialViews(), SortingLayer::UI)
    {
        _view = LoadView<LeaderboardView, ILeaderboardView>(ViewName::Leaderboard, LayerName::MiddleUI);
        // Set before the popup is shown, so that nothing it reports while opening is missed. The
        // expected lists therefore begin with Top25.
        _view->SetListener(_listener);
        Await(_view->Show());
        Step();
    }

    QString Cell(int row, const char* key) const
    {
        auto* model = qvariant_cast<QAbstractItemModel*>(_view->Root()->property("cellModel"));
        // Looks the role's number up by its QML name. A name the model lacks gives 0, which is
        // Qt's display role, so a misspelt key does not fail here. Values come back as text, so a
        // boolean reads "true" or "false".
        const int role = model->roleNames().key(key);
        return model->data(model->index(row, 0), role).toString();
    }

    QQuickItem* CellItem(int row) const
    {
        auto* list = qvariant_cast<QQuickItem*>(_view->Root()->property("cells"));
        // A list view creates its items lazily after a model change. Without the forced layout,
        // itemAtIndex could still return null for a row that was just filled.
        QMetaObject::invokeMethod(list, "forceLayout");
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        return item;
    }

    void ClickCell(int row)
    {
        QQuickItem* item = CellItem(row);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(item, nullptr);
        // The click is sent to the window, so the row's centre has to be turned from its own
        // coordinates into those of the scene.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, centre.toPoint());
        Step();
    }

    std::shared_ptr<LeaderboardView> _view;
    std::shared_ptr<Listener> _listener = New<Listener>();
};

TEST_F(LeaderboardViewTest, RowsAreNumberedByRankOrPositionDrawnLiterallyAndReportTheirPlayer)
{
    const auto http = New<FakeHttpClient>();
    http->On("/11.png", SamplePng());
    Provide<IHttpClient>(http);
    _scene->Add<Quadrel::Engine::ImageCacheLoader>();
    _view->SetContext(false);
    // Rank 0 means the row is numbered by its position, so the first two show "1." and "2.". The
    // third brings its own rank and shows "7." although it stands third. The second row has a
    // picture address but id 0, the third an id but no address; neither gets a picture.
    _view->FillView({{.Uid = 11, .Name = "<b>Ada</b>", .Chips = 1'500'000, .Level = 12, .Image = Picture(), .Rank = 0},
                     {.Uid = 0, .Name = "Can", .Chips = 900, .Level = 3, .Image = Picture(), .Rank = 0},
                     {.Uid = 13, .Name = "Ece", .Chips = 10, .Level = 1, .Image = "", .Rank = 7}});
    Step(3);
    Save("leaderboard-menu");

    EXPECT_FALSE(_view->IsRoomSectionOffered());
    EXPECT_EQ(_view->ArrowOffset(), LeaderboardView::BottomArrowMenu);
    EXPECT_EQ(Cell(0, "rank"), "1.");
    EXPECT_EQ(Cell(1, "rank"), "2.");
    EXPECT_EQ(Cell(2, "rank"), "7.");
    EXPECT_EQ(Cell(0, "name"), "<b>Ada</b>");
    EXPECT_TRUE(Cell(0, "picture").startsWith("image://remote/")) << "the picture came through the cache";
    EXPECT_EQ(Cell(1, "picture"), "") << "no id: the placeholder";
    EXPECT_EQ(Cell(2, "picture"), "") << "no picture: the placeholder";

    // Only the chips differ. No frame passes before the check, so the picture must be there at
    // once, and the count of 1 shows that it was not fetched again.
    _view->FillView(
        {{.Uid = 11, .Name = "<b>Ada</b>", .Chips = 1'600'000, .Level = 12, .Image = Picture(), .Rank = 0}});
    EXPECT_TRUE(Cell(0, "picture").startsWith("image://remote/")) << "a refreshed list keeps the picture";
    EXPECT_EQ(http->Count(), 1);
    // Brings back the third row, which the shorter list took away, so that it can be clicked.
    _view->FillView({{.Uid = 11, .Name = "<b>Ada</b>", .Chips = 1'500'000, .Level = 12, .Image = Picture(), .Rank = 0},
                     {.Uid = 0, .Name = "Can", .Chips = 900, .Level = 3, .Image = Picture(), .Rank = 0},
                     {.Uid = 13, .Name = "Ece", .Chips = 10, .Level = 1, .Image = "", .Rank = 7}});
    ClickCell(2);
    ClickCell(0);
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"Top25", "13", "11"}));
}

TEST_F(LeaderboardViewTest, ARowsPictureIsCutToTheCornersOfItsRim)
{
    const auto http = New<FakeHttpClient>();
    http->On("/11.png", SamplePng());
    Provide<IHttpClient>(http);
    _scene->Add<Quadrel::Engine::ImageCacheLoader>();
    _view->FillView({{.Uid = 11, .Name = "Ada", .Chips = 1'500'000, .Level = 12, .Image = Picture(), .Rank = 0}});
    Step(4);
    QQuickItem* row = CellItem(0);
    ASSERT_NE(row, nullptr);
    QQuickItem* picture = nullptr;
    // QML appends a generated suffix to the class names of its types, so only the start of the
    // name can be compared.
    for (QQuickItem* item : row->findChildren<QQuickItem*>())
        if (QString(item->metaObject()->className()).startsWith("RoundPicture"))
            picture = item;
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->property("ready").toBool());
    Step(2); // the canvas draws at the next frames
    const QImage shot = _window->Grab();
    const double scale = shot.width() / _window->Window().width();
    // Whether the picture (dark green) is drawn at a point of the picture's own square.
    const auto pictureAt = [&](QPointF point) {
        // Adds up the distance from (0, 128, 0) over the three channels. For example, (10, 140, 5)
        // gives 10 + 12 + 5 = 27 and counts as the picture, while white gives 637 and does not.
        const QColor colour = shot.pixelColor((picture->mapToScene(point) * scale).toPoint());
        return std::abs(colour.red()) + std::abs(colour.green() - 128) + std::abs(colour.blue()) < 40;
    };
    const double side = picture->width();
    EXPECT_TRUE(pictureAt({side / 2, side / 2}));
    // This point tells a rounded square from a circle. It lies 0.39 of the side from the centre on
    // both axes, about 0.55 along the diagonal, so a circle of radius 0.5 would leave it out.
    EXPECT_TRUE(pictureAt({0.11 * side, 0.11 * side})) << "a rounded rim is followed, not cut to a circle";
    EXPECT_FALSE(pictureAt({1, 1})) << "the picture's square corner stays within the rim";
    EXPECT_FALSE(pictureAt({side - 1, side - 1}));
}

TEST_F(LeaderboardViewTest, AShorterListHidesTheCellsBeyondItAndTheSelectedSectionAsksOnce)
{
    _view->SetContext(true);
    EXPECT_TRUE(_view->IsRoomSectionOffered());
    EXPECT_EQ(_view->ArrowOffset(), LeaderboardView::BottomArrowLobby);
    _view->FillView({{.Uid = 1, .Name = "A"}, {.Uid = 2, .Name = "B"}, {.Uid = 3, .Name = "C"}});
    // The model keeps its three rows when the list shrinks to one. The two left over are marked as
    // not shown, which is why they can still be read below.
    _view->FillView({{.Uid = 4, .Name = "D"}});
    Step();
    EXPECT_EQ(_view->ShownCellCount(), 1);
    EXPECT_EQ(Cell(0, "name"), "D");
    EXPECT_EQ(Cell(1, "shown"), "false");
    EXPECT_EQ(Cell(2, "shown"), "false");

    // Selecting a section must both change the selection and report it, exactly once.
    _view->SelectSection(LeaderboardType::Room);
    EXPECT_EQ(_view->Selected(), LeaderboardType::Room);
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"Top25", "Room"}));
}

// The fixture's base takes a single list of views, so the popup's and the room's are joined into
// one.
std::vector<ViewRefPair> SocialAndLobbyViews()
{
    std::vector<ViewRefPair> views = SocialViews();
    for (ViewRefPair& view : LobbyViews())
        views.push_back(std::move(view));
    return views;
}

/// The popup over the room's table list, whose leaderboard button opened it.
class LeaderboardOverTheRoomTest : public GeneratedViewTest
{
protected:
    LeaderboardOverTheRoomTest() : GeneratedViewTest(SocialAndLobbyViews(), SortingLayer::UI)
    {
        _room = LoadView<LobbyView, ILobbyView>(ViewName::LobbyView, LayerName::BottomUI);
        _view = LoadView<LeaderboardView, ILeaderboardView>(ViewName::Leaderboard, LayerName::MiddleUI);
        Await(_room->Show());
        Await(_view->Show());
        Step();
    }

    // The button and the pointer belong to different views. Mapping both to the scene gives
    // rectangles that can be compared directly.
    static QRectF SceneRect(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    std::shared_ptr<LobbyView> _room;
    std::shared_ptr<LeaderboardView> _view;
};

TEST_F(LeaderboardOverTheRoomTest, ThePointerStandsOnTheButtonThatOpenedThePopup)
{
    const QRectF button = SceneRect(_room->Root()->property("leaderboardButton").value<QQuickItem*>());
    // The same button is the target in both contexts, so its rectangle is read once, while the
    // popup's parts are measured again after each change.
    for (const bool inRoom : {true, false}) {
        SCOPED_TRACE(inRoom);
        _view->SetContext(inRoom);
        Step();
        Save(inRoom ? "leaderboard-over-room" : "leaderboard-over-lobby");
        const QRectF pointer = SceneRect(_view->Root()->property("bottomArrow").value<QQuickItem*>());
        const QRectF panel = SceneRect(_view->Root()->property("contentParent").value<QQuickItem*>());
        // The pointer's centre may be off by a quarter of the button's width: 20 for a button 80
        // wide.
        EXPECT_NEAR(pointer.center().x(), button.center().x(), button.width() / 4);
        // y grows downwards, so the tip may reach at most 4 units into the button, and the panel
        // below may not overlap it at all.
        EXPECT_LE(pointer.bottom(), button.top() + 4) << "the tip stops at the button, which stays to be pressed";
        EXPECT_LE(panel.bottom(), button.top());
        const QRectF close = SceneRect(_view->Root()->property("closeButton").value<QQuickItem*>());
        EXPECT_TRUE(QRectF(0, 0, _view->Root()->width(), _view->Root()->height()).contains(close))
            << "the close button is whole on the screen";
    }
}

} // namespace
