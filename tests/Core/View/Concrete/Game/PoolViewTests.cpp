/*
 * Shows a trump for one player on a dealt table and checks that the pool view's wiggle starts,
 * moves off zero and has ended once two steps per wiggle have passed.
 */
#include "Core/View/Concrete/Game/PoolView.h"

#include "Core/View/Concrete/Game/BasicPlayerPoolView.h"
#include "Core/View/Concrete/Game/TableBoardViewTest.h"

namespace {

TEST_F(TableBoardViewTest, TheIndicatorWigglesWhenAPlayerShowsIt)
{
    Deal(Hand);
    const auto pileView = Generator->GetGameLayoutParent()->GetInChildren<BasicPlayerPoolView>();
    Model->TrumpShowed(1);
    Step(3);
    EXPECT_TRUE(pileView->Root()->property("wiggleShown").toBool());
    EXPECT_NE(pileView->Root()->property("wiggle").toReal(), 0);
    Advance(PoolView::WiggleStep * (2.0 * PoolView::WiggleCount) + TimeSpan::FromSeconds(0.1));
    EXPECT_FALSE(pileView->Root()->property("wiggleShown").toBool());
}

} // namespace
