#pragma once

#include "Platform/Quick/SceneWindow.h"
#include "Platform/Scene/SceneTest.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>

/// The one application object of the test program, on the offscreen platform with the software renderer.
QGuiApplication& GuiApplication();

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
