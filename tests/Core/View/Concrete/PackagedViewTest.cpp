/*
 * Gives view tests the packaged looks and texts, mouse clicks, screenshots and a pixel check for a
 * sample picture, and adds a canvas with a view generator for tests that load whole views. The
 * base constructor provides assets and texts, so they are in place before a derived fixture loads
 * its view.
 */
#include "Core/View/Concrete/PackagedViewTest.h"

#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Scene/Canvas.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <cmath>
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
    // The click goes to the window and not to the item, so whatever lies on top at that point
    // receives it.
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
    // The format has to be named, as a buffer has no file name to tell it from.
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

bool PackagedViewTest::SamplePictureAt(const QQuickItem& item, QPointF point) const
{
    const QImage shot = _window->Grab();
    const double scale = shot.width() / _window->Window().width();
    // The distances of the three channels are summed below: the sample's own (0, 128, 0) gives 0,
    // while white gives 255 + 127 + 255 = 637, far over the limit of 40.
    const QColor colour = shot.pixelColor((item.mapToScene(point) * scale).toPoint());
    // The sample's dark green.
    return std::abs(colour.red()) + std::abs(colour.green() - 128) + std::abs(colour.blue()) < 40;
}

void PackagedViewTest::ExpectCutToItsRim(const QQuickItem* picture, const char* name) const
{
    ASSERT_NE(picture, nullptr) << name;
    ASSERT_TRUE(picture->property("ready").toBool()) << name << ": the picture has not arrived";
    // The width stands for the height as well, so the picture has to be square.
    const double side = picture->width();
    EXPECT_TRUE(SamplePictureAt(*picture, {side / 2, side / 2})) << name;
    EXPECT_TRUE(SamplePictureAt(*picture, {3, side / 2})) << name << ": the picture fills its frame to the edge";
    // In a round picture 100 wide, the point (1, 1) lies about 69 from the centre, outside the
    // radius of 50.
    EXPECT_FALSE(SamplePictureAt(*picture, {1, 1})) << name << ": the picture's square corner stays within the rim";
    EXPECT_FALSE(SamplePictureAt(*picture, {side - 1, side - 1})) << name;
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
    // Show is started and not awaited, because the opening needs time to pass. A view that takes
    // longer than the second given here fails the check below.
    const Task<> shown = view.Show();
    AdvanceSeconds(1);
    EXPECT_TRUE(shown.IsSucceeded());
    Step();
}
