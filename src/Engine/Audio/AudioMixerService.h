#pragma once

#include "Engine/Audio/IAudioMixerService.h"
#include "Platform/Scene/Component.h"

#include <map>
#include <memory>
#include <vector>

namespace Platform {
class IAudio;
}

namespace Quadrel::Engine {

/// The mixer on the host's sound: a pool of effect sources whose clips end after their length, and the music. Without
/// a sound facility it creates no sources and plays nothing.
class AudioMixerService final : public Platform::Component, public IAudioMixerService
{
public:
    static constexpr const char* MusicGroup = "Music";
    static constexpr float MuteValue = -80;
    static constexpr float MaxVolumeValue = 0;
    /// How long an effect whose length cannot be read keeps its source.
    static constexpr TimeSpan UnknownClipLength = TimeSpan::FromSeconds(1);

    /// `tracks` are the mixer's groups besides the music; `audio` is the host's sound, or null for none.
    AudioMixerService(std::shared_ptr<Platform::IAudio> audio, std::vector<std::string> tracks, int sfxPoolSize);

    void PlayMusic(const AudioClip& clip, float volume) override;
    std::uint64_t PlaySfx(const std::string& track, const AudioClip& clip, float volume) override;
    void PlaySfxWithDelay(double delay, const std::string& track, const AudioClip& clip, float volume,
                          std::function<void(std::uint64_t)> onSuccess) override;
    void StopSfx(std::uint64_t id) override;
    void StopMusic() override;
    float MusicVolume() const override { return _musicVolume; }
    void SetMusicVolume(float volume) override;
    float SfxVolume() const override { return _sfxVolume; }
    void SetSfxVolume(float volume) override;

    /// The mixer's level for a volume: linear in decibels from -80 (0 and below) to 0 (1 and above).
    static float ToDecibels(float volume);
    std::size_t PlayingCount() const { return _activePool.size(); }
    bool IsMusicPlaying() const { return !_musicClip.empty(); }

protected:
    void Awake() override;

private:
    struct AudioPoolItem
    {
        bool IsPlaying = false;
        std::uint64_t Id = 0;
        AudioClip Clip;
    };

    Platform::Routine StopAfter(TimeSpan length, std::uint64_t id);
    /// The music group's level: its volume, and the gain of the music that plays.
    float MusicLevel() const;
    Platform::Routine PlayLater(double delay, std::string track, AudioClip clip, float volume,
                                std::function<void(std::uint64_t)> onSuccess);

    std::shared_ptr<Platform::IAudio> _audio;
    std::vector<std::string> _trackNames;
    int _sfxPoolSize;
    std::vector<std::string> _tracks;
    std::vector<AudioPoolItem> _audioPool;
    std::map<std::uint64_t, std::size_t> _activePool;
    std::uint64_t _idCounter = 0;
    float _musicVolume = 1;
    float _sfxVolume = 1;
    AudioClip _musicClip;
    float _musicSourceVolume = 1;
};

} // namespace Quadrel::Engine
