/*
 * Replaces the audio, tracking and VIP services in the popup tests. The first two keep calls in
 * public lists to be compared afterwards, while the VIP fake answers from public fields that a
 * test fills in. Nothing here acts by itself: an event fires when the test raises it.
 */
#pragma once

#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vip/IVipService.h"

#include <string>
#include <vector>

namespace Quadrel::Core::Testing::Popups {

/// Sound effects by name, in the order they were asked for.
class RecordingAudio final : public IAudioController
{
public:
    // Music leaves no trace; the two lists hold sound effects alone.
    void PlayMusic(AudioClipType, float) override {}
    void PlaySfx(AudioClipType type, float, double) override { Played.push_back(EnumName(type)); }
    void StopMusic() override {}
    void StopSfx(AudioClipType type) override { Stopped.push_back(EnumName(type)); }

    std::vector<std::string> Played;
    std::vector<std::string> Stopped;
};

class RecordingTracking final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override { Events.push_back(std::move(event)); }
    std::vector<AnalyticsEvent> Events;
};

/// VIP data that the test sets, and the progress event it raises.
class FakeVipService final : public IVipService
{
public:
    // Hands out the public event itself, so raising Progress in a test reaches whoever subscribed
    // through the interface.
    Event<UserVipInfo, bool, std::optional<VipProgress>, std::optional<VipProgress>>& OnUserProgress() override
    {
        return Progress;
    }
    Event<std::optional<UserVipInfo>, std::optional<VipLevel>>& OnVipDataReady() override { return Ready; }
    // Raising Progress does not change this figure, so a test sets Consumable first and then
    // raises the event.
    std::int64_t ConsumablePoint() const override { return Consumable; }
    // Already completed, so a caller that awaits it goes straight on with what Info and Level
    // hold.
    Task<> GetVipData(bool) override { return Task<>::Completed(); }
    std::optional<VipLevel> GetCurrentLevel() const override { return Level; }
    std::optional<VipLevel> GetNextLevel() const override { return std::nullopt; }
    std::optional<VipProgress> GetProgressData() const override { return std::nullopt; }
    void AddVipPoint(std::int64_t, const std::string&) override {}
    std::optional<UserVipInfo> GetCurrentVipInfo() const override { return Info; }
    // This does change the figure, whereas AddVipPoint does nothing; points grow just by setting
    // the field.
    void ClearConsumablePoints() override { Consumable = 0; }
    std::optional<std::vector<std::optional<VipLevel>>> GetAllLevels() const override { return std::nullopt; }
    void TrackVipButtonClickedEvent(const std::string&) override {}
    void TrackVipEligibleEvent() override {}
    void TrackVipCenterSeenEvent(const std::string&) override {}
    void TrackFaqSeenEvent() override {}
    void KillVipDataRequest() override {}

    Event<UserVipInfo, bool, std::optional<VipProgress>, std::optional<VipProgress>> Progress;
    Event<std::optional<UserVipInfo>, std::optional<VipLevel>> Ready;
    std::int64_t Consumable = 0;
    std::optional<VipLevel> Level;
    // Empty means that no VIP data has arrived yet; the level-up popup refuses to open in that
    // state.
    std::optional<UserVipInfo> Info;
};

} // namespace Quadrel::Core::Testing::Popups
