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

void ChooseQtDefaults()
{
    // Without a real GPU the software renderer is the one that keeps up.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Our frames come at most sixty a second and gather their changes themselves: the window's own wait for more
    // changes after an update is asked for only puts off the drawing, by a wake-up of its own.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

int RunDesktopApp(int argc, char** argv, FirstScene scene)
{
    ChooseQtDefaults();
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
