/*
 * Reads the clip table from JSON and plays its sounds through the mixer. The constructor starts
 * the load and completes `_clips` with the table, or with nothing when the load fails; both play
 * methods await that result, so early requests are held and not lost. An effect leaves its mixer
 * id in `_cachedSfxIds` under its kind, which is where `StopSfx` looks it up. The sound setting
 * does not stop a request from playing: it sets both mixer volumes to 0 or 1.
 */
#include "Core/Service/Audio/AudioController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Engine/Audio/IAudioMixerService.h"
#include "Engine/Buttons/ButtonClicks.h"
#include "Platform/Assets/AssetLoader.h"
#include "Platform/Host/Services.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

namespace {

/// The clip table names its kinds, as they are written in `AudioClipType`.
struct ClipTypeName
{
    static void Read(const Platform::JsonValue& json, AudioClipType& type)
    {
        // A value that is not a string is treated like an unknown name: both throw, and `type`
        // keeps its old value.
        const auto parsed = json.IsString() ? ParseEnum<AudioClipType>(json.AsString()) : std::nullopt;
        if (!parsed)
            throw Platform::JsonException("type: " + json.ToString() + " names no kind of sound");
        type = *parsed;
    }
    static Platform::JsonValue Write(const AudioClipType& type) { return EnumName(type); }
};

} // namespace

void AudioClipEntry::MapJson(Platform::JsonFields& json)
{
    json.With<ClipTypeName>("type", AudioClipType);
    json("clip", AudioClip);
}

void AudioClipsData::MapJson(Platform::JsonFields& json)
{
    json("entries", AudioClipEntries);
}

std::optional<std::string> AudioClipsData::GetClipByType(AudioClipType type) const
{
    for (const AudioClipEntry& entry : AudioClipEntries)
        if (entry.AudioClipType == type)
            return entry.AudioClip;
    return std::nullopt;
}

namespace {

Task<std::optional<AudioClipsData>> LoadClips()
{
    const auto assets = Platform::Find<Platform::AssetLoader>();
    if (!assets)
        co_return std::nullopt;
    try {
        const auto asset = co_await assets->Load(AudioController::DataKey);
        auto clips = Platform::FromJson<AudioClipsData>(asset->Bytes);
        // The table has been parsed into strings of its own by now, so the asset's bytes are no
        // longer needed.
        assets->Release(AudioController::DataKey);
        co_return clips;
    } catch (const std::exception& error) {
        Logger::Error("[AudioController]::LoadClips: {0}", Describe(error));
    }
    // Reached after a failed load or parse, which then looks to the caller like a missing asset
    // loader.
    co_return std::nullopt;
}

} // namespace

AudioController::AudioController(std::shared_ptr<Engine::IAudioMixerService> mixer,
                                 const Pellacor::ServiceLocating::IServiceLocator& locator) :
    AudioController(std::move(mixer), locator.Get<SettingsModel>(), locator.Get<ITimingManager>())
{}

AudioController::AudioController(std::shared_ptr<Engine::IAudioMixerService> mixer,
                                 std::shared_ptr<SettingsModel> settings,
                                 const std::shared_ptr<ITimingManager>& timing) :
    _mixer(std::move(mixer)), _settings(std::move(settings))
{
    // Without a timing manager this first call is skipped, and the mixer keeps its own volumes
    // until the setting changes.
    if (timing)
        _firstSetting = timing->SetDelayed(FirstSettingDelay, Weak(this, &AudioController::ApplySoundSetting));
    // The callback captures the completion source and not `this`, so it does not depend on the
    // controller still being there. A failed load becomes an empty result, which lets waiting
    // requests end without a sound instead of waiting forever.
    LoadClips().Callback([clips = _clips](const Task<std::optional<AudioClipsData>>& loaded) {
        clips.TrySetResult(loaded.IsSucceeded() ? loaded.Result() : std::nullopt);
    });
    if (_settings)
        _soundChanged.Add(_settings->OnSoundChanged, this, [this] { ApplySoundSetting(); });
    _buttonClicks.Add(Engine::ButtonClicks(), this, [this] { PlaySfx(AudioClipType::ButtonClick, 1, 0); });
}

void AudioController::ApplySoundSetting()
{
    if (!_settings || !_mixer)
        return;
    const float volume = _settings->IsSoundActive() ? 1.f : 0.f;
    _mixer->SetMusicVolume(volume);
    _mixer->SetSfxVolume(volume);
}

void AudioController::PlayMusic(AudioClipType type, float volume)
{
    PlayMusicWhenLoaded(type, volume).Forget();
}

Task<> AudioController::PlayMusicWhenLoaded(AudioClipType type, float volume)
{
    // What follows may run long after the call, so the table and the mixer are checked here and
    // not in `PlayMusic`. A kind without an entry plays nothing and leaves the current music
    // alone.
    const auto clips = co_await _clips.GetTask();
    if (!clips || !_mixer)
        co_return;
    if (const auto clip = clips->GetClipByType(type))
        _mixer->PlayMusic(*clip, volume);
}

void AudioController::PlaySfx(AudioClipType type, float volume, double delay)
{
    PlaySfxWhenLoaded(type, volume, delay).Forget();
}

Task<> AudioController::PlaySfxWhenLoaded(AudioClipType type, float volume, double delay)
{
    const auto clips = co_await _clips.GetTask();
    if (!clips || !_mixer)
        co_return;
    const auto clip = clips->GetClipByType(type);
    if (!clip)
        co_return;
    // The id of a delayed effect arrives through the callback. Until then `StopSfx` finds the
    // previous effect of the kind, or none. A delay of zero or less plays at once.
    if (delay > 0) {
        _mixer->PlaySfxWithDelay(delay, SfxGroup, *clip, volume,
                                 Weak(this, [this, type](std::uint64_t id) { _cachedSfxIds[type] = id; }));
        co_return;
    }
    // Replaces the id of an earlier effect of the same kind: when two `Coins` sounds overlap, only
    // the second can still be stopped.
    _cachedSfxIds[type] = _mixer->PlaySfx(SfxGroup, *clip, volume);
}

void AudioController::StopMusic()
{
    if (_mixer)
        _mixer->StopMusic();
}

void AudioController::StopSfx(AudioClipType type)
{
    if (const auto id = _cachedSfxIds.find(type); id != _cachedSfxIds.end() && _mixer)
        _mixer->StopSfx(id->second);
}

void AudioController::Dispose()
{
    _soundChanged.Clear();
}

} // namespace Quadrel::Core
