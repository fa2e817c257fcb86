/*
 * Checks that the table filter popup keeps a picked bet range at once, but narrows the tables and
 * signals the change only on confirming. A test enters a room through the current room model,
 * opens the popup from a small context and acts through the recording view's listener. The filter
 * options object is shared between the fixture and the room, so the tests read the picked values
 * straight from it.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Lobby/TableFilterController.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Rooms/TableFilter.h"
#include "Core/Model/UserModel.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class FakeTableFilterView final : public FakeView, public ITableFilterView
{
public:
    void SetListener(Handle<ITableFilterListener> listener) override { Listener = std::move(listener); }
    // The offered player count is kept as Pending, so Confirm hands it back unchanged unless a
    // test has picked another.
    void SetBetParameters(int selected, const std::vector<std::string>& texts, TablePlayerCountFilter filter) override
    {
        Selected = selected;
        Texts = texts;
        Pending = filter;
    }
    void SetRoomContent(const TableFilterRoomContent& content) override { Content = content; }

    /// What the confirm button does.
    void Confirm()
    {
        // The count must be reported first: OnFilterSelected carries no arguments and applies what
        // the controller was told before.
        Listener->OnPlayerCountChanged(Pending);
        Listener->OnFilterSelected();
    }

    Handle<ITableFilterListener> Listener;
    int Selected = -1;
    std::vector<std::string> Texts;
    TablePlayerCountFilter Pending = TablePlayerCountFilter::All;
    TableFilterRoomContent Content;
};

class FilterContext final : public BaseContext
{
public:
    explicit FilterContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<ITableFilterController>(New<TableFilterController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class TableFilterControllerTest : public ShellTest
{
protected:
    TableFilterControllerTest()
    {
        MasterBound->Add<UserModel>(New<UserModel>());
        MasterBound->Add<CurrentRoomModel>(CurrentRoom);
        MasterBound->Add<ITableFilter>(Filter);
        Views->Makers[ViewName::TableFilterView] = [] { return New<FakeTableFilterView>(); };
        // Counting this signal is how the tests tell a confirmed filter from a range that was
        // merely picked.
        CurrentRoom->OnFilterOptionsChanged.AddForEventLifetime([this] { ++FilterChanges; });
        Context = New<FilterContext>(BoundTo(ContextInitializerType::Menu));
    }
    ~TableFilterControllerTest() override { Context->Dispose(); }

    // options may be null, which makes a room that has nothing to filter by.
    void EnterRoom(std::int32_t id, std::shared_ptr<TableFilterOptions> options)
    {
        auto room = New<RoomModel>();
        room->Id = id;
        room->Users = 12'500;
        room->MinCost = 100;
        room->FilterOptions = std::move(options);
        CurrentRoom->FillRoomData(room.get());
    }
    // The cost is what a bet range is matched against, and the seats are what the player count
    // filter is matched against.
    static std::shared_ptr<TableModel> Table(std::int32_t id, std::int64_t cost, int seats)
    {
        auto table = std::make_shared<TableModel>();
        table->Id = id;
        table->GameCost = cost;
        table->MaxPlayerCount = seats;
        return table;
    }
    std::shared_ptr<TableFilterController> Open()
    {
        auto opened = As<TableFilterController>(Context->Open<ITableFilterController>());
        Settle();
        return opened;
    }
    std::shared_ptr<FakeTableFilterView> View() const
    {
        return Views->Last<FakeTableFilterView>(ViewName::TableFilterView);
    }

    std::shared_ptr<CurrentRoomModel> CurrentRoom = New<CurrentRoomModel>();
    std::shared_ptr<TableFilter> Filter = New<TableFilter>();
    std::shared_ptr<FilterContext> Context;
    // The first range spans the other two, so index 0 lets every cost from 100 to 10,000 through,
    // while index 2 keeps only 1,000 and above.
    std::shared_ptr<TableFilterOptions> Options =
        std::make_shared<TableFilterOptions>(std::vector<BetRange>{{100, 10'000}, {100, 900}, {1'000, 10'000}});
    int FilterChanges = 0;
};

TEST_F(TableFilterControllerTest, DoesNotOpenForARoomWithoutFilterOptions)
{
    EnterRoom(3, nullptr);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(View(), nullptr);
}

TEST_F(TableFilterControllerTest, ARangePickedHoldsWithoutConfirmingAndConfirmingFiltersAndAsksAgain)
{
    EnterRoom(3, Options);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(View()->Texts.size(), 3u);
    // 12,500 users are passed to the text as plain digits, with no thousands separator.
    EXPECT_EQ(View()->Content.PlayerCount, Util::LocalizedFormat("players_count_short", "12500"));
    // The pick is followed by closing, not confirming: the options keep index 2, but no change is
    // signalled.
    View()->Listener->OnBetOptionChanged(2);
    View()->Listener->OnCloseRequested();
    Settle();
    EXPECT_EQ(Options->BetOptionIndex(), 2);
    EXPECT_EQ(Options->SelectedIndexByUser(), 2);
    EXPECT_EQ(FilterChanges, 0);

    CurrentRoom->SetTables({Table(1, 500, 4), Table(2, 5'000, 4), Table(3, 8'000, 2)});
    // A new opening must start from the range kept by the earlier one.
    Open();
    EXPECT_EQ(View()->Selected, 2);
    View()->Confirm();
    Settle();
    EXPECT_EQ(FilterChanges, 1);
    // Range 2 runs from 1,000 to 10,000, so the table costing 500 drops out, and those costing
    // 5,000 and 8,000 stay.
    ASSERT_EQ(CurrentRoom->Tables->size(), 2u) << "the shown tables narrow at once";
    EXPECT_EQ(CurrentRoom->Tables->front()->Id, 2);
    EXPECT_FALSE(Context->IsOpen<TableFilterController>());
}

TEST_F(TableFilterControllerTest, ThePlusRoomFiltersByTableSizeOnConfirming)
{
    EnterRoom(RoomModel::PlusRoomId, Options);
    CurrentRoom->SetTables({Table(1, 500, 4), Table(2, 600, 2), Table(3, 700, 3)});
    Open();
    EXPECT_EQ(View()->Content.RoomType, RoomModel::SpecialRoomType::Plus);
    // Acts as the player's choice of table size. All three costs lie within the widest range, so
    // only the seats can remove a table.
    View()->Pending = TablePlayerCountFilter::Two;
    View()->Confirm();
    EXPECT_EQ(Options->PlayerCountFilter, TablePlayerCountFilter::Two);
    // Of 4, 2 and 3 seats only the second table matches. It is checked without Settle, so the
    // filtering has to happen within the confirming call.
    ASSERT_EQ(CurrentRoom->Tables->size(), 1u);
    EXPECT_EQ(CurrentRoom->Tables->front()->Id, 2);
}

} // namespace
