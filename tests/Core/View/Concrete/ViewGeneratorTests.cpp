/*
 * Follows a view from the request to its place in the scene and back out again. The generator
 * looks the name up in its reference lists, gets a canvas for the layer and order from the
 * factory, and the view is loaded under that canvas in a later frame. On the way out the view is
 * disposed, the generator is told so, and an emptied canvas goes off at the end of the frame. The
 * fixture writes its own small QML files into a temporary folder, one that loads and one that
 * cannot be parsed.
 */
#include "Core/Utils/TarvoException.h"
#include "Core/View/Concrete/BlockerView.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/ObjectView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Interface/IBasicPopupView.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Support/TemporaryFolder.h"

#include <fstream>

using namespace Quadrel::Core;
using namespace Platform;
using testing::HasSubstr;

namespace {

// Adds no interface to MonoView, so a request for it as an IBasicPopupView has to fail on the
// type.
class PlainView final : public MonoView
{};

/// A world object with nothing of its own.
class TableObject final : public ObjectView
{};

class ViewGeneratorTest : public QuickTest
{
protected:
    ViewGeneratorTest()
    {
        // A reference such as ("Test", "Panel") is found at Views/Test/Panel.qml below this
        // folder, which is where Write() puts its files.
        QmlEngine::SetAssets(_assets.Path());
        Write("Test/Panel.qml", "import QtQuick\nRectangle { width: 300; height: 200; color: \"gold\" }\n");
        // The width has no value, which is a QML syntax error, so a request for StoreView fails
        // while loading.
        Write("Test/Broken.qml", "import QtQuick\nRectangle { width: }\n");
        _bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _bottom->SetTag(CanvasFactory::DefaultCanvasTag);
        _factory = &_scene->Add<CanvasFactory>(*_bottom);
        // LoginView stands in both lists under different types, so the type of the loaded view
        // tells which entry was used. FriendsView stands in neither, and the test of a missing
        // reference relies on that.
        _generator =
            New<ViewGenerator>(*_factory,
                               std::vector<ViewRefPair>{{ViewName::SettingsView, ViewOf<PlainView>("Test", "Panel")},
                                                        {ViewName::LoginView, ViewOf<PlainView>("Test", "Panel")},
                                                        {ViewName::StoreView, ViewOf<PlainView>("Test", "Broken")},
                                                        {ViewName::Tile, ViewOf<TableObject>("Test", "Panel", true)}},
                               std::vector<ThemeViewRefPair>{
                                   {ThemeType::Summer, {{ViewName::LoginView, ViewOf<BlockerView>("Test", "Panel")}}}},
                               *_layout);
    }

    void Write(const std::string& path, const std::string& text)
    {
        const auto file = _assets.Path() / "Views" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // The cast is to a reference, so a view that is no Component throws std::bad_cast instead of
    // giving a null pointer.
    Node& NodeOf(const ViewData& data) { return dynamic_cast<Component&>(*data.View.Get()).GetNode(); }

    // Declared first and therefore destroyed last, so the files outlive the nodes and the
    // generator that use them.
    TemporaryFolder _assets;
    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _bottom = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    // Borrowed: the component was added to _scene and is reached through this pointer only while
    // that node lives.
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
};

TEST_F(ViewGeneratorTest, ViewsOfOneLayerAndOrderShareACanvasAndLoadOnlyAfterTheRequest)
{
    // All three requests are made before one is awaited, so the first two have to agree on their
    // canvas while neither view is loaded yet.
    const auto first = _generator->GetViewFromTop<IView>(ViewName::SettingsView, 100);
    const auto second = _generator->GetViewFromTop<IView>(ViewName::SettingsView, 100);
    const auto third = _generator->GetViewFromTop<IView>(ViewName::SettingsView, 150);
    // No frame has run since the request, so even a view that could load at once must still be
    // pending.
    EXPECT_FALSE(first.IsCompleted());
    const ViewData a = Await(first), b = Await(second), c = Await(third);
    EXPECT_EQ(NodeOf(a).Parent(), NodeOf(b).Parent());
    EXPECT_NE(NodeOf(a).Parent(), NodeOf(c).Parent());
    // The order appears negated in the canvas's name: order 100 gives "-100", while the sorting
    // below keeps 100.
    EXPECT_EQ(NodeOf(a).Parent()->Name(), "TopUI Layer Canvas -100");
    EXPECT_EQ(NodeOf(a).Parent()->EffectiveSorting(), (Sorting{SortingLayer::TopUI, 100}));
    EXPECT_EQ(a.LayerName, LayerName::TopUI);
    EXPECT_EQ(c.SortingOrder, 150);
    // Three views need two canvases, one for order 100 and one for order 150.
    EXPECT_EQ(_factory->GetCanvases(SortingLayer::TopUI)->size(), 2u);
    EXPECT_EQ(NodeOf(a).Parent()->Get<CanvasPlane>()->PlaneDistance, 100);
    // Order 150 gets the same distance as order 100, because the order is clamped before the
    // distance is worked out. Only the sorting order still tells the two canvases apart.
    EXPECT_EQ(NodeOf(c).Parent()->Get<CanvasPlane>()->PlaneDistance, 100);
}

TEST_F(ViewGeneratorTest, PlaneDistancesFollowTheLayerAndTheClampedOrder)
{
    struct Case
    {
        LayerName Layer;
        int Order;
        float Distance;
    };
    // The MiddleUI cases fit a distance of 900 less 6 for each step of order: order 10 gives 900 -
    // 60 = 840. Order -3 counts as 0 and stays at 900. Order 80 gives 600, which is what order 50
    // would give (900 - 300), so the order is held at both ends.
    for (const Case& c :
         {Case{LayerName::MiddleUI, 10, 840}, Case{LayerName::MiddleUI, -3, 900}, Case{LayerName::MiddleUI, 80, 600},
          Case{LayerName::TopUI, 0, 500}, Case{LayerName::BottomUI, 5, 1000}, Case{LayerName::Overlay, 7, 50},
          Case{LayerName::Game, 0, 2000}})
        EXPECT_EQ(CanvasFactory::CalculatePlaneDistance(c.Order, c.Layer), c.Distance)
            << EnumName(c.Layer) << " " << c.Order;
    EXPECT_EQ(CanvasFactory::GetSortingLayer(LayerName::Game), SortingLayer::UI);
    EXPECT_EQ(CanvasFactory::GetSortingLayer(LayerName::Overlay), SortingLayer::Transition);
}

TEST_F(ViewGeneratorTest, ANameWithoutAReferenceFaultsTheRequestInALaterFrame)
{
    // The missing reference is not thrown at the caller: the call returns a pending request, and
    // the fault arrives in it once frames have run.
    const auto request = _generator->GetViewFromMiddle<IView>(ViewName::FriendsView, 10);
    EXPECT_FALSE(request.IsCompleted());
    RunUntil([&] { return request.IsCompleted(); });
    ASSERT_TRUE(request.IsFaulted());
    try {
        // Result() throws the stored fault. If it returned instead, the next line would report
        // that.
        request.Result();
        ADD_FAILURE() << "the request succeeded";
    } catch (const TarvoException& error) {
        EXPECT_EQ(
            error.Message(),
            "[ViewGenerator]::CreateView: FriendsView MiddleUI Layer Canvas -10 IView couldn't find in any list.");
    }
}

TEST_F(ViewGeneratorTest, AViewThatFailsToLoadOrLacksTheTypeFaultsAndLeavesNothingBehind)
{
    // Two different failures on one canvas: the first view's QML does not parse, the second view
    // loads but lacks the requested interface.
    const auto broken = _generator->GetViewFromMiddle<IView>(ViewName::StoreView, 3);
    const auto wrongType = _generator->GetViewFromMiddle<IBasicPopupView>(ViewName::SettingsView, 3);
    RunUntil([&] { return broken.IsCompleted() && wrongType.IsCompleted(); });
    // One more frame runs before the children are counted, so that removal put off to a frame's
    // end has happened.
    Step();
    for (const auto& request : {broken, wrongType}) {
        ASSERT_TRUE(request.IsFaulted());
        try {
            request.Result();
            ADD_FAILURE() << "the request succeeded";
        } catch (const TarvoException& error) {
            EXPECT_THAT(error.Message(), HasSubstr("created, but error occurred."));
        }
    }
    // The canvas made for the two requests is still found by name; only the failed views must be
    // gone from it.
    EXPECT_EQ(World().Find("MiddleUI Layer Canvas -3")->ChildCount(), 0u);
}

TEST_F(ViewGeneratorTest, ACanvasGoesOffAtTheEndOfTheFrameOfItsLastRelease)
{
    const ViewData a = Await(_generator->GetViewFromMiddle<IView>(ViewName::SettingsView, 2));
    const ViewData b = Await(_generator->GetViewFromMiddle<IView>(ViewName::SettingsView, 2));
    // The same node is watched through the whole test, since an empty canvas is switched off and
    // later reused, not destroyed.
    Node& canvas = *NodeOf(a).Parent();

    a.View->Dispose();
    // Disposing a view and reporting it are two steps, and the report names the canvas by layer
    // and order.
    _generator->OnViewDisposed(a.ViewName, a.LayerName, a.SortingOrder);
    Step();
    EXPECT_TRUE(canvas.ActiveSelf()) << "another view is still on it";

    b.View->Dispose();
    _generator->OnViewDisposed(b.ViewName, b.LayerName, b.SortingOrder);
    // A second report for the same view, when none is left on the canvas, must not upset the
    // pending switch-off.
    _generator->OnViewDisposed(b.ViewName, b.LayerName, b.SortingOrder);
    EXPECT_TRUE(_factory->HasPendingSwitchOff(LayerName::MiddleUI));
    Step();
    EXPECT_FALSE(canvas.ActiveSelf());
    EXPECT_FALSE(_factory->HasPendingSwitchOff(LayerName::MiddleUI));

    // The request itself turns the canvas on again, before the view has loaded.
    const auto again = _generator->GetViewFromMiddle<IView>(ViewName::SettingsView, 2);
    EXPECT_TRUE(canvas.ActiveSelf());
    const ViewData c = Await(again);
    c.View->Dispose();
    _generator->OnViewDisposed(c.ViewName, c.LayerName, c.SortingOrder);
    // The canvas is empty and due to go off at the end of this frame when the new request comes,
    // which has to call that off.
    const auto replacement = _generator->GetViewFromMiddle<IView>(ViewName::SettingsView, 2);
    Step();
    EXPECT_TRUE(canvas.ActiveSelf()) << "a request in the same frame keeps the canvas on";
    Await(replacement);
}

TEST_F(ViewGeneratorTest, TheDefaultCanvasStaysOnAndWorldViewsTouchNoCanvas)
{
    const ViewData login = Await(_generator->GetViewFromBottom<IView>(ViewName::LoginView));
    EXPECT_EQ(NodeOf(login).Parent(), _bottom.get());
    EXPECT_TRUE(dynamic_cast<BlockerView*>(login.View.Get())) << "the theme list's entry came last";
    login.View->Dispose();
    _generator->OnViewDisposed(login.ViewName, login.LayerName, login.SortingOrder);
    Step(2);
    EXPECT_TRUE(_bottom->ActiveSelf());

    const ObjectViewData tile = Await(_generator->GetViewInWorld<ObjectView>(ViewName::Tile));
    auto* object = dynamic_cast<ObjectView*>(tile.ObjectView.Get());
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->IsInitialized());
    EXPECT_EQ(object->Transform()->Parent(), _layout.get());
    EXPECT_EQ(tile.LayerName, LayerName::Game);
    // The Game layer has no canvas to switch off, so this report must leave nothing pending for
    // it.
    _generator->OnViewDisposed(tile.ViewName, tile.LayerName, tile.SortingOrder);
    EXPECT_FALSE(_factory->HasPendingSwitchOff(LayerName::Game));

    // The switch is made on the layout node, which moves to another Z position, and the tile below
    // it follows without being told itself.
    _generator->ChangeGameParentRenderState(false);
    EXPECT_FALSE(object->Transform()->IsRendered());
    EXPECT_EQ(_layout->Position().Z, ViewGenerator::NotRenderedZPosition);
    _generator->ChangeGameParentRenderState(true);
    EXPECT_TRUE(object->Transform()->IsRendered());
    EXPECT_EQ(_layout->Position().Z, ViewGenerator::RenderedZPosition);
}

} // namespace
