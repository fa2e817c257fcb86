/*
 * Checks the curve a flying particle follows and the currency animation that reports particles
 * arriving. The fixture builds a small node scene with a view generator, from which the test takes
 * each animation view in turn. A view gets its listener, is shown, and is then started; the
 * returned task and the listener's values are checked as the clock advances.
 */
#include "Core/View/Concrete/Animations/CurrencyAnimationView.h"
#include "Core/View/Concrete/Animations/RandomPathDrawer.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/Popups/TablePopupViews.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/PackagedViewTest.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

TEST(RandomPathDrawer, AMostlyVerticalFlightSwingsOutPastTheTargetAndAnyOtherBendsHalfWay)
{
    // The path holds start, bend and target. Here the bend is at half height, 5, and at x = 1 + 2
    // = 3, beyond the target by the first argument; flying left gives 1 - 2 = -1.
    const auto up = RandomPathDrawer(2, 0, 0, 1, 10).GetPaths();
    EXPECT_EQ(up[1], (Vector2{3, 5}));
    const auto upLeft = RandomPathDrawer(2, 4, 10, 1, 0).GetPaths();
    EXPECT_EQ(upLeft[1], (Vector2{-1, 5}));
    // Mostly sideways, the bend is at half the width, 5, and the 2 is applied to the target's
    // height against the climb: 1 - 2 = -1. The falling flight below gets 1 + 2 = 3.
    const auto across = RandomPathDrawer(2, 0, 0, 10, 1).GetPaths();
    EXPECT_EQ(across[1], (Vector2{5, -1}));
    const auto back = RandomPathDrawer(2, 10, 3, 0, 1).GetPaths();
    EXPECT_EQ(back[1], (Vector2{5, 3}));
    EXPECT_EQ(back[0], (Vector2{10, 3}));
    EXPECT_EQ(back[2], (Vector2{0, 1}));
}

class Progress final : public ICurrencyAnimationListener
{
public:
    void OnAnimationProgress(float progress) override { Values.push_back(progress); }
    std::vector<float> Values;
};

class CurrencyFlyInTest : public PackagedViewTest
{
protected:
    CurrencyFlyInTest()
    {
        Get<Localization>().SetCurrentLanguageCode("en");
        _bottom->Add<Canvas>(Sorting{SortingLayer::TopUI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_bottom);
        _generator = New<ViewGenerator>(*_factory, TablePopupViews(), std::vector<ThemeViewRefPair>{}, *_layout);
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _bottom = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    // Declared last, so this reference is released before the nodes the generator was built from.
    std::shared_ptr<ViewGenerator> _generator;
};

TEST_F(CurrencyFlyInTest, EveryParticleReportsItsArrivalAndTheTaskEndsAfterTheAmountFlewIn)
{
    for (const ViewName name : {ViewName::ChipsAnim, ViewName::TicketsAnim, ViewName::VipPointAnim}) {
        const ViewData data =
            Await(_generator->GetView(name, LayerName::TopUI, 0, ViewType::Of<ICurrencyAnimationView>()));
        const auto view = As<CurrencyAnimationView>(data.View.Lock());
        ASSERT_TRUE(view);
        const auto progress = New<Progress>();
        view->SetListener(progress);
        Await(view->Show());
        const Task<CurrencyAnimationData> played = view->StartAnimation({Currency::Chip, 25'000});
        // The amount is readable at once, before the clock moves.
        EXPECT_EQ(view->AmountText(), "+25,000");
        // A second start while one plays joins it.
        EXPECT_EQ(view->StartAnimation({Currency::Chip, 1}), played);
        AdvanceSeconds(1.2);
        EXPECT_FALSE(played.IsCompleted());
        AdvanceSeconds(1.5);
        ASSERT_TRUE(played.IsCompleted());
        // Still the first amount: the joined start with 1 did not replace it.
        EXPECT_EQ(played.Result().Amount, 25'000);
        ASSERT_FALSE(progress->Values.empty());
        EXPECT_EQ(progress->Values.front(), 0);
        EXPECT_EQ(progress->Values.back(), 1);
        EXPECT_TRUE(std::is_sorted(progress->Values.begin(), progress->Values.end()));
        view->Dispose();
        Step();
    }
}

} // namespace
