/*
 * Loads the rating prompt and checks which star count reaches the listener and how the stars'
 * animation runs over time. The fixture sets up assets and texts, generates the view on a canvas,
 * attaches the listener and shows the view. PressStar takes a count that starts at 1, while
 * IsStarLit and Pop take an index that starts at 0, so PressStar(4) lights the stars 0 to 3. The
 * animation is read at chosen moments by moving time on with AdvanceSeconds.
 */
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/RateUs/RateUsView.h"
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

class RecordingListener final : public IRateUsListener
{
public:
    void OnRateUsButtonClicked(int starRate) override { Rated.push_back(starRate); }
    void OnLaterButtonClicked() override { ++Later; }
    std::vector<int> Rated;
    int Later = 0;
};

/// The rating prompt with its packaged looks and texts, on the offscreen window.
class RateUsViewTest : public QuickTest
{
protected:
    RateUsViewTest()
    {
        QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
        Provide<Localization>(std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts"));
        _middle->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_middle);
        _generator = New<ViewGenerator>(*_factory, SocialViews(), std::vector<ThemeViewRefPair>{}, *_layout);
        const ViewData data =
            Await(_generator->GetView(ViewName::RateUs, LayerName::TopUI, 0, ViewType::Of<IRateUsView>()));
        _view = As<RateUsView>(data.View.Lock());
        _view->SetListener(_listener);
        Await(_view->Show());
        Step();
    }

    // Reads how far a star has swollen: 0 while it waits for its turn, 1 once it has settled.
    double Pop(int index) const { return _view->StarPop(index); }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _middle = Node::Create("Middle");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    // Not owned here: the factory lives in _scene, which is declared earlier and so outlives the
    // generator using it.
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<RateUsView> _view;
    std::shared_ptr<RecordingListener> _listener = New<RecordingListener>();
};

TEST_F(RateUsViewTest, TheRateButtonWaitsForAStarAndReportsTheChosenCount)
{
    EXPECT_FALSE(_view->IsRateEnabled());
    EXPECT_EQ(_view->Description(), Util::Localized("rate_us_footer_text"));
    // No star is chosen yet, so the press must not reach the listener.
    _view->PressRate();
    EXPECT_TRUE(_listener->Rated.empty());
    _view->PressStar(4);
    EXPECT_TRUE(_view->IsRateEnabled());
    // The text key carries the chosen count, so each number of stars can have its own line.
    EXPECT_EQ(_view->Description(), Util::Localized("rate_us_star_4"));
    _view->PressRate();
    _view->PressLater();
    EXPECT_EQ(_listener->Rated, std::vector<int>{4});
    EXPECT_EQ(_listener->Later, 1);
}

TEST_F(RateUsViewTest, NewlyLitStarsSwellInATenthOfASecondApartAndDimmedOnesGoOutAtOnce)
{
    _view->PressStar(2);
    // Long enough for the first two stars to settle at 1, so a restart of their swell would show
    // below.
    AdvanceSeconds(2);
    _view->PressStar(4);
    EXPECT_TRUE(_view->IsStarLit(3));
    EXPECT_EQ(Pop(1), 1.0) << "a star that stays lit is not animated again";
    EXPECT_EQ(Pop(2), 0.0);
    EXPECT_EQ(Pop(3), 0.0);
    // 0.05 s in, the third star is on its way and the fourth has not reached its start at 0.1 s.
    AdvanceSeconds(0.05);
    EXPECT_GT(Pop(2), 0.0);
    EXPECT_EQ(Pop(3), 0.0) << "the fourth star starts 0.1 s after the third";
    // 0.15 s in all, so the fourth star has now been swelling for 0.05 s.
    AdvanceSeconds(0.1);
    EXPECT_GT(Pop(3), 0.0);

    // Pressed while the swell still runs: it must neither stop nor jump to its end.
    _view->PressStar(4);
    EXPECT_TRUE(_view->IsAnimating()) << "the same count again changes nothing";
    // Fewer stars than before: indices 2 and 3 go dark without an animation of their own, and 0
    // and 1 stay lit.
    _view->PressStar(2);
    EXPECT_FALSE(_view->IsAnimating()) << "the running swell jumps to its end";
    EXPECT_FALSE(_view->IsStarLit(2));
    EXPECT_FALSE(_view->IsStarLit(3));
    EXPECT_TRUE(_view->IsStarLit(1));
}

} // namespace
