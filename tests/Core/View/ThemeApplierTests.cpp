/*
 * Checks that applying a theme shows its own decoration and hides the other one, and that the
 * winter lights fade in opposite directions and return. Time is advanced by hand, so the opacities
 * are read at chosen moments.
 */
#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Concrete/Theme/WinterLights.h"
#include "Platform/Quick/QuickTest.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Adds nothing to BaseView: the test needs a view only for its list of theme appliers.
class PlainView final : public BaseView
{};

class ThemeApplierTest : public QuickTest
{
protected:
    ThemeApplierTest()
    {
        // Half way up leaves room in both directions: lights 0 and 2 rise to 1 while light 1 falls
        // to 0.
        for (auto& light : _lights)
            light.setOpacity(0.5);
    }

    std::shared_ptr<Node> _view = Node::Create("table");
    std::shared_ptr<Node> _snow = Node::Create("snow", _view.get());
    std::shared_ptr<Node> _crescent = Node::Create("crescent", _view.get());
    // Declared after the nodes and so destroyed before them; the QPointers handed to the winter
    // applier become null at that point.
    QQuickItem _lights[4];
};

TEST_F(ThemeApplierTest, WinterShowsItsDecorationAndItsLightsFadeAgainstEachOtherAndBack)
{
    auto& view = _view->Add<PlainView>();
    auto& winter = _view->Add<WinterThemeApplierTableView>(
        *_snow, std::vector<QPointer<QQuickItem>>{&_lights[0], &_lights[1], &_lights[2], &_lights[3]});
    auto& ramazan = _view->Add<ThemeContainerApplier>(ThemeType::Ramazan, *_crescent);
    view.ThemeAppliers = {&winter, &ramazan};
    view.ApplyTheme(ThemeType::Winter);
    EXPECT_TRUE(_snow->ActiveSelf());
    EXPECT_FALSE(_crescent->ActiveSelf());
    EXPECT_EQ(GetThemeByType(std::vector<ThemeApplierBase*>{&winter, &ramazan}, ThemeType::Ramazan).size(), 1u);

    AdvanceSeconds(1.02);
    EXPECT_NEAR(_lights[0].opacity(), 1, 0.02);
    EXPECT_NEAR(_lights[1].opacity(), 0, 0.02);
    EXPECT_NEAR(_lights[2].opacity(), 1, 0.02);
    AdvanceSeconds(1);
    EXPECT_NEAR(_lights[0].opacity(), 0.5, 0.03) << "back where it started";
    EXPECT_NEAR(_lights[3].opacity(), 0.5, 0.03);
}

} // namespace
