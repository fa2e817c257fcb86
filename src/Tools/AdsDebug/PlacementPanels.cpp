/*
 * Answers the placement panels' questions about the device and its screen, and passes their
 * messages to the debug UI as toasts.
 */
#include "Tools/AdsDebug/PlacementPanels.h"

#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/Commons.h"

#include <QSysInfo>

namespace Corvane::Ads::DebugMenu {

std::string DeviceModel()
{
    return Runtime::ToLower(QSysInfo::prettyProductName().toStdString());
}

bool IsInLandscape()
{
    const Platform::Vector2 screen = Platform::Scene::Current().MainCamera().ScreenSize();
    // A square screen counts as landscape, because equal sides pass the test.
    return screen.X >= screen.Y;
}

void PanelToast(const std::string& message)
{
    Commons::ShowDebugUI(Commons::DebugUIType::Toast, message);
}

} // namespace Corvane::Ads::DebugMenu
