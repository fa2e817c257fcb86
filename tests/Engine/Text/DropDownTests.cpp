/*
 * Drives a drop-down list in a loaded panel by opening it, clicking rows at their place on the
 * screen and reading the label and the reports. The fixture wires the panel's items into the
 * drop-down and fills it with three cities; the tests then open and close it with OnButtonClicked.
 * A single choice closes the list, several choices leave it open, and the rows are active only
 * while it is open.
 */
#include "Engine/Text/DropDown.h"
#include "Engine/WidgetTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

class DropDownTest : public WidgetTest
{
protected:
    DropDownTest()
    {
        LoadPanel(R"(
Item {
    property Item holder: list
    property Item chosen: label
    property Item rows: column
    property Component row: UiButton { property bool selected: false; width: 300 }
    width: 600; height: 700
    Label { id: label; width: 300 }
    Item {
        id: list
        y: 60; width: 320; height: 500
        visible: false
        Column { id: column; spacing: 4 }
    }
})");
        // The row component belongs to the loaded QML view, so the shared pointer made from it
        // below has a deleter that does nothing.
        auto* prototype = qvariant_cast<QQmlComponent*>(_view->Get<Visual>()->Item()->property("row"));
        _dropDown = &_view->Add<DropDown>(
            *_view, DropDown::Parts{&Item("holder"), &Item("chosen"), nullptr, &Item("rows"),
                                    std::shared_ptr<QQmlComponent>(prototype, [](QQmlComponent*) {})});
        _dropDown->UpdateItems({"Istanbul", "Ankara", "Izmir"}, true);
    }

    QString Chosen() { return Item("chosen").property("text").toString(); }

    // Owned by the view's node; the fixture only points to it.
    DropDown* _dropDown = nullptr;
};

TEST_F(DropDownTest, ASingleChoiceIsReportedAndClosesTheList)
{
    std::vector<int> selected;
    _dropDown->OnSelected.AddForEventLifetime([&](int index) { selected.push_back(index); });
    EXPECT_EQ(Chosen(), DropDown::PleaseSelectKey) << "no language is loaded here";
    _dropDown->OnButtonClicked();
    EXPECT_TRUE(_dropDown->IsOpen());
    // The rows need a frame to be laid out before Click works out their centres.
    Step();
    Click(*_dropDown->Row(1)->Item());
    EXPECT_EQ(selected, std::vector{1});
    EXPECT_EQ(Chosen(), "Ankara");
    EXPECT_FALSE(_dropDown->IsOpen());
    // Opened again, the list marks the current choice, and only it.
    _dropDown->OnButtonClicked();
    Step();
    EXPECT_TRUE(_dropDown->Row(1)->Item()->property("selected").toBool());
    EXPECT_FALSE(_dropDown->Row(0)->Item()->property("selected").toBool());
    _dropDown->OnButtonClicked();

    // A new list replaces the old one: one row is left of the three.
    _dropDown->UpdateItems({"Bursa"}, true);
    EXPECT_EQ(_dropDown->RowCount(), 1u);
}

TEST_F(DropDownTest, SeveralChoicesShowInListOrderAndKeepTheListOpen)
{
    _dropDown->AllowsMultipleSelection = true;
    _dropDown->OnButtonClicked();
    Step();
    Click(*_dropDown->Row(2)->Item());
    Click(*_dropDown->Row(0)->Item());
    // Clicked as 2 and then 0, shown as 0 and then 2.
    EXPECT_EQ(Chosen(), "Istanbul,Izmir");
    EXPECT_TRUE(_dropDown->IsOpen());
    EXPECT_TRUE(_dropDown->Row(2)->Item()->property("selected").toBool());
    // A second click on a chosen row takes it out again.
    Click(*_dropDown->Row(2)->Item());
    EXPECT_EQ(Chosen(), "Istanbul");
}

TEST_F(DropDownTest, AClosedListsRowsCatchNoPointer)
{
    const auto rowsActive = [this] {
        std::vector<bool> active;
        for (std::size_t index = 0; index < _dropDown->RowCount(); ++index)
            active.push_back(_dropDown->Row(index)->GetNode().ActiveSelf());
        return active;
    };
    EXPECT_EQ(rowsActive(), std::vector<bool>(3, false)) << "rows made while the list is closed";
    _dropDown->OnButtonClicked();
    // No frame runs between opening and this check, so the rows must be switched within the call
    // itself.
    EXPECT_EQ(rowsActive(), std::vector<bool>(3, true));
    _dropDown->UpdateItems({"Istanbul", "Ankara", "Izmir", "Bursa"}, true);
    EXPECT_EQ(rowsActive(), std::vector<bool>(4, true)) << "a row added to the open list";
    _dropDown->OnButtonClicked();
    EXPECT_EQ(rowsActive(), std::vector<bool>(4, false));

    std::vector<int> selected;
    _dropDown->OnSelected.AddForEventLifetime([&](int index) { selected.push_back(index); });
    Click(*_dropDown->Row(1)->Item());
    EXPECT_TRUE(selected.empty()) << "a press where a hidden row lies selects nothing";
}

} // namespace
