/*
 * Shared fixture for tests of the popup, loading, transition and server update views, with a
 * listener that writes down what they report. It builds a small scene by hand, with a canvas on
 * the bottom node and a canvas factory, and gives both to a real view generator. Tests load a view
 * through `Load`, press its items with `ClickItem` and compare the words in `Heard`.
 */
#pragma once

#include "Core/View/Concrete/BasicPopupView.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/LoadingView.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/ServerUpdateView.h"
#include "Core/View/Concrete/TileTransitionUiView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <QTest>

using namespace Quadrel::Core;
using namespace Platform;

// One object listens for several kinds of view and keeps a single list, so the order of events
// between them can be checked too.
class FrameworkViewsListener final : public IBasicPopupListener,
                                     public ITransitionListener,
                                     public IServerUpdateListener
{
public:
    void OnLeftButtonPressed() override { Heard.push_back("left"); }
    void OnRightButtonPressed() override { Heard.push_back("right"); }
    void OnOpenAnimationEnded() override { Heard.push_back("covered"); }
    void OnCloseAnimationEnded() override { Heard.push_back("uncovered"); }
    void OnServerReconnect() override { Heard.push_back("reconnect"); }

    std::vector<std::string> Heard;
};

/// The framework's own views, with their packaged looks.
class FrameworkViewsTest : public PackagedViewTest
{
protected:
    FrameworkViewsTest()
    {
        _bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_bottom);
        // Just the views listed here are registered, with no themed ones; a test that needs
        // another view must add its pair.
        _generator = New<ViewGenerator>(
            *_factory,
            std::vector<ViewRefPair>{
                {ViewName::BasicPopupView, ViewOf<BasicPopupView>("Popup", "BasicPopupView")},
                {ViewName::LoadingView, ViewOf<LoadingView>("Loading", "LoadingView")},
                {ViewName::TransitionView, ViewOf<TileTransitionUiView>("Loading", "TransitionView")},
                {ViewName::ServerUpdate, ViewOf<ServerUpdateView>("Popup", "ServerUpdate")}},
            std::vector<ThemeViewRefPair>{}, *_layout);
    }

    template <class T> std::shared_ptr<T> Load(ViewName name, LayerName layer, int order = 0)
    {
        const ViewData data = Await(_generator->GetView(name, layer, order, ViewType::Of<T>()));
        // The result holds the view through a handle, which is locked here so that the caller
        // shares ownership.
        return As<T>(data.View.Lock());
    }

    void ClickItem(QQuickItem& item)
    {
        // An item 40 by 20 placed unscaled at (100, 50) is clicked at (120, 60). The click goes to
        // the window and not to the item, so something lying on top would receive it instead.
        const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
        QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The nodes are declared before the generator that refers to them, so they are destroyed after
    // it.
    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _bottom = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<FrameworkViewsListener> _listener = New<FrameworkViewsListener>();
};
