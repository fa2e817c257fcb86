#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quadrel::Engine {

/// A sound clip: the address of a packaged sound ("Sounds/ButtonClick.wav"), or empty for none.
using AudioClip = std::string;

/// The sources of the game's sound: one looping music source and a fixed pool of effect sources on named tracks.
/// It knows clips, tracks and ids, nothing of the game. Volumes run from 0 (muted) to 1 (full).
class IAudioMixerService : public virtual Object
{
public:
    virtual void PlayMusic(const AudioClip& clip, float volume) = 0;
    /// The id of the effect that started, or 0 when nothing played (unknown track, no clip, volume 0, no free
    /// source).
    virtual std::uint64_t PlaySfx(const std::string& track, const AudioClip& clip, float volume) = 0;
    /// Plays the effect after `delay` seconds of game time and hands its id (0 when nothing played) to `onSuccess`.
    virtual void PlaySfxWithDelay(double delay, const std::string& track, const AudioClip& clip, float volume,
                                  std::function<void(std::uint64_t)> onSuccess) = 0;
    /// Stops the effect with this id if it is still playing; an older id never stops a newer effect.
    virtual void StopSfx(std::uint64_t id) = 0;
    virtual void StopMusic() = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float SfxVolume() const = 0;
    virtual void SetSfxVolume(float volume) = 0;
};

} // namespace Quadrel::Engine
