#include "Core/View/Concrete/PackagedViewTest.h"

#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Scene/Canvas.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <cstdlib>
#include <filesystem>

using namespace Platform;

PackagedViewTest::PackagedViewTest()
{
    QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
    ProvidePackagedTexts();
}

void PackagedViewTest::ProvidePackagedTexts()
{
    Provide<Localization>(std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts"));
}

void PackagedViewTest::Click(QQuickItem& item)
{
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, centre.toPoint());
    Step();
}

void PackagedViewTest::Click(const Quadrel::Engine::UiButton* button)
{
    Click(*button->Item());
}

std::string PackagedViewTest::SamplePng()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

void PackagedViewTest::Save(const char* name)
{
    if (const char* folder = std::getenv("QUADREL_SHOTS"))
        _window->Grab().save(QString(folder) + "/" + name + ".png");
}

GeneratedViewTest::GeneratedViewTest(std::vector<Quadrel::Core::ViewRefPair> references, SortingLayer canvasLayer)
{
    _canvas->Add<Canvas>(Sorting{canvasLayer, 0});
    _factory = &_scene->Add<Quadrel::Core::CanvasFactory>(*_canvas);
    _generator = New<Quadrel::Core::ViewGenerator>(*_factory, std::move(references),
                                                   std::vector<Quadrel::Core::ThemeViewRefPair>{}, *_layout);
}

void GeneratedViewTest::Open(Quadrel::Core::BaseView& view)
{
    const Task<> shown = view.Show();
    AdvanceSeconds(1);
    EXPECT_TRUE(shown.IsSucceeded());
    Step();
}
