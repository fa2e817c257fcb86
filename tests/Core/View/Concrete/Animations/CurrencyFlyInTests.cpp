/*
 * Checks a currency fly-in from its start to the end of its task, and separately the bend of a
 * three-point path. The fly-in tests get the view from a generator, show it and only then start
 * it. After that they move time to just before and just after a stage ends, using the view's own
 * durations where they matter. The task completes after the last stage and carries the amount it
 * was started with.
 */
#include "Core/View/Concrete/Animations/CurrencyAnimationView.h"
#include "Core/View/Concrete/Animations/RandomPathDrawer.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/Popups/TablePopupViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <QQuickItem>

#include <algorithm>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// The arguments are an offset, the start's x and y, then the target's x and y; the path is start,
// bend, target. From (0, 0) to (1, 10) the bend is half way in y and 2 beyond the target in x: (3,
// 5). From (0, 0) to (10, 1) it is half way in x and 2 off the target in y: (5, -1).
TEST(RandomPathDrawer, AMostlyVerticalFlightSwingsOutPastTheTargetAndAnyOtherBendsHalfWay)
{
    const auto up = RandomPathDrawer(2, 0, 0, 1, 10).GetPaths();
    EXPECT_EQ(up[1], (Vector2{3, 5}));
    // Here x falls from 4 to 1, so the offset is taken off the target's x: 1 - 2 = -1.
    const auto upLeft = RandomPathDrawer(2, 4, 10, 1, 0).GetPaths();
    EXPECT_EQ(upLeft[1], (Vector2{-1, 5}));
    const auto across = RandomPathDrawer(2, 0, 0, 10, 1).GetPaths();
    EXPECT_EQ(across[1], (Vector2{5, -1}));
    // Heading towards a smaller x, the offset is added to the target's y instead: 1 + 2 = 3.
    const auto back = RandomPathDrawer(2, 10, 3, 0, 1).GetPaths();
    EXPECT_EQ(back[1], (Vector2{5, 3}));
    EXPECT_EQ(back[0], (Vector2{10, 3}));
    EXPECT_EQ(back[2], (Vector2{0, 1}));
}

// Keeps the reported values in order, so that a test can check the first, the last and that they
// never fall.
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
        // The generator is built on the factory, so the factory has to be added first.
        _generator = New<ViewGenerator>(*_factory, TablePopupViews(), std::vector<ThemeViewRefPair>{}, *_layout);
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _bottom = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    // Declared last, so it is destroyed before the nodes it was built with.
    std::shared_ptr<ViewGenerator> _generator;
};

TEST_F(CurrencyFlyInTest, TheCountUpTakesOneSecondFromTheFirstArrivalThenTheAmountFliesInForASecond)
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
        EXPECT_EQ(view->AmountText(), "+25,000");
        // A second start while one plays joins it.
        EXPECT_EQ(view->StartAnimation({Currency::Chip, 1}), played);
        // Nothing is counted before the first particle arrives.
        Advance(CurrencyAnimationView::LaunchDelay + CurrencyAnimationView::ParticleFlight -
                TimeSpan::FromSeconds(0.05));
        // Time now stands 0.05 s before the first arrival. The next 0.6 s therefore end 0.55 s
        // into the count-up, and the 0.55 s after that end 0.1 s past it.
        EXPECT_TRUE(progress->Values.empty());
        AdvanceSeconds(0.6);
        ASSERT_GT(progress->Values.size(), 5U);
        EXPECT_EQ(progress->Values.front(), 0);
        EXPECT_LT(progress->Values.back(), 1);
        AdvanceSeconds(0.55);
        EXPECT_EQ(progress->Values.back(), 1);
        EXPECT_TRUE(std::is_sorted(progress->Values.begin(), progress->Values.end()));
        // The amount is still on its way in.
        EXPECT_FALSE(played.IsCompleted());
        Advance(CurrencyAnimationView::TextFlight);
        ASSERT_TRUE(played.IsCompleted());
        // Still 25,000: the start that joined did not replace the amount with its 1.
        EXPECT_EQ(played.Result().Amount, 25'000);
        EXPECT_EQ(std::count(progress->Values.begin(), progress->Values.end(), 1.0F), 1);
        view->Dispose();
        Step();
    }
}

TEST_F(CurrencyFlyInTest, ALostTicketPlaysTheLoseFormWithoutTheGlowOrAnyProgress)
{
    const ViewData data =
        Await(_generator->GetView(ViewName::TicketsAnim, LayerName::TopUI, 0, ViewType::Of<ICurrencyAnimationView>()));
    const auto view = As<CurrencyAnimationView>(data.View.Lock());
    ASSERT_TRUE(view);
    const auto progress = New<Progress>();
    view->SetListener(progress);
    Await(view->Show());
    const Task<CurrencyAnimationData> played = view->StartAnimation({Currency::Ticket, -50});
    EXPECT_EQ(view->AmountText(), "-50");
    EXPECT_TRUE(view->IsLosing());
    AdvanceSeconds(0.5);
    EXPECT_FALSE(FieldOf(*view->Root(), "overlayImage").isVisible());
    AdvanceSeconds(3.5);
    ASSERT_TRUE(played.IsCompleted());
    EXPECT_TRUE(progress->Values.empty());

    // A gain afterwards shows the glow and counts.
    const Task<CurrencyAnimationData> gained = view->StartAnimation({Currency::Ticket, 5});
    AdvanceSeconds(0.5);
    EXPECT_FALSE(view->IsLosing());
    EXPECT_TRUE(FieldOf(*view->Root(), "overlayImage").isVisible());
    AdvanceSeconds(3.5);
    ASSERT_TRUE(gained.IsCompleted());
    // The listener is the same one that heard nothing from the loss, so these values come from the
    // gain.
    EXPECT_FALSE(progress->Values.empty());
    view->Dispose();
    Step();
}

TEST_F(CurrencyFlyInTest, WithTheAmountsFlightSwitchedOffTheAmountStaysAndTheFlyInEndsASecondAfterTheCountUp)
{
    const ViewData data =
        Await(_generator->GetView(ViewName::ChipsAnim, LayerName::TopUI, 0, ViewType::Of<ICurrencyAnimationView>()));
    const auto view = As<CurrencyAnimationView>(data.View.Lock());
    ASSERT_TRUE(view);
    view->Root()->setProperty("textTweenDisabled", true);
    Await(view->Show());
    QQuickItem& amount = FieldOf(*view->Root(), "amountText");
    const QPointF home = amount.position();
    const Task<CurrencyAnimationData> played = view->StartAnimation({Currency::Chip, 10});
    const TimeSpan countedUp = CurrencyAnimationView::LaunchDelay + CurrencyAnimationView::ParticleFlight +
                               CurrencyAnimationView::CountUpDuration;
    // Without the flight the fly-in still waits about a second after the count-up: at 0.9 s the
    // task is open, at 1.1 s it is done.
    Advance(countedUp + TimeSpan::FromSeconds(0.9));
    EXPECT_FALSE(played.IsCompleted());
    EXPECT_EQ(amount.position(), home);
    EXPECT_EQ(amount.scale(), 1);
    AdvanceSeconds(0.2);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_FALSE(amount.isVisible());
    view->Dispose();
    Step();
}

} // namespace
