#include "Core/View/Concrete/Startup/GameScene.h"
#include "Platform/Quick/DesktopApp.h"

int main(int argc, char** argv)
{
    return Platform::RunDesktopApp(argc, argv, [] { Quadrel::Core::StartGame().Forget(); });
}
