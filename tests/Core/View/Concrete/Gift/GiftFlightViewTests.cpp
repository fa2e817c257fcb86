/*
 * Checks the flying gift pictures and the gift slot of a seat, with their packaged looks. The
 * fixture builds a canvas, a factory and a view generator, and fetches the flight view through the
 * generator; the seat is fetched the same way by the test that needs it. Flights are followed by
 * advancing the clock past their duration and reading the counts of flying and pooled pictures.
 */
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/Seat/BasicGameProfileView.h"
#include "Core/View/Concrete/Game/Seat/PlacedProfileView.h"
#include "Core/View/Concrete/Game/Table/TableViews.h"
#include "Core/View/Concrete/Gift/GiftFlightView.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Vector3.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// The table's flying gifts and a seat, with their packaged looks, in the world of the offscreen window.
class GiftFlightViewTest : public PackagedViewTest
{
protected:
    GiftFlightViewTest()
    {
        _bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _bottom->SetTag(CanvasFactory::DefaultCanvasTag);
        _factory = &_scene->Add<CanvasFactory>(*_bottom);
        auto views = TablePieceViews();
        for (auto& view : SocialViews())
            views.push_back(std::move(view));
        _generator = New<ViewGenerator>(*_factory, std::move(views), std::vector<ThemeViewRefPair>{}, *_layout);
        const ObjectViewData data =
            Await(_generator->GetViewInWorld(ViewName::GiftPoolableItem, ViewType::Of<IGiftFlightView>()));
        _flights = As<GiftFlightView>(data.ObjectView.Lock());
        Await(_flights->Show());
    }
    // Members are released after this body, so the layout is destroyed and two frames pass while
    // the factory, the generator and the flight view are still alive.
    ~GiftFlightViewTest() override
    {
        _layout->Destroy();
        Step(2);
    }

    // The nodes are declared before the generator and the view, so they exist when the
    // constructor's body runs and are released after both. `_factory` does not own: it points to
    // the component added to `_scene`.
    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _bottom = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<GiftFlightView> _flights;
};

TEST_F(GiftFlightViewTest, APictureFliesForItsTimeAndGoesBackToThePoolForTheNextFlight)
{
    const Sprite tea{.Name = "tea", .Reference = "Art/Gifts/tea.svg"};
    // The longer side of the picture is one world unit, whichever side that is.
    EXPECT_FLOAT_EQ(std::max(_flights->SpriteSize(tea).X, _flights->SpriteSize(tea).Y), 1.0f);
    Task<> flown =
        _flights->Fly({.Picture = tea, .From = {-2, -1, 0}, .To = {3, 1, 0}, .Duration = TimeSpan::FromSeconds(2)});
    Step();
    EXPECT_EQ(_flights->FlyingItems(), 1U);
    // 1.9 s and then 0.2 s more stand on either side of the flight's 2 s: still under way at 1.9,
    // done by 2.1.
    AdvanceSeconds(1.9);
    EXPECT_FALSE(flown.IsCompleted());
    AdvanceSeconds(0.2);
    Step();
    EXPECT_TRUE(flown.IsSucceeded());
    EXPECT_EQ(_flights->FlyingItems(), 0U);
    EXPECT_EQ(_flights->PooledItems(), 1U);
    flown = _flights->Fly({.Picture = tea, .From = {}, .To = {1, 0, 0}, .Duration = TimeSpan::FromSeconds(1)});
    EXPECT_EQ(_flights->PooledItems(), 0U) << "the pooled picture is taken again, none is made";
    AdvanceSeconds(1.1);
    Step();
    EXPECT_EQ(_flights->PooledItems(), 1U);
}

TEST_F(GiftFlightViewTest, ASeatsGiftSlotLiesBesideTheSeatAndFadesOut)
{
    const ObjectViewData data =
        Await(_generator->GetViewInWorld(ViewName::BasicGameProfileViewBottom, ViewType::Of<IBasicGameProfileView>()));
    const auto seat = As<BasicGameProfileView>(data.ObjectView.Lock());
    Await(seat->Show());
    seat->FillUserData({.UserId = 7,
                        .UserName = "Ayla",
                        .IsGiftAvailable = true,
                        .GiftIcon = Sprite{.Name = "tea", .Reference = "Art/Gifts/tea.svg"}});
    Step();
    const auto slot = seat->GetGiftPlacement();
    ASSERT_TRUE(slot);
    // The placement's id is the user's id written as text.
    EXPECT_EQ(slot->PlacementId(), "7");
    const Vector3 parent = slot->ParentPosition();
    const Vector3 at = slot->Position();
    EXPECT_NE(at.X, parent.X) << "the gift button sits off the seat's centre";
    // A seat 2.5 units wide reaches 1.25 from its centre, so 1.3 leaves a little room beyond its
    // edge.
    EXPECT_LT(std::abs(at.X - parent.X), 1.3f) << "but within the seat";
    slot->FadeOut(TimeSpan::FromSeconds(1));
    // Just past the fade's one second, so the opacity must have arrived at exactly 0.
    AdvanceSeconds(1.1);
    EXPECT_DOUBLE_EQ(seat->Root()->property("giftOpacity").toDouble(), 0.0);
    // A new icon has to undo the fade at once, with no frame between, or the next gift would stay
    // invisible in the slot.
    slot->SetGiftIcon(Sprite{.Name = "cake", .Reference = "Art/Gifts/cake.svg"}, true);
    EXPECT_DOUBLE_EQ(seat->Root()->property("giftOpacity").toDouble(), 1.0);
}

} // namespace
