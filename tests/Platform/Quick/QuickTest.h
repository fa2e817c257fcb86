#pragma once

#include "Platform/Quick/SceneWindow.h"
#include "Platform/Scene/SceneTest.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>

#include <functional>

/// The one application object of the test program, on the offscreen platform with the software renderer.
QGuiApplication& GuiApplication();

/// How far apart two pictures of one size are, pixel by pixel, on the largest difference of a colour channel.
struct PictureDifference
{
    /// The largest difference of any pixel
    int Worst = 0;
    /// The pixels that differ by more than the tolerance
    int Apart = 0;
    /// What the first picture has more than the second, summed over every pixel and channel: near 0 where the
    /// pictures differ only by where their edges fall, large where a piece of one is larger or brighter.
    long Gained = 0;
};
PictureDifference Compare(const QImage& picture, const QImage& other, int tolerance = 24);

/// How many times this thread waited while `draw` ran: the raster engine spreads a smoothed or scaled picture, or a
/// see-through fill, taller than a few dozen lines over a pool of threads and waits for them, and draws one copied
/// pixel for pixel, or an opaque fill, alone.
long WaitsWhile(const std::function<void()>& draw);

/// Counts the events of one type that Qt delivers to the objects that it is installed on as a filter.
class EventCounter final : public QObject
{
public:
    explicit EventCounter(QEvent::Type type) : _type(type) {}

    int Count = 0;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == _type)
            ++Count;
        return QObject::eventFilter(receiver, event);
    }

private:
    QEvent::Type _type;
};

/// A scene in an offscreen window drawn by the software renderer, on the stepped clock. Each frame also handles
/// Qt's pending events.
class QuickTest : public SceneTest
{
protected:
    QuickTest();

    void RunFrame(Runtime::TimeSpan elapsed) override;

    /// The colour that the window shows at a point of the screen (y-up pixels).
    QColor PixelAt(Platform::Vector2 screen);
    /// The window point of a screen point.
    QPoint WindowPoint(Platform::Vector2 screen) const;
    /// Clicks the middle of the item with the mouse, then runs a frame.
    void Click(const QQuickItem& item);

    std::unique_ptr<Platform::SceneWindow> _window;
};
