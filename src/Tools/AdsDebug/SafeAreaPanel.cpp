/*
 * Turns the camera's safe area into anchors, which are fractions of the screen, and places the
 * panel by them within its parent. Awake applies this first and Update repeats it, so a resized
 * parent takes effect even while the safe area stays the same. The anchors are kept between calls
 * and worked out again only for a new safe area.
 */
#include "Tools/AdsDebug/SafeAreaPanel.h"

#include "Packages/CorvaneAds/Context/UserContext.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Corvane::Ads::DebugMenu {

void SafeAreaPanel::Awake()
{
    if (!Panel) {
        AdLogger::Error("Cannot apply safe area - no RectTransform found on " + GetNode().Name());
        GetNode().Destroy();
        return;
    }
    ApplySafeArea();
}

void SafeAreaPanel::ApplySafeArea()
{
    if (!Panel || !Panel->parentItem())
        return;
    const Platform::Camera& camera = Platform::Scene::Current().MainCamera();
    const Platform::Rect safeArea = camera.ScreenSafeArea();
    const Platform::Vector2 screen = camera.ScreenSize();
    // A screen without a size would mean dividing by zero. LastSafeArea is left alone in that
    // case, so the next Update tries again.
    if (!(safeArea == LastSafeArea) && screen.X > 0 && screen.Y > 0) {
        LastSafeArea = safeArea;
        AnchorMin = {safeArea.X / screen.X, safeArea.Y / screen.Y};
        AnchorMax = {(safeArea.X + safeArea.Width) / screen.X, (safeArea.Y + safeArea.Height) / screen.Y};
    }
    // The anchors are fractions of the parent, which the screen's shape resizes.
    const QSizeF parent = Panel->parentItem()->size();
    const double left = AnchorMin.X * parent.width();
    // Anchors count up from the bottom, while Qt Quick counts y down from the top. With
    // AnchorMax.Y at 0.95 and a parent 800 high, the top lies at 0.05 * 800 = 40.
    const double top = (1 - AnchorMax.Y) * parent.height();
    Panel->setPosition({left, top});
    Panel->setSize({(AnchorMax.X - AnchorMin.X) * parent.width(), (AnchorMax.Y - AnchorMin.Y) * parent.height()});
}

} // namespace Corvane::Ads::DebugMenu
