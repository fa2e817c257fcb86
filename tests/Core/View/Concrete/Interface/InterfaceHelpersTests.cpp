/*
 * Exercises three small interface helpers against live objects: scroll focusing on a QML
 * Flickable, a layer that takes one press, and a component that sets a node's sorting. Tests act
 * through the helpers, advance frames or seconds where the effect needs time, and then read the
 * state back from the item or node.
 */
#include "Core/View/Concrete/Interface/ScrollFocusing.h"
#include "Core/View/Concrete/Interface/SortingLayerExposer.h"
#include "Core/View/Concrete/Interface/TopHitLayer.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <QQmlComponent>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// Owns the routines it is asked to run.
class RoutineHost final : public Component
{};

class InterfaceHelpersTest : public QuickTest
{
protected:
    InterfaceHelpersTest()
    {
        QQmlComponent component(&QmlEngine::Get());
        component.setData(R"(import QtQuick
Flickable {
    width: 200; height: 100
    contentWidth: 1000; contentHeight: 100
    flickableDirection: Flickable.HorizontalFlick
    Item { objectName: "card"; x: 850; y: 0; width: 100; height: 100 }
})",
                          {});
        // The unique_ptr owns the created root, and the card found below it is only borrowed.
        _flickable.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_NE(_flickable, nullptr) << component.errorString().toStdString();
        _card = _flickable->findChild<QQuickItem*>("card");
    }

    float ContentX() const { return _flickable->property("contentX").toFloat(); }

    std::unique_ptr<QQuickItem> _flickable;
    QQuickItem* _card = nullptr;
};

TEST_F(InterfaceHelpersTest, FocusingCentresAPointOrAnItemAsFarAsTheContentAllows)
{
    // Centring subtracts half the view's width: 500 - 100 = 400. For 20 that gives -80, which is
    // clamped to 0. The card spans 850 to 950, so its centre gives 900 - 100 = 800, exactly the
    // last position.
    FocusAtPoint(*_flickable, {500, 50});
    EXPECT_FLOAT_EQ(ContentX(), 400) << "the point in the middle of the view";
    FocusAtPoint(*_flickable, {20, 50});
    EXPECT_FLOAT_EQ(ContentX(), 0) << "clamped at the start";
    FocusOnItem(*_flickable, *_card);
    EXPECT_FLOAT_EQ(ContentX(), 800) << "the card's centre, 900, is past the last position";
    EXPECT_EQ(CalculateFocusedScrollPosition(*_flickable, Quadrel::Core::Vector2{500, 0}).Y, 0)
        << "the other axis does not scroll";
}

TEST_F(InterfaceHelpersTest, ASmoothFocusEasesOutOverItsTimeAndEndsOnTheTarget)
{
    const auto host = Node::Create("host");
    auto& component = host->Add<RoutineHost>();
    const RoutineHandle moving = component.StartRoutine(FocusAtPointRoutine(_flickable.get(), {500, 50}, 2));
    // The whole move takes half a second here, so this is its midpoint. A linear move would stand
    // at 200; easing out has to be beyond that but not yet at 400.
    AdvanceSeconds(0.25);
    EXPECT_GT(ContentX(), 200) << "eased out: more than half the way after half the time";
    EXPECT_LT(ContentX(), 400);
    // Brings the total to 0.55 seconds, just past the end, so the routine has finished by itself.
    AdvanceSeconds(0.3);
    EXPECT_FALSE(moving.IsRunning());
    EXPECT_FLOAT_EQ(ContentX(), 400);
}

TEST_F(InterfaceHelpersTest, TheTopHitLayerCatchesOnePressUntilItIsEnabledAgain)
{
    const auto layer = Node::Create("layer");
    auto& collider = layer->Add<BoxCollider2D>(Platform::Vector2{100, 100});
    auto& top = layer->Add<TopHitLayer>(collider);
    int clicks = 0;
    top.OnClick.Add([&] { ++clicks; });
    World().Pointer().Press({10, 10});
    Step();
    World().Pointer().Release({10, 10});
    Step();
    EXPECT_EQ(clicks, 1);
    // Only the collider is switched off by the click. The node stays active until Disable, and
    // Enable has to restore the collider as well.
    EXPECT_FALSE(collider.Enabled());
    EXPECT_TRUE(layer->ActiveSelf());

    top.Disable();
    EXPECT_FALSE(layer->ActiveSelf());
    top.Enable();
    EXPECT_TRUE(collider.Enabled());
}

TEST_F(InterfaceHelpersTest, TheSortingLayerExposerAppliesItsLayerByName)
{
    const auto mesh = Node::Create("mesh");
    mesh->Add<SortingLayerExposer>("TopUI", 4);
    EXPECT_EQ(mesh->EffectiveSorting(), (Sorting{SortingLayer::TopUI, 4}));
    auto& unknown = mesh->Add<SortingLayerExposer>("Backdrop", 2);
    // An unknown name falls back to the Default layer but keeps its order, 2.
    unknown.Apply();
    EXPECT_EQ(mesh->EffectiveSorting(), (Sorting{SortingLayer::Default, 2}));
}

} // namespace
