#pragma once

#include "Core/Service/Audio/IAudioController.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Engine {
class IAudioMixerService;
}

namespace Quadrel::Core {

class ITimingManager;
class SettingsModel;

/// Plays the game's sounds through the mixer: it loads the clip table, remembers the last effect of each kind so that
/// it can be stopped, clicks for every button, and mutes everything while the player's sound setting is off.
class AudioController final : public IAudioController, public IDisposable
{
public:
    /// The packaged clip table.
    static constexpr const char* DataKey = "Data/AudioClipsData.json";
    /// The track of every effect.
    static constexpr const char* SfxGroup = "Sfx";
    /// The sound setting is first applied this long after start, once the mixer has settled.
    static constexpr TimeSpan FirstSettingDelay = TimeSpan::FromSeconds(1);

    AudioController(std::shared_ptr<Engine::IAudioMixerService> mixer,
                    const Pellacor::ServiceLocating::IServiceLocator& locator);
    AudioController(std::shared_ptr<Engine::IAudioMixerService> mixer, std::shared_ptr<SettingsModel> settings,
                    const std::shared_ptr<ITimingManager>& timing);

    void PlayMusic(AudioClipType type, float volume = 1) override;
    void PlaySfx(AudioClipType type, float volume = 1, double delay = 0) override;
    void StopMusic() override;
    void StopSfx(AudioClipType type) override;
    void Dispose() override;

    /// Completes once the clip table has loaded, or failed to.
    Task<> Loaded() const { return _clips.GetTask(); }

private:
    Task<> PlayMusicWhenLoaded(AudioClipType type, float volume);
    Task<> PlaySfxWhenLoaded(AudioClipType type, float volume, double delay);
    void ApplySoundSetting();

    std::shared_ptr<Engine::IAudioMixerService> _mixer;
    std::shared_ptr<SettingsModel> _settings;
    TaskCompletionSource<std::optional<AudioClipsData>> _clips;
    std::map<AudioClipType, std::uint64_t> _cachedSfxIds;
    std::shared_ptr<IDisposable> _firstSetting;
    Subscriptions _soundChanged;
    Subscriptions _buttonClicks;
};

} // namespace Quadrel::Core
