#include "Platform/Quick/DesktopApp.h"
#include "Tools/Demo/DemoTable.h"

int main(int argc, char** argv)
{
    return Platform::RunDesktopApp(argc, argv, [] { Quadrel::Tools::ShowDemoTable().Forget(); });
}
