#include "Platform/Quick/DesktopApp.h"

#include "Platform/Desktop/DesktopHost.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/DesktopOptions.h"
#include "Platform/Quick/DesktopSession.h"
#include "Platform/Quick/DrawnReport.h"
#include "Platform/Quick/LinkRelay.h"
#include "Platform/Quick/SceneWindow.h"

#include <QGuiApplication>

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
        // For the launch benchmark.
        ReportTheFirstFrame(session.Window().Window());
        return session.Exec();
    } catch (const std::exception& error) {
        std::cerr << "quadrel: " << error.what() << "\n";
        return 1;
    }
}

} // namespace Platform
