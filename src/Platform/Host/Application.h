#pragma once

#include "Runtime/Event.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The window as the game sees it, in pixels. The host keeps it current.
struct ScreenFacts
{
    int Width = 1334;
    int Height = 750;
    float Dpi = 160;
    float RefreshRate = 60;
    int DisplayCount = 1;
};

/// The running app: where its files are, what the game asks of the host, and the life-cycle events that the host
/// reports. Reach it with `Get<Application>()`. Events are raised on the main thread.
class Application
{
public:
    /// Creates the data folder, for its owner only, when it is missing.
    Application(std::filesystem::path dataFolder, std::filesystem::path assetsFolder);

    /// Where the app keeps what it writes.
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    const std::filesystem::path& AssetsFolder() const { return _assetsFolder; }

    /// A packaged file such as "Data/BuildModel.json"; absent when it is missing or lies outside the assets folder.
    std::optional<std::string> LoadText(std::string_view relativePath) const;

    /// The memory that the process holds now.
    static std::int64_t UsedMemoryBytes();

    std::string ProductName = "Quadrel";
    std::string Identifier = "com.corvane.quadrel";
    std::string Version;
    /// The link that started the app, or empty.
    std::string StartUrl;
    /// The host was started with the developer switch: the developer overlay may be shown.
    bool DeveloperAids = false;
    /// A machine with nothing but loopback counts as reachable: the servers may well be local.
    NetworkReachability Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    ScreenFacts Screen;

    // Wishes of the game, which the host reads every frame and honours where it can.
    int TargetFrameRate = 60;
    int VSyncCount = 1;
    float RenderScale = 1;
    bool KeepAwake = false;
    bool MultiTouchEnabled = true;

    /// True when the app goes to the background, false when it returns; the two always alternate.
    Event<bool> OnPause;
    Event<bool> OnFocus;
    /// Raised once, when the app is about to end.
    Event<> OnQuit;
    Event<> OnBackKey;
    /// A link was opened while the app runs.
    Event<std::string> OnDeepLink;
    /// An address that the game let out was taken by no program of the system (no browser is set up), so that the
    /// game can tell the player where to go instead.
    Event<std::string> OnUrlNotOpened;
    /// Follows the listeners of a pause or a quit: the last chance to write what they have changed.
    Event<> OnSaveState;
    /// The game called `Quit`; the host ends its loop.
    Event<> OnQuitRequested;

    bool IsPaused() const { return _paused; }
    bool IsFocused() const { return _focused; }
    bool IsQuitRequested() const { return _quitRequested; }

    /// Asks the host to end the app.
    void Quit();

    /// The back key was pressed: a sheet of the host over the game takes it, as a phone's own sheets answer the back
    /// key themselves; otherwise the game hears it through `OnBackKey`.
    void PressBackKey();
    /// Gives the back key to a sheet of the host until `ReleaseBackKey` with the same owner; the last one taken
    /// answers it.
    void TakeBackKey(const void* owner, std::function<void()> answer);
    void ReleaseBackKey(const void* owner);

    // Reports from the host. One that changes nothing raises nothing.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    std::filesystem::path _dataFolder;
    std::filesystem::path _assetsFolder;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    bool _quitReported = false;
    std::vector<std::pair<const void*, std::function<void()>>> _backKeyTakers;
};

} // namespace Platform
