#pragma once

#include "Core/Service/Audio/IAudioController.h"
#include "Runtime/Enum.h"

#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// Writes down what is asked of the music, "play <clip>" or "stop"; sound effects pass unrecorded.
class RecordingMusic final : public IAudioController
{
public:
    void PlayMusic(AudioClipType type, float) override { Log.push_back("play " + std::string(EnumName(type))); }
    void PlaySfx(AudioClipType, float, double) override {}
    void StopMusic() override { Log.push_back("stop"); }
    void StopSfx(AudioClipType) override {}
    std::vector<std::string> Log;
};

} // namespace Quadrel::Core::Testing
