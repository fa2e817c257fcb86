#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Object.h"
#include "Runtime/Subscriptions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class IPushNotificationService;
class ILocalNotificationService;
class SettingsModel;
class ActiveGameModel;

/// Decides when one local reminder is scheduled, cancelled or rewritten in a new language. Without local
/// notifications it subscribes to nothing and never schedules.
class LocalNotificationCenter : public virtual Object
{
public:
    LocalNotificationCenter(std::shared_ptr<IPushNotificationService> notifications,
                            std::shared_ptr<SettingsModel> settings);
    ~LocalNotificationCenter() override;

    virtual int Identifier() const = 0;
    virtual void OnLocaleChanged() = 0;
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    /// Stops following the app and the language; a scheduled notification stays scheduled.
    virtual void Clear();

    bool HasScheduled() const { return _hasScheduled; }

protected:
    /// Taken from the facade at each use.
    std::shared_ptr<ILocalNotificationService> LocalService() const;
    void Schedule(const std::string& title, const std::string& body, float seconds);
    void Cancel();

    bool _hasScheduled = false;

private:
    std::shared_ptr<IPushNotificationService> _notifications;
    std::shared_ptr<SettingsModel> _settings;
    /// The app's pause and quit and the language, until cleared.
    Runtime::Subscriptions _listeners;
};

/// The reminder that it is the player's turn, 15 s after the app went to the background during a hand.
class GameNotificationCenter final : public LocalNotificationCenter
{
public:
    static constexpr float ReminderSeconds = 15;

    GameNotificationCenter(std::shared_ptr<IPushNotificationService> notifications,
                           std::shared_ptr<SettingsModel> settings, std::shared_ptr<ActiveGameModel> game);

    int Identifier() const override;
    void OnLocaleChanged() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void Clear() override;

    /// A seated player during a hand with more than three tiles in the pile.
    bool NotificationRuleCheck() const;
    void TryToScheduleNotification();

private:
    std::shared_ptr<ActiveGameModel> _game;
};

/// The three reminders of the reward center: the free-chips video, the next ad reward and the stage's end. Each is
/// scheduled only while its time lies far enough ahead.
class RewardCenterNotificationCenter : public LocalNotificationCenter
{
public:
    using LocalNotificationCenter::LocalNotificationCenter;

    void OnLocaleChanged() override;
    void ClearNotification() { Cancel(); }
    const std::optional<DateTime>& ScheduledTarget() const { return _target; }

protected:
    struct Texts
    {
        std::string Title;
        std::string Body;
    };

    /// Schedules when the time left until `target` exceeds `minimumLead`; false when it does not.
    bool TryToSchedule(DateTime target, TimeSpan minimumLead, const Texts& texts, const char* logName);
    virtual void Reschedule(DateTime target) = 0;

    std::optional<DateTime> _target;
};

class RewardCenterStickyItemNotificationCenter final : public RewardCenterNotificationCenter
{
public:
    static constexpr TimeSpan MinimumLead = TimeSpan::FromMinutes(10);
    using RewardCenterNotificationCenter::RewardCenterNotificationCenter;

    int Identifier() const override;
    void TryToSetNotification(DateTime nextVideoTime, std::int64_t reward);

private:
    void Reschedule(DateTime target) override { TryToSetNotification(target, _reward); }
    std::int64_t _reward = 0;
};

class RewardCenterNextAdItemNotificationCenter final : public RewardCenterNotificationCenter
{
public:
    using RewardCenterNotificationCenter::RewardCenterNotificationCenter;

    int Identifier() const override;
    void TryToSetNotification(DateTime nextAdTime);

private:
    void Reschedule(DateTime target) override { TryToSetNotification(target); }
};

class RewardCenterStageCountdownNotificationCenter final : public RewardCenterNotificationCenter
{
public:
    using RewardCenterNotificationCenter::RewardCenterNotificationCenter;

    int Identifier() const override;
    void TryToSetNotification(DateTime stageFinishTime);

private:
    void Reschedule(DateTime target) override { TryToSetNotification(target); }
};

} // namespace Quadrel::Core
