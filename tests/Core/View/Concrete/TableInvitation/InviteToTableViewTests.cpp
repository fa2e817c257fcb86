/*
 * Exercises the table invitation screen: which rows it shows for a given player list and tab, and
 * which presses reach the listener as player ids. The view is generated from packaged assets, then
 * driven through its own press methods with row indexes rather than by mouse. A single test
 * carries its state through, so later steps depend on the tab and list that earlier ones left
 * behind.
 */
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/TableInvitation/InviteToTableView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Presses are kept by player id and tabs by kind in separate lists, so order is checked within a
// list but not between them. Closing leaves no trace.
class RecordingListener final : public IInviteToTableListener
{
public:
    void OnInvitePressed(std::int64_t uid) override { Invited.push_back(uid); }
    void OnRemovePressed(std::int64_t uid) override { Removed.push_back(uid); }
    void OnTabChanged(InviteTableType type) override { Tabs.push_back(type); }
    void OnClosePressed() override {}
    std::vector<std::int64_t> Invited, Removed;
    std::vector<InviteTableType> Tabs;
};

/// The invite screen with its packaged looks and texts, on the offscreen window.
class InviteToTableViewTest : public QuickTest
{
protected:
    InviteToTableViewTest()
    {
        QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
        Provide<Localization>(std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts"));
        _middle->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_middle);
        _generator = New<ViewGenerator>(*_factory, SocialViews(), std::vector<ThemeViewRefPair>{}, *_layout);
        const ViewData data = Await(
            _generator->GetView(ViewName::InviteToTablePopup, LayerName::TopUI, 0, ViewType::Of<IInviteToTableView>()));
        _view = As<InviteToTableView>(data.View.Lock());
        _view->SetListener(_listener);
        Await(_view->Show());
        Step();
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _middle = Node::Create("Middle");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<InviteToTableView> _view;
    std::shared_ptr<RecordingListener> _listener = New<RecordingListener>();
};

TEST_F(InviteToTableViewTest, RowsFollowTheListAndOnlyGameFriendsCanBeRemoved)
{
    // Initialize alone reports the room tab, once, before any press.
    _view->Initialize();
    EXPECT_EQ(_listener->Tabs, std::vector{InviteTableType::Room});
    // Player 1 is the plain case with markup in the name, 2 is already invited and 3 comes from
    // the social network, so one list covers both the invite and the remove rules.
    const std::vector<InviteTablePlayer> three{{.Uid = 1, .Name = "<b>Ayla</b>", .Chips = 2'500'000, .Level = 12},
                                               {.Uid = 2, .Name = "Can", .Chips = 900, .IsInvited = true},
                                               {.Uid = 3, .Name = "Deniz", .IsFacebookFriend = true}};
    _view->FillView(three, false);
    auto rows = _view->ShownRows();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].Name, "<b>Ayla</b>") << "names are drawn literally";
    EXPECT_EQ(rows[0].Chips, Util::ChipFormat(2'500'000));
    EXPECT_TRUE(rows[0].CanInvite);
    EXPECT_FALSE(rows[1].CanInvite) << "already invited";
    EXPECT_FALSE(rows[0].CanRemove) << "no remove button on the room tab";

    _view->PressTab(InviteTableType::Friends);
    _view->FillView(three, false);
    rows = _view->ShownRows();
    EXPECT_TRUE(rows[0].CanRemove);
    EXPECT_FALSE(rows[2].CanRemove) << "a friend from the social network is not removed here";

    // The first press uses up row 0's invitation at once, so the repeat adds nothing.
    _view->PressInvite(0);
    _view->PressInvite(0);
    _view->PressInvite(1);
    EXPECT_EQ(_listener->Invited, std::vector<std::int64_t>{1}) << "one invitation per row, none for an invited one";
    EXPECT_FALSE(_view->ShownRows()[0].CanInvite);

    // The list still holds player 1 as not invited, so after this refill the row is closed by the
    // full table (the true argument) and not by the earlier press. Activating the buttons can
    // therefore open it again.
    _view->FillView({three[0]}, true);
    rows = _view->ShownRows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_FALSE(rows[0].CanInvite) << "a full table invites nobody";
    _view->SetInviteButtonsActive(true);
    EXPECT_TRUE(_view->ShownRows()[0].CanInvite);
    // The friends tab is still selected, so removal applies here; row 0 maps to player 1's id.
    _view->PressRemove(0);
    EXPECT_EQ(_listener->Removed, std::vector<std::int64_t>{1});
}

} // namespace
