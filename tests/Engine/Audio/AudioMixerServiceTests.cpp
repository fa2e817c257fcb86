/*
 * Runs the mixer service against a fake host audio that logs its calls, with time advanced by
 * hand. The mixer has a music track, an effect track and room for two effects at once, and it
 * hands out an id for each effect it starts. The tests follow volumes, ids and calls from the
 * mixer to the log.
 */
#include "Engine/Audio/AudioMixerService.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Scene/SceneTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

/// The host's sound, as a log of what it was told.
class FakeAudio final : public IAudio
{
public:
    void PlayMusic(const std::string& clip) override { Log.push_back("music " + clip); }
    void StopMusic() override { Log.push_back("stop music"); }
    void PlayEffect(const std::string& clip) override { Log.push_back("play " + clip); }
    void StopEffect(const std::string& clip) override { Log.push_back("stop " + clip); }
    void SetVolume(AudioGroup group, float decibels) override
    {
        (group == AudioGroup::Music ? Music : Effects) = decibels;
    }
    float Volume(AudioGroup group) const override { return group == AudioGroup::Music ? Music : Effects; }
    // Every clip lasts half a second, so advancing by 0.6 seconds ends the effects that are
    // playing.
    std::optional<double> ClipLength(const std::string&) const override { return 0.5; }
    bool HasDevice() const override { return true; }

    std::vector<std::string> Log;
    float Music = 0;
    float Effects = 0;
};

class AudioMixerServiceTest : public SceneTest
{
protected:
    // The order of these members matters: _mixer is created on _node with _audio, so both have to
    // be initialized before it.
    std::shared_ptr<FakeAudio> _audio = New<FakeAudio>();
    std::shared_ptr<Node> _node = Node::Create("Mixer");
    AudioMixerService& _mixer = _node->Add<AudioMixerService>(_audio, std::vector<std::string>{"Music", "Sfx"}, 2);
};

TEST_F(AudioMixerServiceTest, VolumesAreLinearInDecibels)
{
    // The volume is held between 0 and 1 and spread over -80 to 0 decibels: 0.5 gives -80 + 0.5 *
    // 80 = -40, while 1.5 and -1 end at 0 and -80.
    for (const auto& [volume, decibels] : {std::pair{0.5f, -40.f}, {1.5f, 0.f}, {-1.f, -80.f}, {0.f, -80.f}}) {
        _mixer.SetSfxVolume(volume);
        EXPECT_EQ(_audio->Effects, decibels) << volume;
    }
}

TEST_F(AudioMixerServiceTest, AFullPoolDropsEffectsUntilAClipEndsAndOldIdsNeverStopNewerEffects)
{
    // Ids count up from 1, and 0 says that nothing was started.
    const auto first = _mixer.PlaySfx("Sfx", "Sounds/A.wav", 1);
    const auto second = _mixer.PlaySfx("Sfx", "Sounds/B.wav", 1);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    EXPECT_EQ(_mixer.PlaySfx("Sfx", "Sounds/C.wav", 1), 0u);
    EXPECT_EQ(_mixer.PlaySfx("Music", "Sounds/C.wav", 1), 0u) << "music is not an effect track";
    EXPECT_EQ(_mixer.PlaySfx("Sfx", "Sounds/C.wav", 0), 0u);

    AdvanceSeconds(0.6);
    EXPECT_EQ(_mixer.PlayingCount(), 0u);
    const auto third = _mixer.PlaySfx("Sfx", "Sounds/C.wav", 1);
    // The three refused calls used up no ids, so the next effect gets 3.
    EXPECT_EQ(third, 3u);
    _audio->Log.clear();
    // The first clip has ended, and the third effect may be using its place in the pool. The old
    // id must match nothing, so the log stays empty.
    _mixer.StopSfx(first);
    EXPECT_TRUE(_audio->Log.empty());
    _mixer.StopSfx(third);
    EXPECT_EQ(_audio->Log, std::vector<std::string>{"stop Sounds/C.wav"});
}

TEST_F(AudioMixerServiceTest, ADelayedEffectReportsItsIdAndMusicRestartsFromTheTop)
{
    // A value that the first effect cannot have, to show that the callback has not run after 0.9
    // seconds of a one-second delay.
    std::uint64_t heard = 99;
    _mixer.PlaySfxWithDelay(1, "Sfx", "Sounds/A.wav", 1, [&](std::uint64_t id) { heard = id; });
    AdvanceSeconds(0.9);
    EXPECT_EQ(heard, 99u);
    AdvanceSeconds(0.2);
    EXPECT_EQ(heard, 1u);

    _audio->Log.clear();
    _mixer.PlayMusic("Sounds/Lobby.wav", 1);
    // Playing the same clip again stops it and starts it anew. The second StopMusic finds nothing
    // playing and adds no entry, so five expected calls would be one too many.
    _mixer.PlayMusic("Sounds/Lobby.wav", 1);
    _mixer.StopMusic();
    _mixer.StopMusic();
    EXPECT_EQ(_audio->Log, (std::vector<std::string>{"music Sounds/Lobby.wav", "stop music", "music Sounds/Lobby.wav",
                                                     "stop music"}));
}

} // namespace
