/*
 * Keeps one reading of the screen and shares it out. CheckScreen compares the camera's pixel size
 * with the stored one and, when they differ, works out the safe area, its world size, centre and
 * pixel ratio before it tells any listener. Registering hands over the stored value at once, and
 * later readings come through the same callback. Awake claims the shared handle and takes the
 * first reading; OnDestroy gives the handle up and tells the listeners that they are dropped.
 */
#include "Engine/Screens/ScreenHandler.h"

#include "Engine/Screens/ISafeAreaListener.h"
#include "Engine/Screens/IScreenPtoUListener.h"
#include "Engine/Screens/IScreenResolutionListener.h"
#include "Engine/Screens/IScreenSizeListener.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Console.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Quadrel::Engine {
namespace {

struct TheHandler
{
    Handle<ScreenHandler> Instance;
};

// Returned by reference: Instance and Awake assign through it, and OnDestroy resets it.
Handle<ScreenHandler>& Known()
{
    return Runtime::RunScoped<TheHandler>().Instance;
}

/// Every listener of a list, for a walk that the listeners may change.
template <class Listener> std::vector<std::shared_ptr<Listener>> Snapshot(const std::vector<Handle<Listener>>& list)
{
    // The locked pointers keep each listener alive until the walk ends, even if an earlier
    // callback drops it. A listener that unregisters during the walk is still called in that
    // round.
    std::vector<std::shared_ptr<Listener>> alive;
    for (const auto& handle : list)
        if (auto listener = handle.Lock())
            alive.push_back(std::move(listener));
    return alive;
}

} // namespace

ScreenHandler* ScreenHandler::Existing()
{
    ScreenHandler* known = Known().Get();
    // A handler whose node is gone or waiting to be destroyed counts as absent, so callers don't
    // register with one that is about to drop them.
    return known && !known->IsDestroyed() && known->NodeOrNull() && !known->GetNode().IsDestroyPending() ? known
                                                                                                         : nullptr;
}

ScreenHandler& ScreenHandler::Instance()
{
    if (ScreenHandler* known = Existing())
        return *known;
    // The scene may hold a handler that has not recorded itself yet; taking it avoids making a
    // second one.
    if (auto* found = Platform::Scene::Current().FindFirst<ScreenHandler>()) {
        Known() = found;
        return *found;
    }
    const auto node = Platform::Node::Create("Screen Handler");
    // The new handler is not recorded here; its Awake does that.
    return node->Add<ScreenHandler>();
}

void ScreenHandler::Awake()
{
    if (ScreenHandler* other = Existing(); other && other != this) {
        // A second handler removes its whole node and returns before it touches the shared handle,
        // so the first one stays in charge.
        GetNode().Destroy();
        return;
    }
    Known() = this;
    CheckScreen();
}

void ScreenHandler::OnDestroy()
{
    // A duplicate destroyed by Awake ends here and leaves the recorded handler's handle alone.
    if (Known().Get() != this)
        return;
    // Reset before the callbacks, so that Existing already answers null while listeners react. A
    // listener that sits in two lists hears OnUnsubscribed twice.
    Known().Reset();
    for (const auto& listener : Snapshot(_screenSizeListeners))
        listener->OnUnsubscribed();
    for (const auto& listener : Snapshot(_safeAreaListeners))
        listener->OnUnsubscribed();
    for (const auto& listener : Snapshot(_screenResolutionListeners))
        listener->OnUnsubscribed();
    for (const auto& listener : Snapshot(_ptoUnitRatioListeners))
        listener->OnUnsubscribed();
    _screenSizeListeners.clear();
    _safeAreaListeners.clear();
    _screenResolutionListeners.clear();
    _ptoUnitRatioListeners.clear();
}

void ScreenHandler::CheckScreen()
{
    const Platform::Camera& camera = Platform::Scene::Current().MainCamera();
    const Platform::Vector2 screen = camera.ScreenSize();
    const int width = static_cast<int>(screen.X);
    const int height = static_cast<int>(screen.Y);
    // Sizes are compared as whole pixels, so on most frames the work ends here.
    if (width == _screenWidth && height == _screenHeight)
        return;
    Runtime::Console::Log("Screen Layout Changed");
    _screenWidth = width;
    _screenHeight = height;

    Platform::Rect safe = camera.SafeArea();
    // With no height the ratio is taken as the widest allowed, which avoids a division by zero.
    const float ratio = safe.Height > 0 ? safe.Width / safe.Height : MaxAspectRatio;
    if (ratio > MaxAspectRatio) {
        // The cut is shared equally by both sides. A safe area 2400 by 1000 has ratio 2.4; at a
        // maximum of 2 it becomes 2000 wide and X moves right by 200.
        const float narrowed = safe.Height * MaxAspectRatio;
        safe.X += (safe.Width - narrowed) / 2;
        safe.Width = narrowed;
    } else if (ratio < MinAspectRatio) {
        // The same for a tall area: 1330 by 1400 at a minimum of 1.33 becomes 1000 high and Y
        // moves up by 200.
        const float lowered = safe.Width / MinAspectRatio;
        safe.Y += (safe.Height - lowered) / 2;
        safe.Height = lowered;
    }
    _safeArea = safe;
    // Taken from the whole screen, not the safe area, and capped at the top end alone.
    _aspectRatio = height > 0 ? std::min(static_cast<float>(width) / static_cast<float>(height), MaxAspectRatio) : 0;

    // The camera keeps its fixed world width up to the widest aspect by itself.
    const Platform::Vector3 lowerLeft = camera.ScreenToWorld(safe.Min());
    const Platform::Vector3 upperRight = camera.ScreenToWorld(safe.Max());
    _safeScreenSize = (upperRight - lowerLeft).XY();
    // The centre of the safe area in world coordinates, which is off the camera's centre when the
    // insets are uneven.
    _origin = lowerLeft.XY() + _safeScreenSize * 0.5f;
    // Screen pixels per world unit: 2000 pixels across 20 units give 100. Zero means that no ratio
    // is known.
    _pixelToUnitRatio = _safeScreenSize.X > 0 ? safe.Width / _safeScreenSize.X : 0;

    // Resolution listeners come first because SpriteSizer and UiSafeAreaPositioner store the
    // resolution here and divide or multiply by it when their second callback arrives.
    for (const auto& listener : Snapshot(_screenResolutionListeners))
        listener->OnScreenResolutionChanged(width, height);
    for (const auto& listener : Snapshot(_screenSizeListeners))
        listener->OnScreenSizeChanged(_safeScreenSize);
    for (const auto& listener : Snapshot(_safeAreaListeners))
        listener->OnSafeAreaChanged(_safeArea);
    for (const auto& listener : Snapshot(_ptoUnitRatioListeners))
        listener->OnScreenPixelToUnitRatioChanged(_pixelToUnitRatio);
}

float ScreenHandler::GetSafeAreaRightGap() const
{
    // The narrowing counts too: on a screen 2400 wide, a safe area from 200 to 2200 leaves a gap
    // of 200.
    return static_cast<float>(_screenWidth) - (_safeArea.X + _safeArea.Width);
}

template <class Listener> bool ScreenHandler::Add(List<Listener>& list, Listener& listener)
{
    // A listener already in the list is refused, so registering twice neither doubles later calls
    // nor repeats the first one.
    if (std::ranges::any_of(list, [&](const Handle<Listener>& known) { return known.Get() == &listener; }))
        return false;
    list.emplace_back(&listener);
    return true;
}

template <class Listener> void ScreenHandler::Remove(List<Listener>& list, Listener& listener)
{
    // Expired handles are swept out along with the listener asked for.
    std::erase_if(list, [&](const Handle<Listener>& known) { return !known || known.Get() == &listener; });
}

void ScreenHandler::RegisterForScreenSize(IScreenSizeListener& listener)
{
    // The callback runs inside the registration, so the listener must be ready for it beforehand.
    // Until a screen has been read, the value is zero.
    if (Add(_screenSizeListeners, listener))
        listener.OnScreenSizeChanged(_safeScreenSize);
}

void ScreenHandler::RegisterForSafeArea(ISafeAreaListener& listener)
{
    if (Add(_safeAreaListeners, listener))
        listener.OnSafeAreaChanged(_safeArea);
}

void ScreenHandler::RegisterForResolution(IScreenResolutionListener& listener)
{
    if (Add(_screenResolutionListeners, listener))
        listener.OnScreenResolutionChanged(_screenWidth, _screenHeight);
}

void ScreenHandler::RegisterForPtoU(IScreenPtoUListener& listener)
{
    if (Add(_ptoUnitRatioListeners, listener))
        listener.OnScreenPixelToUnitRatioChanged(_pixelToUnitRatio);
}

void ScreenHandler::UnregisterForScreenSize(IScreenSizeListener& listener)
{
    Remove(_screenSizeListeners, listener);
}

void ScreenHandler::UnregisterForSafeArea(ISafeAreaListener& listener)
{
    Remove(_safeAreaListeners, listener);
}

void ScreenHandler::UnregisterForResolution(IScreenResolutionListener& listener)
{
    Remove(_screenResolutionListeners, listener);
}

void ScreenHandler::UnregisterForPtoU(IScreenPtoUListener& listener)
{
    Remove(_ptoUnitRatioListeners, listener);
}

} // namespace Quadrel::Engine
