#include "Platform/Quick/DrawnReport.h"
#include "bench/App/BareWindow/FifteenTiles.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

/// A bare Qt Quick window with fifteen tiles on felt, launched beside the game as the floor of its launch. When
/// QUADREL_FIRST_FRAME_FILE names a file, the first frame shown writes its monotonic time there, in nanoseconds, as
/// the game writes the time of its login screen.
int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(Bench::FifteenTilesOnFelt, QUrl());
    const std::unique_ptr<QQuickItem> content(qobject_cast<QQuickItem*>(component.create()));
    if (!content)
        return 1;
    QQuickWindow window;
    window.resize(1334, 750);
    content->setParentItem(window.contentItem());
    Platform::ReportTheFirstFrame(window);
    window.show();
    return application.exec();
}
