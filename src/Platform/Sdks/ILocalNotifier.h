#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Event.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Object.h"

#include <optional>
#include <string>

namespace Platform {

struct NotificationChannel
{
    std::string Id;
    std::string Name;
    std::string Description;
    /// On the system's scale: none 0, low 2, default 3, high 4.
    int Importance = 3;
    bool EnableVibration = false;
    bool ShowsBadge = false;
    bool EnableLights = false;
    bool CanBypassDoNotDisturb = false;
};

struct LocalNotification
{
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string ChannelId;
    /// Local time.
    Runtime::DateTime FireTime;
};

/// Notifications the device posts by itself at a set time, each under an identifier.
class ILocalNotifier : public virtual Object
{
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces what is scheduled under the identifier.
    virtual void Schedule(int identifier, const LocalNotification& notification) = 0;
    /// Nothing scheduled under the identifier is no error.
    virtual void Cancel(int identifier) = 0;
    /// The payload of the notification that opened the app; absent when the app was opened otherwise.
    virtual std::optional<std::string> LastOpenedPayload() const = 0;

    /// A notification fired while the app runs, with its identifier.
    Event<int> OnReceived;
};

} // namespace Platform
