/*
 * Opens the table filter popup on an offscreen window and checks what it tells its listener and
 * which table size it holds pending. The fixture loads the view, attaches a recording listener and
 * sets three stake ranges; a test then sets the room content and opens the popup where it needs a
 * click. A chosen range is reported as a change of its own, while the table size is sent when the
 * confirm button is pressed, ahead of the confirmation.
 */
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/Lobby/TableFilterView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/DropDown.h"
#include "Engine/UI/TwoButtonField.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"

#include <QTest>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Keeps the callbacks in the order in which they arrive, because the order of the seats and the
// confirmation is part of what is tested.
class Listener final : public ITableFilterListener
{
public:
    void OnFilterSelected() override { Heard.push_back("confirm"); }
    void OnCloseRequested() override { Heard.push_back("close"); }
    void OnBetOptionChanged(int index) override { Heard.push_back("range " + std::to_string(index)); }
    void OnPlayerCountChanged(TablePlayerCountFilter filter) override
    {
        // The filter is written as its number: TablePlayerCountFilter::All, set by the fixture,
        // reads as "seats 0".
        Heard.push_back("seats " + std::to_string(static_cast<int>(filter)));
    }
    std::vector<std::string> Heard;
};

/// The table filter popup with its packaged looks and texts, on the offscreen window.
class TableFilterViewTest : public QuickTest
{
protected:
    TableFilterViewTest()
    {
        QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
        Provide<Localization>(std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts"));
        _top->Add<Canvas>(Sorting{SortingLayer::TopUI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_top);
        _generator = New<ViewGenerator>(*_factory, LobbyViews(), std::vector<ThemeViewRefPair>{}, *_layout);
        const ViewData data = Await(
            _generator->GetView(ViewName::TableFilterView, LayerName::TopUI, 0, ViewType::Of<ITableFilterView>()));
        _view = As<TableFilterView>(data.View.Lock());
        _view->SetListener(_listener);
        // Starts on index 1, so that picking row 2 later is a real change of range.
        _view->SetBetParameters(1, {"Tümü", "100 - 900", "1.000 - 10.000"}, TablePlayerCountFilter::All);
    }

    /// Shows the popup as the controller does, to the end of its opening.
    void Open()
    {
        const Task<> shown = _view->Show();
        AdvanceSeconds(1);
        EXPECT_TRUE(shown.IsSucceeded());
        Step();
    }

    // Clicks the middle of the item through the window, so the popup has to be open and laid out
    // before the call.
    void Click(QQuickItem& item)
    {
        const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
        QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, centre.toPoint());
        Step();
    }
    // Does nothing unless the environment variable QUADREL_SHOTS names a folder for the pictures.
    void Save(const char* name)
    {
        if (const char* folder = std::getenv("QUADREL_SHOTS"))
            _window->Grab().save(QString(folder) + "/" + name + ".png");
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _top = Node::Create("Top");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    // Not owned here: it points to the component added to _scene.
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<TableFilterView> _view;
    std::shared_ptr<Listener> _listener = New<Listener>();
};

TEST_F(TableFilterViewTest, ARangeTappedInTheListIsReportedAndConfirmReportsTheSeatsFirst)
{
    _view->SetRoomContent({.Header = "Klasik Salonlar",
                           .RoomName = "Amatör",
                           .PlayerCount = "12500 oyuncu",
                           .MinStake = "En düşük bahis: 100"});
    Open();
    Save("table-filter");
    Quadrel::Engine::DropDown& ranges = *_view->Ranges();
    // The list is opened through the button's handler, which leaves the confirm button as the only
    // mouse click of this test.
    ranges.OnButtonClicked();
    Step();
    ASSERT_TRUE(ranges.IsOpen());
    Save("table-filter-open");
    // Picked without a click: two clicks in a row on the offscreen window would be read as a double click.
    ranges.Row(2)->OnButtonPressed();
    // Picking a row closes the list by itself, so it no longer lies over the popup when the
    // confirm button is clicked.
    EXPECT_FALSE(ranges.IsOpen());
    Step();
    Click(*_view->ConfirmButton()->Item());
    // The seats are reported although the test never touched them: confirming sends the pending
    // table size whether or not it was changed.
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"range 2", "seats 0", "confirm"}));
}

TEST_F(TableFilterViewTest, ThePlusRoomTakesTheTableSizeFromTheSelector)
{
    _view->SetRoomContent({.RoomType = RoomModel::SpecialRoomType::Plus, .RoomName = "Plus Salon"});
    // The fixture passed All, but in a Plus room the pending size comes from the selector, which
    // stands at Two first. One press of its right button moves it to Three.
    EXPECT_EQ(_view->PendingPlayerCount(), TablePlayerCountFilter::Two);
    // The handler is called directly, so the popup need not be opened for this test.
    _view->Seats()->OnRightButtonClicked();
    EXPECT_EQ(_view->PendingPlayerCount(), TablePlayerCountFilter::Three);
    Step();
    Save("table-filter-plus");
}

} // namespace
