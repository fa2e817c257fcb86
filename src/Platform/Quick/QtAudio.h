/*
 * Keeps one music player and a pool of effect voices behind the audio interface, and remembers
 * both volumes whether or not there is a device to play on.
 */
#pragma once

#include "Platform/Audio/Audio.h"

#include <filesystem>
#include <memory>
#include <vector>

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

namespace Platform {

/// `IAudio` on Qt Multimedia, reading clips from the assets folder.
class QtAudio final : public IAudio
{
public:
    static constexpr int EffectVoices = 8;

    explicit QtAudio(std::filesystem::path assets);
    ~QtAudio() override;

    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;
    void PlayEffect(const std::string& clip) override;
    void StopEffect(const std::string& clip) override;
    void SetVolume(AudioGroup group, float decibels) override;
    float Volume(AudioGroup group) const override;
    std::optional<double> ClipLength(const std::string& clip) const override;
    bool HasDevice() const override { return _hasDevice; }

private:
    std::optional<std::filesystem::path> FileOf(const std::string& clip) const;

    std::filesystem::path _assets;
    // Set once, at construction; while false, the pointers below are null and `_voices` is empty.
    bool _hasDevice;
    float _musicDecibels = 0;
    float _effectDecibels = 0;
    // Declared before the player that uses it, so that it is destroyed after it.
    std::unique_ptr<QAudioOutput> _musicOutput;
    std::unique_ptr<QMediaPlayer> _music;
    std::vector<std::unique_ptr<QSoundEffect>> _voices;
    std::size_t _nextVoice = 0;
};

} // namespace Platform
