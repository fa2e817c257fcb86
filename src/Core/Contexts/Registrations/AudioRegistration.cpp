/*
 * Registers the audio controller only if a mixer is passed in; without one, nothing is added for
 * IAudioController here.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Service/Audio/AudioController.h"

namespace Quadrel::Core::Registrations {

void RegisterAudio(const std::shared_ptr<Locator>& common, const std::shared_ptr<Engine::IAudioMixerService>& mixer)
{
    if (mixer)
        common->Add<IAudioController>(New<AudioController>(mixer, *common));
}

} // namespace Quadrel::Core::Registrations
