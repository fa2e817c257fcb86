#pragma once

#include "Runtime/Object.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/TimeSpan.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class IPushNotificationService;
class ILocalNotificationService;
class SettingsModel;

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
    void Schedule(const std::string& title, const std::string& body, TimeSpan delay);
    void Cancel();

    bool _hasScheduled = false;

private:
    std::shared_ptr<IPushNotificationService> _notifications;
    std::shared_ptr<SettingsModel> _settings;
    /// The app's pause and quit and the language, until cleared.
    Runtime::Subscriptions _listeners;
};

} // namespace Quadrel::Core
