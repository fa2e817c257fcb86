#include "Platform/Host/Application.h"

#include "Platform/Storage/Files.h"

#include <unistd.h>

#include <fstream>
#include <utility>

namespace Platform {

namespace fs = std::filesystem;

Application::Application(fs::path dataFolder, fs::path assetsFolder) :
    _dataFolder(std::move(dataFolder)), _assetsFolder(std::move(assetsFolder))
{
    std::error_code error;
    if (fs::create_directories(_dataFolder, error)) {
        fs::permissions(_dataFolder, fs::perms::owner_all, error);
    }
    if (error) {
        throw FileException("Cannot create the data folder " + _dataFolder.string() + ": " + error.message());
    }
}

std::optional<std::string> Application::LoadText(std::string_view relativePath) const
{
    const fs::path path = fs::path(relativePath).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "..") {
        return std::nullopt;
    }
    return TryReadFile(_assetsFolder / path);
}

std::int64_t Application::UsedMemoryBytes()
{
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

void Application::PressBackKey()
{
    if (_backKeyTakers.empty()) {
        OnBackKey.RaiseGuarded();
        return;
    }
    // A copy: the answer takes its sheet away, and with it the taker.
    const auto answer = _backKeyTakers.back().second;
    answer();
}

void Application::TakeBackKey(const void* owner, std::function<void()> answer)
{
    ReleaseBackKey(owner);
    _backKeyTakers.emplace_back(owner, std::move(answer));
}

void Application::ReleaseBackKey(const void* owner)
{
    std::erase_if(_backKeyTakers, [owner](const auto& taker) { return taker.first == owner; });
}

void Application::Quit()
{
    _quitRequested = true;
    OnQuitRequested.Raise();
}

void Application::NotifyPause(bool paused)
{
    if (std::exchange(_paused, paused) != paused) {
        OnPause.RaiseGuarded(paused);
        if (paused) {
            OnSaveState.RaiseGuarded();
        }
    }
}

void Application::NotifyFocus(bool focused)
{
    if (std::exchange(_focused, focused) != focused) {
        OnFocus.RaiseGuarded(focused);
    }
}

void Application::NotifyQuit()
{
    if (!std::exchange(_quitReported, true)) {
        OnQuit.RaiseGuarded();
        OnSaveState.RaiseGuarded();
    }
}

} // namespace Platform
