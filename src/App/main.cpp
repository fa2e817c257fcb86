#include "App/AppScene.h"
#include "Platform/Quick/DesktopApp.h"

int main(int argc, char** argv)
{
    return Platform::RunDesktopApp(argc, argv, [] { Quadrel::App::StartGame().Forget(); });
}
