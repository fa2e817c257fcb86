/*
 * Sets up the one Qt application, the window and the frame step that the Qt Quick tests share,
 * with helpers to measure and compare what is drawn. The application has to exist before the
 * engine and the window, so the fixture's constructor asks for it first.
 */
#include "Platform/Quick/QuickTest.h"

#include "Platform/Quick/Views.h"
#include "Platform/Scene/Scene.h"

#include <QQuickWindow>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>

QGuiApplication& GuiApplication()
{
    // QGuiApplication keeps references to the count and the array for as long as it lives, so they
    // are static too.
    static int argc = 1;
    static char name[] = "platform_quick_tests";
    static char* argv[] = {name, nullptr};
    // Qt reads the platform when the application is constructed, so this has to be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Never destroyed: Qt's input devices do not survive being torn down among the static destructors.
    static auto* application = new QGuiApplication(argc, argv);
    return *application;
}

long WaitsWhile(const std::function<void()>& draw)
{
    const auto waits = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        // Voluntary context switches: the times this thread gave up the processor to wait. The
        // count only grows, hence the difference below.
        return usage.ru_nvcsw;
    };
    const long before = waits();
    draw();
    return waits() - before;
}

PictureDifference Compare(const QImage& picture, const QImage& other, int tolerance)
{
    // Only the area common to both pictures is compared, and alpha is ignored. For (10, 20, 30)
    // against (40, 20, 10) the largest difference is 30, which is apart at a tolerance of 24,
    // while the gain is -30 + 0 + 20 = -10.
    PictureDifference difference;
    for (int y = 0; y < std::min(picture.height(), other.height()); ++y)
        for (int x = 0; x < std::min(picture.width(), other.width()); ++x) {
            const QRgb a = picture.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            const int most =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            difference.Worst = std::max(difference.Worst, most);
            difference.Apart += most > tolerance ? 1 : 0;
            difference.Gained += (qRed(a) - qRed(b)) + (qGreen(a) - qGreen(b)) + (qBlue(a) - qBlue(b));
        }
    return difference;
}

QuickTest::QuickTest()
{
    GuiApplication();
    Platform::QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
    _window = std::make_unique<Platform::SceneWindow>();
}

void QuickTest::RunFrame(Runtime::TimeSpan elapsed)
{
    // Views are compiled on Qt's loader thread; a frame waits for it rather than racing it.
    constexpr std::chrono::seconds LoaderLimit{30};
    QCoreApplication::processEvents();
    Platform::WaitForCompiledViews(LoaderLimit);
    SceneTest::RunFrame(elapsed);
}

QColor QuickTest::PixelAt(Platform::Vector2 screen)
{
    return _window->Grab().pixelColor(WindowPoint(screen));
}

QPoint QuickTest::WindowPoint(Platform::Vector2 screen) const
{
    // Screen points count up from the bottom and window points down from the top: on a screen 500
    // high, y 120 becomes 380.
    const float height = Platform::Scene::Current().MainCamera().ScreenSize().Y;
    return {static_cast<int>(screen.X), static_cast<int>(height - screen.Y)};
}

void QuickTest::Click(const QQuickItem& item)
{
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, centre.toPoint());
    Step();
}

/// The font library keeps its caches until the process ends, which the leak checker cannot tell from a leak.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
