#include "Platform/Quick/DesktopApp.h"

#include "Platform/Desktop/DesktopHost.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/DesktopOptions.h"
#include "Platform/Quick/DesktopSession.h"
#include "Platform/Quick/DrawnReport.h"
#include "Platform/Quick/LinkRelay.h"
#include "Platform/Quick/SceneWindow.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>
#include <iostream>
#include <vector>

namespace Platform {

int RunDesktopApp(int argc, char** argv, FirstScene scene)
{
    // Without a real GPU the software renderer is the one that keeps up.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Quadrel");
    QGuiApplication::setDesktopFileName("quadrel");
    try {
        const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
        const DesktopOptions options = DesktopOptions::Parse(arguments);
        if (!options.Link.empty() &&
            LinkRelay::Send(options.DataFolder.empty() ? DefaultDataFolder() : options.DataFolder, options.Link))
            return 0;
        DesktopSession session(options);
        session.Start(std::move(scene));
        // For the launch benchmark: the first frame shown writes its time to the file QUADREL_FIRST_FRAME_FILE names.
        if (const QString report = qEnvironmentVariable("QUADREL_FIRST_FRAME_FILE"); !report.isEmpty())
            QObject::connect(
                &session.Window().Window(), &QQuickWindow::frameSwapped, &session.Window().Window(),
                [report] { ReportDrawnNow(report); }, Qt::SingleShotConnection);
        return session.Exec();
    } catch (const std::exception& error) {
        std::cerr << "quadrel: " << error.what() << "\n";
        return 1;
    }
}

} // namespace Platform
