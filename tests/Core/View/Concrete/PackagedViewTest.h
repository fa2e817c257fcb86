#pragma once

#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Engine {
class UiButton;
}

/// Views with their packaged looks and texts (assets/), on the offscreen window.
class PackagedViewTest : public QuickTest
{
protected:
    PackagedViewTest();

    /// Gives the views the packaged texts, in place of whatever texts were provided before.
    static void ProvidePackagedTexts();

    /// Clicks the middle of the item with the mouse, then runs a frame.
    void Click(QQuickItem& item);
    void Click(const Quadrel::Engine::UiButton* button);
    /// Saves the window's picture as `name`.png into the folder that QUADREL_SHOTS names, if it names one.
    void Save(const char* name);
    /// A small picture as a web server sends it, for the players' pictures.
    static std::string SamplePng();
    /// Whether the window, as last drawn, shows the sample picture at a point of the item (the item's own units),
    /// its smoothed edges aside.
    bool SamplePictureAt(const QQuickItem& item, QPointF point) const;
    /// Expects the sample picture drawn over the whole of a round picture and cut at its rim, round or rounded.
    void ExpectCutToItsRim(const QQuickItem* picture, const char* name) const;
};

/// A view generator over a feature's view references, putting its views on one canvas of the given layer, as the
/// game scene does.
class GeneratedViewTest : public PackagedViewTest
{
protected:
    GeneratedViewTest(std::vector<Quadrel::Core::ViewRefPair> references, Platform::SortingLayer canvasLayer);

    /// Loads a view as its controller would.
    template <class TView, class TInterface>
    std::shared_ptr<TView> LoadView(Quadrel::Core::ViewName name, Quadrel::Core::LayerName layer)
    {
        const Quadrel::Core::ViewData data =
            Await(_generator->GetView(name, layer, 0, Quadrel::Core::ViewType::Of<TInterface>()));
        return Runtime::As<TView>(data.View.Lock());
    }

    /// Shows a popup as the controller does, to the end of its opening.
    void Open(Quadrel::Core::BaseView& view);

    std::shared_ptr<Platform::Node> _scene = Platform::Node::Create("Scene");
    std::shared_ptr<Platform::Node> _canvas = Platform::Node::Create("Canvas");
    std::shared_ptr<Platform::Node> _layout = Platform::Node::Create("GameLayout");
    Quadrel::Core::CanvasFactory* _factory = nullptr;
    std::shared_ptr<Quadrel::Core::ViewGenerator> _generator;
};
