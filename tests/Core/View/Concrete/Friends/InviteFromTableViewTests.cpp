/*
 * Fills one open table invitation twice and checks its stake text and the waiting players it
 * names; as the view is the same, the second fill also shows that nothing of the first stays
 * behind.
 */
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Friends/FriendsViews.h"
#include "Core/View/Concrete/Friends/InviteFromTableView.h"
#include "Core/View/Concrete/PackagedViewTest.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Platform;
using testing::ElementsAre;

namespace {

class InviteFromTableViewTest : public GeneratedViewTest
{
protected:
    InviteFromTableViewTest() : GeneratedViewTest(FriendsViews(), SortingLayer::TopUI) {}
};

TEST_F(InviteFromTableViewTest, TheStakeIsTheTablesCostInChipsAndOnlyTheWaitingPlayersThatFitAreShown)
{
    const auto view =
        LoadView<InviteFromTableView, IInviteFromTableView>(ViewName::InviteComingPopup, LayerName::TopUI);
    ASSERT_NE(view, nullptr);
    Open(*view);
    // The cost and the safe differ, so a stake taken from the wrong field would not match.
    InviteFromTableModel model{.InviterUid = 7, .GameCost = 25'000, .GameSafe = 100'000, .MaxPlayerCount = 4};
    // Five wait at a table for four: the first four appear in list order and Ece is left out.
    for (const char* name : {"Ayla", "Bora", "Cemre", "Deniz", "Ece"})
        model.WaitingPlayers.push_back({.Name = name, .Chips = 1'000});
    view->FillView(model);
    Step();
    Save("invitation-stake");
    EXPECT_EQ(view->Stake(), Util::ChipFormat(25'000)) << "the stake is the chip text alone";
    EXPECT_THAT(view->ShownNames(), ElementsAre("Ayla", "Bora", "Cemre", "Deniz"));

    // This model has no waiting players, so the four names shown before must go.
    view->FillView(InviteFromTableModel{.GameCost = 500});
    EXPECT_EQ(view->Stake(), Util::ChipFormat(500));
    EXPECT_TRUE(view->ShownNames().empty()) << "an invitation with nobody waiting shows only its stake";
}

} // namespace
