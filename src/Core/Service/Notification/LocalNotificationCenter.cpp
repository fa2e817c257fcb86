#include "Core/Service/Notification/LocalNotificationCenter.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/Notification/ILocalNotificationService.h"
#include "Core/Service/Notification/IPushNotificationService.h"
#include "Core/Utils/Util.h"
#include "Runtime/Enum.h"

#include <cmath>

namespace Quadrel::Core {

namespace {

float WholeSeconds(TimeSpan span)
{
    return static_cast<float>(std::trunc(span.TotalSeconds()));
}

} // namespace

LocalNotificationCenter::LocalNotificationCenter(std::shared_ptr<IPushNotificationService> notifications,
                                                 std::shared_ptr<SettingsModel> settings) :
    _notifications(std::move(notifications)), _settings(std::move(settings))
{
    const auto local = LocalService();
    if (!local)
        return;
    _listeners.Add(local->OnAppPauseHandler(), this, [this](bool paused) { OnAppPause(paused); });
    _listeners.Add(local->OnAppQuitHandler(), this, [this] { OnAppQuit(); });
    if (_settings)
        _listeners.Add(_settings->OnLanguageChanged, this, [this] { OnLocaleChanged(); });
}

LocalNotificationCenter::~LocalNotificationCenter()
{
    LocalNotificationCenter::Clear();
}

void LocalNotificationCenter::Clear()
{
    _listeners.Clear();
}

std::shared_ptr<ILocalNotificationService> LocalNotificationCenter::LocalService() const
{
    return _notifications ? _notifications->GetLocalNotificationService() : nullptr;
}

void LocalNotificationCenter::Schedule(const std::string& title, const std::string& body, float seconds)
{
    if (const auto local = LocalService()) {
        local->ScheduleNotification(Identifier(), title, "", body, seconds);
        _hasScheduled = true;
    }
}

void LocalNotificationCenter::Cancel()
{
    if (const auto local = LocalService())
        local->ClearNotification(Identifier());
    _hasScheduled = false;
}

GameNotificationCenter::GameNotificationCenter(std::shared_ptr<IPushNotificationService> notifications,
                                               std::shared_ptr<SettingsModel> settings,
                                               std::shared_ptr<ActiveGameModel> game) :
    LocalNotificationCenter(std::move(notifications), std::move(settings)), _game(std::move(game))
{}

int GameNotificationCenter::Identifier() const
{
    return LocalNotificationIdentifier::GameNotificationIdentifier;
}

bool GameNotificationCenter::NotificationRuleCheck() const
{
    return _game && _game->GameState.Value() == ActiveGameModel::State::Playing && !_game->AmISpectator() &&
           _game->PileCount > 3;
}

void GameNotificationCenter::TryToScheduleNotification()
{
    if (!NotificationRuleCheck() || !LocalService())
        return;
    Schedule(Util::Localized("local_turn_notification_subtitle"), Util::Localized("local_turn_notification"),
             ReminderSeconds);
    Logger::Info("GameNotificationCenter::TryToScheduleNotification: IsGameActive is {0}",
                 EnumName(_game->GameState.Value()));
}

void GameNotificationCenter::OnAppPause(bool paused)
{
    Cancel();
    if (paused)
        TryToScheduleNotification();
}

void GameNotificationCenter::OnAppQuit()
{
    Cancel();
    TryToScheduleNotification();
}

void GameNotificationCenter::OnLocaleChanged()
{
    if (!_hasScheduled)
        return;
    Cancel();
    TryToScheduleNotification();
}

void GameNotificationCenter::Clear()
{
    _hasScheduled = false;
    LocalNotificationCenter::Clear();
}

void RewardCenterNotificationCenter::OnLocaleChanged()
{
    if (!_hasScheduled || !_target)
        return;
    Cancel();
    Reschedule(*_target);
}

bool RewardCenterNotificationCenter::TryToSchedule(DateTime target, TimeSpan minimumLead, const Texts& texts,
                                                   const char* logName)
{
    const TimeSpan left = target - DateTime::Now();
    if (left <= minimumLead || !LocalService())
        return false;
    const float seconds = WholeSeconds(left);
    Schedule(texts.Title, texts.Body, seconds);
    _target = target;
    Logger::Info("[{0}] TryToSetNotification message: {1} seconds: {2}", logName, texts.Body, seconds);
    return true;
}

int RewardCenterStickyItemNotificationCenter::Identifier() const
{
    return LocalNotificationIdentifier::RewardCenterStickyItemNotificationIdentifier;
}

void RewardCenterStickyItemNotificationCenter::TryToSetNotification(DateTime nextVideoTime, std::int64_t reward)
{
    const Texts texts{Util::Localized("reward_video_chip_local_notification_title"),
                      Util::LocalizedFormat("reward_video_chip_local_notification_message", Util::ChipFormat(reward))};
    if (TryToSchedule(nextVideoTime, MinimumLead, texts, "RewardCenterStickyItemNotificationCenter"))
        _reward = reward;
}

int RewardCenterNextAdItemNotificationCenter::Identifier() const
{
    return LocalNotificationIdentifier::RewardCenterNextAdItemNotificationIdentifier;
}

void RewardCenterNextAdItemNotificationCenter::TryToSetNotification(DateTime nextAdTime)
{
    TryToSchedule(nextAdTime, TimeSpan(),
                  {Util::Localized("reward_center_notification_next_ad_item_title"),
                   Util::Localized("reward_center_notification_next_ad_item_message")},
                  "RewardCenterNextAdItemNotificationCenter");
}

int RewardCenterStageCountdownNotificationCenter::Identifier() const
{
    return LocalNotificationIdentifier::RewardCenterStageCountdownNotificationIdentifier;
}

void RewardCenterStageCountdownNotificationCenter::TryToSetNotification(DateTime stageFinishTime)
{
    TryToSchedule(stageFinishTime, TimeSpan(),
                  {Util::Localized("reward_center_notification_stage_countdown_finished_title"),
                   Util::Localized("reward_center_notification_stage_countdown_finished_item_message")},
                  "RewardCenterStageCountdownNotificationCenter");
}

} // namespace Quadrel::Core
