/*
 * Writes a PNG of each selected screen into the folder given on the command line. main walks the
 * list from Shots() and hands each shot to Photograph, which builds a fresh stage, grabs its
 * window and saves the picture. A shot that fails is reported and the rest still run. The exit
 * code is 0 when no shot failed, 1 when one did and 2 for a wrong argument count.
 */
#include "Tools/Screenshots/Shots/Shots.h"

#include "Platform/Quick/DesktopSession.h"
#include "Platform/Quick/SceneWindow.h"

#include <QGuiApplication>

#include <filesystem>
#include <iostream>

namespace {

bool Photograph(const Quadrel::Tools::Shot& shot, const std::filesystem::path& folder)
{
    Quadrel::Tools::ShotStage stage(shot);
    if (!stage.Failure().empty()) {
        std::cerr << shot.Name << ": " << stage.Failure() << "\n";
        return false;
    }
    const auto file = folder / (shot.Name + ".png");
    if (!stage.Session().Window().Grab().save(QString::fromStdString(file.string()))) {
        std::cerr << "Cannot write " << file << "\n";
        return false;
    }
    std::cout << file.string() << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QGuiApplication is constructed, so this has to be set
    // before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: quadrel-screenshots DIR [NAME-PREFIX]\n";
        return 2;
    }
    // A prefix renders only the shots whose names start with it.
    const std::string only = argc == 3 ? argv[2] : "";
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool allWritten = true;
    for (const Quadrel::Tools::Shot& shot : Quadrel::Tools::Shots()) {
        if (!shot.Name.starts_with(only))
            continue;
        try {
            // Photograph stands to the left of && so that it still runs after an earlier shot has
            // failed.
            allWritten = Photograph(shot, folder) && allWritten;
        } catch (const std::exception& failure) {
            std::cerr << shot.Name << ": " << failure.what() << "\n";
            allWritten = false;
        }
    }
    return allWritten ? 0 : 1;
}
