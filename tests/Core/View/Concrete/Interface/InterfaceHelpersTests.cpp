#include "Core/View/Concrete/Interface/InterfaceHelpers.h"
#include "Core/View/Concrete/Interface/ScrollFocusing.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <QFont>
#include <QQmlComponent>

#include <filesystem>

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
    AdvanceSeconds(0.25);
    EXPECT_GT(ContentX(), 200) << "eased out: more than half the way after half the time";
    EXPECT_LT(ContentX(), 400);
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
    unknown.Apply();
    EXPECT_EQ(mesh->EffectiveSorting(), (Sorting{SortingLayer::Default, 2}));
}

} // namespace

class TmpAnimateTest : public QuickTest
{
protected:
    TmpAnimateTest()
    {
        QQmlComponent component(&QmlEngine::Get());
        component.setData("import QtQuick\nText { color: \"#336699\" }", {});
        _label.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_NE(_label, nullptr) << component.errorString().toStdString();
        _animate = &_node->Add<TmpAnimate>(*_label);
    }

    QString Text() const { return _label->property("text").toString(); }

    std::unique_ptr<QQuickItem> _label;
    std::shared_ptr<Node> _node = Node::Create("label");
    TmpAnimate* _animate = nullptr;
};

TEST_F(TmpAnimateTest, FadesTheCharactersInOneAfterAnotherAndEndsWithThePlainText)
{
    _label->setProperty("text", "a<b c ");
    _animate->Animate();
    // The first step comes at once: the first character has joined, the second has not.
    EXPECT_TRUE(Text().startsWith(R"(<font color="#19336699">a</font><font color="#00336699">&lt;</font>)"))
        << "the label's own text is never taken as markup: " << Text().toStdString();
    AdvanceSeconds(0.06);
    EXPECT_TRUE(Text().contains(R"(<font color="#32336699">a</font>)")) << Text().toStdString();
    EXPECT_TRUE(Text().contains(R"(<font color="#19336699">&lt;</font>)")) << Text().toStdString();
    AdvanceSeconds(3);
    EXPECT_FALSE(_animate->IsAnimating()) << "a text that ends in a blank ends too";
    EXPECT_EQ(Text(), "a<b c ");
    EXPECT_EQ(_animate->NumberOfLoops, -2);
}

TEST_F(TmpAnimateTest, AnEmptyOrBlankTextEndsAtOnce)
{
    for (const char* text : {"", "  "}) {
        _label->setProperty("text", text);
        _animate->Animate();
        Step();
        EXPECT_FALSE(_animate->IsAnimating()) << '"' << text << '"';
        EXPECT_EQ(Text(), text);
    }
}

class TextSizeSynchronizerTest : public QuickTest
{
protected:
    TextSizeSynchronizerTest()
    {
        Provide<Localization>(std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts"));
    }

    /// A label of the given width on the window, at 30 pixels unless it has to shrink.
    std::unique_ptr<QQuickItem> Label(int width, bool visible = true)
    {
        QQmlComponent component(&QmlEngine::Get());
        component.setData("import QtQuick\nText { height: 40; font.pixelSize: 30; minimumPixelSize: 4; text: "
                          "\"Masaya otur\" }",
                          {});
        std::unique_ptr<QQuickItem> label(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_NE(label, nullptr) << component.errorString().toStdString();
        label->setParentItem(_window->Window().contentItem());
        label->setWidth(width);
        label->setVisible(visible);
        return label;
    }

    static int Size(const QQuickItem& label) { return label.property("font").value<QFont>().pixelSize(); }
};

TEST_F(TextSizeSynchronizerTest, TheShownLabelsTakeTheSmallestSizeAtWhichEachFitsAgainAfterALanguageChange)
{
    const auto wide = Label(400);
    const auto narrow = Label(90);
    const auto hidden = Label(20, false);
    const auto node = Node::Create("texts");
    auto& sync = node->Add<TextSizeSynchronizerComponent>(std::vector{wide.get(), narrow.get(), hidden.get()});
    Step(2);
    EXPECT_FALSE(sync.IsAdjusting());
    const int fitted = Size(*narrow);
    EXPECT_LT(fitted, 30) << "the narrow label has shrunk to fit";
    EXPECT_GT(fitted, 8) << "the hidden, narrower label does not choose the size";
    EXPECT_EQ(Size(*wide), fitted);
    EXPECT_EQ(Size(*hidden), fitted);

    narrow->setWidth(400);
    Get<Localization>().SetCurrentLanguageCode("en");
    Step(2);
    EXPECT_EQ(Size(*wide), 30) << "each label starts again from its own largest size";
    EXPECT_EQ(Size(*narrow), 30);
}
