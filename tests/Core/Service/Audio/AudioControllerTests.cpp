/*
 * Checks that the audio controller holds requests until its clip table is loaded, follows the
 * sound setting and finds a clip for every sound type. A recording mixer stands in for real
 * playback, and its log and volumes are what the tests compare.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/Audio/AudioController.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Engine/Audio/IAudioMixerService.h"
#include "Engine/Buttons/ButtonClicks.h"
#include "Platform/Assets/AssetLoader.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using Quadrel::Engine::AudioClip;

namespace {

class RecordingMixer final : public Quadrel::Engine::IAudioMixerService
{
public:
    void PlayMusic(const AudioClip& clip, float) override { Log.push_back("music " + clip); }
    std::uint64_t PlaySfx(const std::string& track, const AudioClip& clip, float) override
    {
        Log.push_back(track + " " + clip);
        // Ids start at 1, so the first sound played is the one that "stop 1" refers to.
        return ++_ids;
    }
    void PlaySfxWithDelay(double, const std::string& track, const AudioClip& clip, float,
                          std::function<void(std::uint64_t)> onSuccess) override
    {
        Log.push_back("later " + track + " " + clip);
        // Reports the id at once instead of after the delay, so the controller can stop a sound
        // that has yet to start.
        onSuccess(++_ids);
    }
    void StopSfx(std::uint64_t id) override { Log.push_back("stop " + std::to_string(id)); }
    void StopMusic() override { Log.push_back("stop music"); }
    float MusicVolume() const override { return Music; }
    void SetMusicVolume(float volume) override { Music = volume; }
    float SfxVolume() const override { return Sfx; }
    void SetSfxVolume(float volume) override { Sfx = volume; }

    std::vector<std::string> Log;
    // Starts at -1, outside the volumes 0 and 1 the tests expect, so a volume nobody has set is
    // easy to tell.
    float Music = -1;
    float Sfx = -1;

private:
    std::uint64_t _ids = 0;
};

class AudioControllerTest : public PlatformTest
{
protected:
    AudioControllerTest()
    {
        // Provided before the controller is built, so that it is there when the clip table loads.
        Platform::Provide<Platform::AssetLoader>(New<Platform::AssetLoader>(AssetsFolder()));
        _audio = New<AudioController>(_mixer, _settings, New<TweenTimingManager>());
    }

    std::shared_ptr<RecordingMixer> _mixer = New<RecordingMixer>();
    std::shared_ptr<SettingsModel> _settings = New<SettingsModel>(New<MemoryPrefs>(), "tr");
    std::shared_ptr<AudioController> _audio;
};

TEST_F(AudioControllerTest, RequestsBeforeTheClipTableLoadedPlayOnceItHas)
{
    _audio->PlayMusic(AudioClipType::LobbyBackground);
    _audio->PlaySfx(AudioClipType::Win, 1, 2);
    EXPECT_TRUE(_mixer->Log.empty());
    Await(_audio->Loaded());
    Step();
    EXPECT_EQ(_mixer->Log, (std::vector<std::string>{"music Sounds/LobbyBackground.wav", "later Sfx Sounds/Win.wav"}));
    _audio->StopSfx(AudioClipType::Win);
    // Lost was never played, so there is no id to stop and "stop 1" remains the last entry.
    _audio->StopSfx(AudioClipType::Lost);
    EXPECT_EQ(_mixer->Log.back(), "stop 1");
}

TEST_F(AudioControllerTest, EveryButtonClicksAndTheSoundSettingMutesEverything)
{
    Await(_audio->Loaded());
    Quadrel::Engine::ButtonClicks().Raise();
    EXPECT_EQ(_mixer->Log, std::vector<std::string>{"Sfx Sounds/ButtonClick.wav"});

    // The music volume has reached 1 after 1.1 seconds. The setting then acts at once, with no
    // step in between.
    AdvanceSeconds(1.1);
    EXPECT_EQ(_mixer->Music, 1);
    _settings->SetIsSoundActive(false);
    EXPECT_EQ(_mixer->Music, 0);
    EXPECT_EQ(_mixer->Sfx, 0);
    _settings->SetIsSoundActive(true);
    EXPECT_EQ(_mixer->Sfx, 1);
    _audio->Dispose();
    _settings->SetIsSoundActive(false);
    EXPECT_EQ(_mixer->Sfx, 1) << "a disposed controller no longer follows the setting";
}

} // namespace

namespace {

TEST_F(AudioControllerTest, EveryKindOfSoundHasAPackagedClip)
{
    Await(_audio->Loaded());
    // Covers every value of the enum, so a new type without a packaged clip fails here. The log is
    // cleared for each type, so its front entry belongs to this one.
    for (const AudioClipType type : EnumValues<AudioClipType>()) {
        _mixer->Log.clear();
        _audio->PlaySfx(type);
        ASSERT_EQ(_mixer->Log.size(), 1u) << EnumName(type);
        // Cuts off the track name: "Sfx Sounds/Win.wav" becomes "Sounds/Win.wav", a path relative
        // to the assets folder.
        const std::string clip = _mixer->Log.front().substr(std::string("Sfx ").size());
        EXPECT_TRUE(std::filesystem::is_regular_file(AssetsFolder() / clip)) << clip;
    }
}

} // namespace
