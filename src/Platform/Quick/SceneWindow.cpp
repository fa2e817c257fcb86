/*
 * Routes the window's events into the scene and draws the scene into that window. An event filter
 * sees each event before Qt does: it asks for a frame when the event may matter, then either
 * consumes it for the scene or lets it go on to Qt's own items. A resize updates the camera and
 * the application's screen data before the scene's items are placed again, since pointer positions
 * and the layout both depend on that size.
 */
#include "Platform/Quick/SceneWindow.h"

#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/ScreenCatcher.h"
#include "Runtime/MainLoop.h"

#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>

namespace Platform {

/// Turns the window's events into the scene's pointer, the back key and pause.
class SceneWindow::Input final : public QObject
{
public:
    explicit Input(SceneWindow& owner) : _owner(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Stays false when Handle does not run to its end, so the event then goes on to Qt as if
        // unfiltered.
        bool consumed = false;
        Guarded([&] { consumed = Handle(*event); });
        return consumed || QObject::eventFilter(watched, event);
    }

private:
    bool Handle(QEvent& event)
    {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::WindowStateChange:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
            // The scene answers input in the next frame, even when nothing else has work.
            MainLoop::RequestFrame();
            break;
        default: break;
        }
        // True means the window never sees the event; the cases that return false only take note
        // of it.
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: return Pointer(static_cast<QMouseEvent&>(event));
        case QEvent::Wheel: return WheelIsCaught(static_cast<QWheelEvent&>(event));
        case QEvent::KeyPress:
            // Escape is consumed even when no application is registered; other keys reach Qt, and
            // so the focused item.
            if (static_cast<QKeyEvent&>(event).key() == Qt::Key_Escape) {
                if (const auto application = Find<Application>())
                    application->PressBackKey();
                return true;
            }
            return false;
        case QEvent::WindowStateChange:
            // Tests the minimised bit alone, so a change to maximised or back to normal reports
            // not paused.
            if (const auto application = Find<Application>())
                application->NotifyPause(_owner._window->windowStates() & Qt::WindowMinimized);
            return false;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (const auto application = Find<Application>())
                application->NotifyFocus(event.type() == QEvent::FocusIn);
            return false;
        case QEvent::Resize: _owner.Resize(); return false;
        default: return false;
        }
    }

    /// A list under a popup does not scroll with the wheel either: the wheel goes to Qt only where no popup, curtain
    /// or overlay catches the pointer.
    static bool WheelIsCaught(const QWheelEvent& event)
    {
        Scene& scene = Scene::Current();
        const QPointF at = event.position();
        // Qt measures y down from the top and the scene up from the bottom: in a window 750 high,
        // y = 100 becomes 650.
        const Node* hit =
            scene.HitTest({static_cast<float>(at.x()), scene.MainCamera().ScreenSize().Y - static_cast<float>(at.y())});
        // The node that was hit must itself carry the catcher; with no hit the wheel goes to Qt.
        return hit && hit->Get<ScreenCatcher>();
    }

    bool Pointer(const QMouseEvent& event)
    {
        Scene& scene = Scene::Current();
        const QPointF at = event.position();
        const Vector2 screen{static_cast<float>(at.x()),
                             scene.MainCamera().ScreenSize().Y - static_cast<float>(at.y())};
        const bool pressed = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
        // Consumed before the hit test, so another button neither starts a gesture nor changes who
        // owns the current one.
        if (pressed && event.button() != Qt::LeftButton)
            return true;
        // A press on a text field and the gesture it starts belong to Qt.
        if (pressed) {
            Node* hit = scene.HitTest(screen);
            const Visual* visual = hit ? hit->Get<Visual>() : nullptr;
            const ItemTouchArea* area = hit ? hit->Get<ItemTouchArea>() : nullptr;
            // Decided at the press and kept until a release, so a drag that leaves the text field
            // still reaches Qt whole.
            _toQt = (visual && visual->PassPointerToQt) || (area && area->PassPointerToQt);
        }
        if (_toQt) {
            if (event.type() == QEvent::MouseButtonRelease)
                _toQt = false;
            return false;
        }
        // Moves are passed on with or without a button held; the release of another button is
        // consumed without ending the scene's press.
        if (pressed)
            scene.Pointer().Press(screen);
        else if (event.type() == QEvent::MouseMove)
            scene.Pointer().Move(screen);
        else if (event.button() == Qt::LeftButton)
            scene.Pointer().Release(screen);
        return true;
    }

    SceneWindow& _owner;
    bool _toQt = false;
};

SceneWindow::SceneWindow() : _window(std::make_unique<QQuickWindow>()), _input(std::make_unique<Input>(*this))
{
    _window->setTitle("Quadrel");
    // Where no view draws (around the screens of a window wider or taller than they are laid out for), the deep
    // green of the felt shows rather than black.
    _window->setColor(QColor(0x12, 0x3d, 0x28));
    _window->resize(DefaultWidth, DefaultHeight);
    _window->setMinimumSize({480, 270});
    // Must exist before the filter is installed, because a resize event uses it.
    _root = new SceneItem(_window->contentItem());
    _window->installEventFilter(_input.get());
    // Gives the camera its first size without waiting for a resize event.
    Resize();
}

SceneWindow::~SceneWindow()
{
    _window->removeEventFilter(_input.get());
}

void SceneWindow::Resize()
{
    // The camera comes first and is set even without an application; Synchronize below then places
    // the items for the new size.
    Scene::Current().MainCamera().SetScreen(
        {static_cast<float>(_window->width()), static_cast<float>(_window->height())});
    if (const auto application = Find<Application>()) {
        application->Screen.Width = _window->width();
        application->Screen.Height = _window->height();
        if (const QScreen* screen = _window->screen()) {
            application->Screen.Dpi = static_cast<float>(screen->logicalDotsPerInch());
            application->Screen.RefreshRate = static_cast<float>(screen->refreshRate());
        }
    }
    _root->Synchronize();
}

QImage SceneWindow::Grab()
{
    // Brings in scene changes made since the last frame, which the picture would otherwise lack.
    _root->Synchronize();
    return _window->grabWindow();
}

} // namespace Platform
