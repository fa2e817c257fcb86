#pragma once

#include "Core/Service/Audio/AudioClipType.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The game's music and sound effects by kind, following the player's sound setting. Requests made before the clip
/// table has loaded wait for it.
class IAudioController : public virtual Object
{
public:
    virtual void PlayMusic(AudioClipType type, float volume = 1) = 0;
    /// With a delay the effect starts that many seconds of game time later.
    virtual void PlaySfx(AudioClipType type, float volume = 1, double delay = 0) = 0;
    virtual void StopMusic() = 0;
    /// Stops the last effect of that kind, if it still plays.
    virtual void StopSfx(AudioClipType type) = 0;
};

} // namespace Quadrel::Core
