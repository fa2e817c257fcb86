/*
 * Music goes through one media player that loops for ever, while effects share a fixed pool of
 * voices, so that several may sound at once. A clip name passes through `FileOf`, which turns it
 * into a file beneath the assets folder or gives up with a warning. Without a sound device the
 * player, its output and the voices are never made, and the calls that would touch them return
 * first.
 */
#include "Platform/Quick/QtAudio.h"

#include "Platform/Storage/Files.h"
#include "Runtime/Console.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

namespace Platform {
namespace {

QUrl UrlOf(const std::filesystem::path& file)
{
    return QUrl::fromLocalFile(QString::fromStdString(file.string()));
}

} // namespace

// The device is looked for once, here; `_hasDevice` then guards each use of the objects made
// below.
QtAudio::QtAudio(std::filesystem::path assets) :
    _assets(std::move(assets)), _hasDevice(!QMediaDevices::audioOutputs().isEmpty())
{
    if (!_hasDevice) {
        Console::Log("No sound device: the game plays silently");
        return;
    }
    _musicOutput = std::make_unique<QAudioOutput>();
    _music = std::make_unique<QMediaPlayer>();
    _music->setAudioOutput(_musicOutput.get());
    _music->setLoops(QMediaPlayer::Infinite);
    for (int voice = 0; voice < EffectVoices; ++voice)
        _voices.push_back(std::make_unique<QSoundEffect>());
    SetVolume(AudioGroup::Music, 0);
    SetVolume(AudioGroup::Effects, 0);
}

// Defaulted here rather than in the header, where the Qt classes are only declared and their
// `unique_ptr`s could not delete them.
QtAudio::~QtAudio() = default;

std::optional<std::filesystem::path> QtAudio::FileOf(const std::string& clip) const
{
    const std::filesystem::path relative(clip);
    // The path is judged once normalised: `a/../b` comes to `b` and passes, while `a/../../b`
    // still begins with `..` and is refused.
    const bool inside =
        !clip.empty() && relative.is_relative() &&
        std::ranges::none_of(relative.lexically_normal(), [](const auto& part) { return part == ".."; });
    const std::filesystem::path file = _assets / relative;
    std::error_code error;
    if (!inside || !std::filesystem::is_regular_file(file, error)) {
        Console::Warning("There is no sound clip \"" + clip + "\"");
        return std::nullopt;
    }
    return file;
}

void QtAudio::PlayMusic(const std::string& clip)
{
    if (!_hasDevice)
        return;
    if (const auto file = FileOf(clip)) {
        _music->setSource(UrlOf(*file));
        _music->play();
    }
}

void QtAudio::StopMusic()
{
    if (_hasDevice)
        _music->stop();
}

void QtAudio::PlayEffect(const std::string& clip)
{
    if (!_hasDevice)
        return;
    const auto file = FileOf(clip);
    if (!file)
        return;
    QSoundEffect* voice = nullptr;
    for (const auto& candidate : _voices)
        if (!candidate->isPlaying()) {
            voice = candidate.get();
            break;
        }
    // With every voice busy one is cut short, each in turn: the first such effect takes voice 0,
    // the next voice 1.
    if (!voice)
        voice = _voices[_nextVoice++ % _voices.size()].get();
    voice->stop();
    voice->setSource(UrlOf(*file));
    voice->setVolume(GainOf(_effectDecibels));
    voice->play();
}

void QtAudio::StopEffect(const std::string& clip)
{
    if (!_hasDevice)
        return;
    const auto file = FileOf(clip);
    if (!file)
        return;
    const QUrl url = UrlOf(*file);
    for (const auto& voice : _voices)
        if (voice->isPlaying() && voice->source() == url)
            voice->stop();
}

// The level is kept even without a device, so that `Volume` still reports what was set.
void QtAudio::SetVolume(AudioGroup group, float decibels)
{
    (group == AudioGroup::Music ? _musicDecibels : _effectDecibels) = decibels;
    if (!_hasDevice)
        return;
    if (group == AudioGroup::Music)
        _musicOutput->setVolume(GainOf(decibels));
    else
        for (const auto& voice : _voices)
            voice->setVolume(GainOf(decibels));
}

float QtAudio::Volume(AudioGroup group) const
{
    return group == AudioGroup::Music ? _musicDecibels : _effectDecibels;
}

// Reads the file rather than a player, so it answers without a sound device too.
std::optional<double> QtAudio::ClipLength(const std::string& clip) const
{
    const auto file = FileOf(clip);
    if (!file)
        return std::nullopt;
    const auto bytes = TryReadFile(*file);
    return bytes ? WaveLength(*bytes) : std::nullopt;
}

} // namespace Platform
