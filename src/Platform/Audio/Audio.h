#pragma once

#include "Runtime/Object.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The two mixer groups, each with its own volume.
enum class AudioGroup { Music, Effects };

/// The game's sound: one looping music track and a pool of voices for short effects. Clips are assets such as
/// "Sounds/Click.wav". Without a sound device every call does nothing, without error. Reach it with `Get<IAudio>()`.
class IAudio : public virtual Object
{
public:
    /// A volume at or below this is silence.
    static constexpr float SilentDecibels = -80;

    /// Starts `clip` as the music, looping, in place of what played before.
    virtual void PlayMusic(const std::string& clip) = 0;
    virtual void StopMusic() = 0;
    /// Plays `clip` once on a free voice, or on the oldest one when all are busy.
    virtual void PlayEffect(const std::string& clip) = 0;
    /// Silences every voice that is playing `clip`.
    virtual void StopEffect(const std::string& clip) = 0;
    /// 0 dB plays at full volume, `SilentDecibels` not at all.
    virtual void SetVolume(AudioGroup group, float decibels) = 0;
    virtual float Volume(AudioGroup group) const = 0;
    /// The length of a clip in seconds, or absent when it cannot be read.
    virtual std::optional<double> ClipLength(const std::string& clip) const = 0;
    virtual bool HasDevice() const = 0;
};

/// The gain that a volume in decibels stands for, from 0 (silence) to 1.
float GainOf(float decibels);

/// The length in seconds of a RIFF WAVE file, or absent when the bytes are not one.
std::optional<double> WaveLength(std::string_view bytes);

} // namespace Platform
