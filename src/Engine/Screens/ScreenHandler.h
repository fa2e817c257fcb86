#pragma once

#include "Engine/Screens/ISafeAreaListener.h"
#include "Engine/Screens/IScreenPtoUListener.h"
#include "Engine/Screens/IScreenResolutionListener.h"
#include "Engine/Screens/IScreenSizeListener.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Engine {

/// Watches the screen once a frame. When its pixel size changes it works out the effective safe area (the host's safe
/// area narrowed so that its aspect stays between `MinAspectRatio` and `MaxAspectRatio`), measures it in world units
/// and tells the registered listeners. There is one for the whole run.
class ScreenHandler final : public Platform::Component
{
public:
    /// The scene's handler, made on a node of its own when there is none yet.
    static ScreenHandler& Instance();
    /// The handler, or null when there is none or it is going away.
    static ScreenHandler* Existing();

    void RegisterForScreenSize(IScreenSizeListener& listener);
    void RegisterForSafeArea(ISafeAreaListener& listener);
    void RegisterForResolution(IScreenResolutionListener& listener);
    void RegisterForPtoU(IScreenPtoUListener& listener);
    void UnregisterForScreenSize(IScreenSizeListener& listener);
    void UnregisterForSafeArea(ISafeAreaListener& listener);
    void UnregisterForResolution(IScreenResolutionListener& listener);
    void UnregisterForPtoU(IScreenPtoUListener& listener);

    Platform::Vector2 ReferenceResolution{1334, 750};
    float MinAspectRatio = 1.33f;
    float MaxAspectRatio = 2;

    Platform::Vector2 Origin() const { return _origin; }
    float CurrentAspectRatio() const { return _aspectRatio; }
    Platform::Rect SafeArea() const { return _safeArea; }
    Platform::Vector2 SafeScreenSize() const { return _safeScreenSize; }
    float PixelToUnitRatio() const { return _pixelToUnitRatio; }
    float GetSafeAreaRightGap() const;

    /// Looks at the screen now; the handler does this every frame.
    void CheckScreen();

protected:
    void Awake() override;
    void Update() override { CheckScreen(); }
    void OnDestroy() override;

private:
    template <class Listener> using List = std::vector<Handle<Listener>>;
    template <class Listener> static bool Add(List<Listener>& list, Listener& listener);
    template <class Listener> static void Remove(List<Listener>& list, Listener& listener);

    int _screenWidth = 0;
    int _screenHeight = 0;
    Platform::Vector2 _origin{};
    Platform::Vector2 _safeScreenSize{};
    float _pixelToUnitRatio = 0;
    float _aspectRatio = 0;
    Platform::Rect _safeArea{};
    List<IScreenSizeListener> _screenSizeListeners;
    List<ISafeAreaListener> _safeAreaListeners;
    List<IScreenResolutionListener> _screenResolutionListeners;
    List<IScreenPtoUListener> _ptoUnitRatioListeners;
};

} // namespace Quadrel::Engine
