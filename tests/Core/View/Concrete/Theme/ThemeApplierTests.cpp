/*
 * Checks how theme appliers switch decorations on and off and run their animations, with time
 * moved on by hand. A view takes its appliers as a list of raw pointers and ApplyTheme puts the
 * chosen theme to them, while other tests call Activate, StartAnimations or Deactivate on one
 * applier directly. The outcome is read from node activity, light opacity and anchored positions,
 * on nodes and lights built afresh for every test.
 */
#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Concrete/Theme/RamazanThemeApplier.h"
#include "Core/View/Concrete/Theme/ThemeContainerApplier.h"
#include "Core/View/Concrete/Theme/ThemeOwnNodeApplier.h"
#include "Core/View/Concrete/Theme/WinterThemeApplierButtonBackground.h"
#include "Core/View/Concrete/Theme/WinterThemeApplierTableView.h"
#include "Core/View/Concrete/Theme/WinterThemeApplierTournamentMain.h"
#include "Platform/Quick/QuickTest.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

class PlainView final : public BaseView
{};

class ThemeApplierTest : public QuickTest
{
protected:
    ThemeApplierTest()
    {
        // Halfway between dark and full, so a fade either way shows, and a return to the start
        // differs from both ends.
        for (auto& light : _lights)
            light.setOpacity(0.5);
    }

    // Has to stay above the two nodes below: members are built in order, and both take this one as
    // their parent.
    std::shared_ptr<Node> _view = Node::Create("table");
    std::shared_ptr<Node> _snow = Node::Create("snow", _view.get());
    std::shared_ptr<Node> _crescent = Node::Create("crescent", _view.get());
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

    // One fade takes about a second: lights 0 and 2 rise from 0.5 to 1 while light 1 falls to 0.
    // The tolerance leaves room for the extra 0.02 seconds.
    AdvanceSeconds(1.02);
    EXPECT_NEAR(_lights[0].opacity(), 1, 0.02);
    EXPECT_NEAR(_lights[1].opacity(), 0, 0.02);
    EXPECT_NEAR(_lights[2].opacity(), 1, 0.02);
    AdvanceSeconds(1);
    EXPECT_NEAR(_lights[0].opacity(), 0.5, 0.03) << "back where it started";
    EXPECT_NEAR(_lights[3].opacity(), 0.5, 0.03);
}

} // namespace

namespace {

TEST_F(ThemeApplierTest, SeasonsSwitchTheirOwnNodeAndWinterSwapsAButtonsIconWhenItHasBoth)
{
    auto& view = _view->Add<PlainView>();
    const auto autumn = Node::Create("leaves", _view.get());
    auto& leaves = autumn->Add<ThemeOwnNodeApplier>(ThemeType::Autumn);
    const auto usual = Node::Create("icon", _view.get());
    const auto wintry = Node::Create("snowy icon", _view.get());
    auto& icons = _view->Add<WinterThemeApplierButtonBackground>(usual.get(), wintry.get());
    // Shares the usual icon with the applier above but has no winter icon, so in winter it must
    // leave the icon alone: the check that it is hidden would fail if this one showed it again.
    auto& lonely = _view->Add<WinterThemeApplierButtonBackground>(usual.get(), nullptr);
    view.ThemeAppliers = {&leaves, &icons, &lonely};

    view.ApplyTheme(ThemeType::Winter);
    EXPECT_FALSE(autumn->ActiveSelf());
    EXPECT_FALSE(usual->ActiveSelf());
    EXPECT_TRUE(wintry->ActiveSelf());
    view.ApplyTheme(ThemeType::Autumn);
    EXPECT_TRUE(autumn->ActiveSelf());
    EXPECT_TRUE(usual->ActiveSelf());
    EXPECT_FALSE(wintry->ActiveSelf());
    lonely.Activate();
    EXPECT_TRUE(usual->ActiveSelf()) << "a button without its winter icon keeps its own";
}

TEST_F(ThemeApplierTest, TheTournamentsLightsPlayOnlyAfterAnActivationThatFoundTheirContainer)
{
    // Both appliers get the same two lights, so the second reading of 0.5 also shows that the
    // first applier is still silent.
    const std::vector<QPointer<QQuickItem>> lights{&_lights[0], &_lights[1]};
    auto& bare = _view->Add<WinterThemeApplierTournamentMain>(nullptr, lights);
    bare.Activate();
    bare.StartAnimations();
    AdvanceSeconds(0.5);
    EXPECT_EQ(_lights[0].opacity(), 0.5) << "no container, no lights";

    auto& tournament = _view->Add<WinterThemeApplierTournamentMain>(_snow.get(), lights);
    tournament.StartAnimations();
    AdvanceSeconds(0.5);
    EXPECT_EQ(_lights[0].opacity(), 0.5) << "not activated yet";
    // Hidden first, so that only Activate can account for the node being shown.
    _snow->SetActive(false);
    tournament.Activate();
    EXPECT_TRUE(_snow->ActiveSelf());
    tournament.StartAnimations();
    AdvanceSeconds(1.02);
    EXPECT_NEAR(_lights[0].opacity(), 1, 0.02);
    EXPECT_NEAR(_lights[1].opacity(), 0, 0.02);
}

TEST_F(ThemeApplierTest, RamazanBobsItsPairsThereAndBackUntilItIsSwitchedOff)
{
    // Holds the lanterns for the whole test, as elements carries bare pointers to them.
    std::vector<std::shared_ptr<Node>> owned;
    std::vector<Node*> elements;
    for (int i = 0; i < 10; ++i) {
        owned.push_back(Node::Create("lantern " + std::to_string(i), _crescent.get()));
        owned.back()->MakeRect();
        // All start at 100, so 95 below means a swing of 5 down and 105 one of 5 up.
        owned.back()->SetAnchoredPosition({0, 100});
        elements.push_back(owned.back().get());
    }
    const auto decoration = Node::Create("decoration", _view.get());
    auto& ramazan = decoration->Add<RamazanThemeApplier>(_crescent.get(), elements);
    _crescent->SetActive(false);
    ramazan.Activate();
    EXPECT_TRUE(_crescent->ActiveSelf());

    // One swing ends at the far point and the second at the start; 0.75 seconds later lantern 0 is
    // more than 1 below its start again.
    Advance(RamazanThemeApplier::BobSwing);
    const auto y = [&](int i) { return elements[i]->Layout().AnchoredPosition.Y; };
    // Down: 0, 1, 4, 6, 7; up: 2, 3, 5, 8 and 9 (the last two).
    for (const auto& [index, expected] : std::vector<std::pair<int, float>>{
             {0, 95}, {1, 95}, {2, 105}, {3, 105}, {4, 95}, {5, 105}, {6, 95}, {7, 95}, {8, 105}, {9, 105}})
        EXPECT_NEAR(y(index), expected, 0.1) << index;
    Advance(RamazanThemeApplier::BobSwing);
    EXPECT_NEAR(y(0), 100, 0.1) << "back where it started";
    AdvanceSeconds(0.75);
    EXPECT_LT(y(0), 99) << "and bobbing again";

    ramazan.Deactivate();
    // Read after Deactivate, so that exact equality a second later shows no animation still moving
    // the lantern.
    const float stopped = y(0);
    AdvanceSeconds(1);
    EXPECT_FALSE(decoration->ActiveSelf());
    EXPECT_EQ(y(0), stopped) << "stopped where it stood";
}

TEST_F(ThemeApplierTest, RamazanWithoutItsFirstPairOnlyShowsTheDecoration)
{
    const auto lantern = Node::Create("lantern", _crescent.get());
    lantern->MakeRect();
    // The null stands first, so the first pair is incomplete: the container is still shown, but
    // the lantern that is there gets no motion and stays at 0.
    auto& ramazan = _view->Add<RamazanThemeApplier>(_crescent.get(), std::vector<Node*>{nullptr, lantern.get()});
    _crescent->SetActive(false);
    ramazan.Activate();
    EXPECT_TRUE(_crescent->ActiveSelf());
    AdvanceSeconds(1);
    EXPECT_EQ(lantern->Layout().AnchoredPosition.Y, 0);
}

} // namespace
