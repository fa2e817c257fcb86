/*
 * Plays effects from a fixed set of source slots and one music clip through the host's sound.
 * Awake fills the slots and the accepted tracks, so before it has run every PlaySfx returns 0. A
 * started effect takes a slot, gets an id and starts a timer routine that ends in StopSfx, the
 * same path an early stop takes. Without a sound object the track list stays empty, and that keeps
 * PlaySfx from ever reaching the null pointer.
 */
#include "Engine/Audio/AudioMixerService.h"

#include "Platform/Audio/Audio.h"

#include <algorithm>
#include <cmath>

namespace Quadrel::Engine {

// A negative pool size becomes 0 here, because Awake converts it to an unsigned size.
AudioMixerService::AudioMixerService(std::shared_ptr<Platform::IAudio> audio, std::vector<std::string> tracks,
                                     int sfxPoolSize) :
    _audio(std::move(audio)), _trackNames(std::move(tracks)), _sfxPoolSize(std::max(sfxPoolSize, 0))
{}

void AudioMixerService::Awake()
{
    if (!_audio)
        return;
    _audioPool.resize(static_cast<std::size_t>(_sfxPoolSize));
    // Duplicates are dropped, and the music group is left out, so an effect can't be played on it.
    for (const std::string& track : _trackNames)
        if (track != MusicGroup && std::ranges::find(_tracks, track) == _tracks.end())
            _tracks.push_back(track);
}

float AudioMixerService::ToDecibels(float volume)
{
    if (volume < 0)
        return MuteValue;
    // Linear in decibels: 0.5 gives -80 + 80 * 0.5 = -40.
    return MuteValue + (MaxVolumeValue - MuteValue) * std::min(volume, 1.f);
}

void AudioMixerService::SetMusicVolume(float volume)
{
    _musicVolume = volume;
    if (_audio)
        _audio->SetVolume(Platform::AudioGroup::Music, MusicLevel());
}

float AudioMixerService::MusicLevel() const
{
    // The logarithm below has no finite value at 0, so silence is handled first.
    if (_musicSourceVolume <= 0)
        return MuteValue;
    const float gain = 20 * std::log10(std::min(_musicSourceVolume, 1.f));
    // With both volumes at 0.5 this is -40 - 6.02, about -46; sums below -80 are held at -80.
    return std::max(MuteValue, ToDecibels(_musicVolume) + gain);
}

void AudioMixerService::SetSfxVolume(float volume)
{
    _sfxVolume = volume;
    if (_audio)
        _audio->SetVolume(Platform::AudioGroup::Effects, ToDecibels(volume));
}

std::uint64_t AudioMixerService::PlaySfx(const std::string& track, const AudioClip& clip, float volume)
{
    if (std::ranges::find(_tracks, track) == _tracks.end() || clip.empty() || volume == 0)
        return 0;
    const auto free = std::ranges::find_if(_audioPool, [](const AudioPoolItem& item) { return !item.IsPlaying; });
    if (free == _audioPool.end())
        return 0;
    // Incremented before use, so the first id is 1 and 0 stays free to mean that nothing played.
    const std::uint64_t id = ++_idCounter;
    *free = {true, id, clip};
    _audio->PlayEffect(clip);
    const std::optional<double> length = _audio->ClipLength(clip);
    StartRoutine(StopAfter(length ? TimeSpan::FromSeconds(*length) : UnknownClipLength, id));
    _activePool[id] = static_cast<std::size_t>(free - _audioPool.begin());
    return id;
}

Platform::Routine AudioMixerService::StopAfter(TimeSpan length, std::uint64_t id)
{
    co_await Platform::Wait::Seconds{length.TotalSeconds()};
    StopSfx(id);
}

void AudioMixerService::StopSfx(std::uint64_t id)
{
    // The timer of an effect stopped early still fires. If id 1 was stopped and its slot now holds
    // id 2, the lookup of 1 finds nothing and 2 plays on.
    const auto active = _activePool.find(id);
    if (active == _activePool.end())
        return;
    AudioPoolItem& item = _audioPool[active->second];
    _activePool.erase(active);
    _audio->StopEffect(item.Clip);
    item = {};
}

void AudioMixerService::PlaySfxWithDelay(double delay, const std::string& track, const AudioClip& clip, float volume,
                                         std::function<void(std::uint64_t)> onSuccess)
{
    StartRoutine(PlayLater(delay, track, clip, volume, std::move(onSuccess)));
}

// The parameters are taken by value because the coroutine outlives the caller's arguments across
// the wait.
Platform::Routine AudioMixerService::PlayLater(double delay, std::string track, AudioClip clip, float volume,
                                               std::function<void(std::uint64_t)> onSuccess)
{
    co_await Platform::Wait::Seconds{delay};
    // Track, clip and free slot are checked only now, after the delay.
    const std::uint64_t id = PlaySfx(track, clip, volume);
    if (onSuccess)
        onSuccess(id);
}

void AudioMixerService::PlayMusic(const AudioClip& clip, float volume)
{
    if (clip.empty() || !_audio)
        return;
    if (IsMusicPlaying())
        _audio->StopMusic();
    _musicClip = clip;
    _musicSourceVolume = volume;
    _audio->SetVolume(Platform::AudioGroup::Music, MusicLevel());
    _audio->PlayMusic(clip);
}

void AudioMixerService::StopMusic()
{
    // A clip is stored only when there is a sound object, so this check also covers the null case.
    if (!IsMusicPlaying())
        return;
    _audio->StopMusic();
    _musicClip.clear();
}

} // namespace Quadrel::Engine
