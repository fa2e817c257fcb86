#pragma once

#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Canvas.h"
#include "Support/TemporaryFolder.h"

#include <QPointF>

#include <fstream>

/// A view made of the shared widgets, on a canvas, for the widgets' components to drive.
class WidgetTest : public QuickTest
{
protected:
    WidgetTest()
    {
        Platform::QmlEngine::SetAssets(_assets.Path());
        const std::filesystem::path assets = QUADREL_ASSETS_DIR;
        for (const char* shared : {"Widgets", "Art", "Theme.qml"})
            std::filesystem::copy(assets / shared, _assets.Path() / shared, std::filesystem::copy_options::recursive);
        _canvas->Add<Platform::Canvas>(Platform::Sorting{Platform::SortingLayer::UI, 0});
    }

    /// Loads a view whose root item is `qml` (without the imports).
    Platform::Node& LoadPanel(const std::string& qml)
    {
        std::filesystem::create_directories(_assets.Path() / "Views" / "Test");
        std::ofstream(_assets.Path() / "Views" / "Test" / "Panel.qml") << "import QtQuick\nimport Widgets\n" << qml;
        const auto loading = Platform::LoadView("Test", "Panel", _canvas.get());
        RunUntil([&] { return loading.IsCompleted(); });
        _view = loading.Result();
        return *_view;
    }

    QQuickItem& Item(const char* field) const
    {
        return Platform::FieldOf(*_view->Get<Platform::Visual>()->Item(), field);
    }

    /// The screen point (y up) at the centre of an item.
    Platform::Vector2 Centre(const QQuickItem& item) const
    {
        const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
        return {static_cast<float>(centre.x()), World().MainCamera().ScreenSize().Y - static_cast<float>(centre.y())};
    }

    void Click(const QQuickItem& item)
    {
        World().Pointer().Press(Centre(item));
        World().Pointer().Release(Centre(item));
    }

    TemporaryFolder _assets;
    std::shared_ptr<Platform::Node> _canvas = Platform::Node::Create("canvas");
    std::shared_ptr<Platform::Node> _view;
};
