#pragma once

#include "Platform/Quick/SceneItem.h"

#include <QImage>
#include <QQuickWindow>

#include <memory>

namespace Platform {

/// The window that shows the scene and feeds it the user's input: the mouse is the finger, Escape is the back key,
/// minimising is pausing. Its size in pixels is the camera's screen.
class SceneWindow final
{
public:
    static constexpr int DefaultWidth = 1334;
    static constexpr int DefaultHeight = 750;

    SceneWindow();
    SceneWindow(const SceneWindow&) = delete;
    SceneWindow& operator=(const SceneWindow&) = delete;
    ~SceneWindow();

    QQuickWindow& Window() { return *_window; }
    SceneItem& Root() { return *_root; }

    /// Draws what the scene shows now, whether or not the window is on screen.
    QImage Grab();

private:
    class Input;

    void Resize();

    std::unique_ptr<QQuickWindow> _window;
    SceneItem* _root;
    std::unique_ptr<Input> _input;
};

} // namespace Platform
