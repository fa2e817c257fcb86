/*
 * Checks the table filter popup: its list of bet ranges, its seat selector and what it reports on
 * confirming. The fixture loads the popup, attaches a recording listener and sets three ranges, so
 * a test starts from a valid choice. The tests then pick a row, look at the open list or turn the
 * selector, and compare the recorded calls, the rows' looks or the pending table size.
 */
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/Lobby/TableFilterView.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/DropDown.h"
#include "Engine/UI/TwoButtonField.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

class Listener final : public ITableFilterListener
{
public:
    void OnFilterSelected() override { Heard.push_back("confirm"); }
    void OnCloseRequested() override { Heard.push_back("close"); }
    void OnBetOptionChanged(int index) override { Heard.push_back("range " + std::to_string(index)); }
    void OnPlayerCountChanged(TablePlayerCountFilter filter) override
    {
        // Recorded as the enum's number: the "seats 0" expected below comes from the filter All
        // that the fixture sets.
        Heard.push_back("seats " + std::to_string(static_cast<int>(filter)));
    }
    std::vector<std::string> Heard;
};

/// The table filter popup with its packaged looks and texts, on the offscreen window.
class TableFilterViewTest : public GeneratedViewTest
{
protected:
    TableFilterViewTest() : GeneratedViewTest(LobbyViews(), SortingLayer::TopUI)
    {
        _view = LoadView<TableFilterView, ITableFilterView>(ViewName::TableFilterView, LayerName::TopUI);
        _view->SetListener(_listener);
        // The index counts from 0, so 1 chooses "100 - 900".
        _view->SetBetParameters(1, {"Tümü", "100 - 900", "1.000 - 10.000"}, TablePlayerCountFilter::All);
    }

    void Open() { GeneratedViewTest::Open(*_view); }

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
    ranges.OnButtonClicked();
    Step();
    ASSERT_TRUE(ranges.IsOpen());
    Save("table-filter-open");
    // Picked without a click: two clicks in a row on the offscreen window would be read as a double click.
    ranges.Row(2)->OnButtonPressed();
    // Picking a row closes the list within the same call, before any frame runs.
    EXPECT_FALSE(ranges.IsOpen());
    Step();
    Click(*_view->ConfirmButton()->Item());
    // The range is reported when it is picked, the seats only on confirming, and just before the
    // confirmation, so a listener knows the table size by then. They are reported even though the
    // selector was not touched.
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"range 2", "seats 0", "confirm"}));
}

TEST_F(TableFilterViewTest, OnlyTheChosenRangeLooksChosenInTheOpenList)
{
    // A popup that opens once, as the game opens it: the range chosen last is the fourth.
    _view->Ranges()->Clear();
    _view->SetBetParameters(3, {"Tümü", "1.000 - 2.500", "2.500 - 5.000", "5.000 - 10.000"},
                            TablePlayerCountFilter::All);
    Open();
    Quadrel::Engine::DropDown& ranges = *_view->Ranges();
    ranges.OnButtonClicked();
    Step();
    Save("table-filter-four-ranges");
    // The confirm button's sprite serves as the reference for the chosen look, so the test needs
    // no sprite name of its own.
    const QString chosenLook = _view->ConfirmButton()->Item()->property("sprite").toString();
    for (std::size_t row = 0; row < 4; ++row) {
        // Adds the row number to a failure, as all four rows share the same checks.
        SCOPED_TRACE(row);
        QQuickItem* item = ranges.Row(row)->Item();
        EXPECT_EQ(item->property("selected").toBool(), row == 3);
        if (row != 3)
            EXPECT_NE(item->property("sprite").toString(), chosenLook) << "a row not chosen wears the confirm's green";
    }
}

TEST_F(TableFilterViewTest, ThePlusRoomTakesTheTableSizeFromTheSelector)
{
    _view->SetRoomContent({.RoomType = RoomModel::SpecialRoomType::Plus, .RoomName = "Plus Salon"});
    // The All set by the fixture does not carry over to a Plus room: the pending size starts at
    // Two, and one turn to the right makes it Three.
    EXPECT_EQ(_view->PendingPlayerCount(), TablePlayerCountFilter::Two);
    _view->Seats()->OnRightButtonClicked();
    EXPECT_EQ(_view->PendingPlayerCount(), TablePlayerCountFilter::Three);
    Step();
    Save("table-filter-plus");
}

} // namespace
