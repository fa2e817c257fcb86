#pragma once

#include "Platform/Sdks/ILocalNotifier.h"
#include "Runtime/MainLoop.h"

#include <map>
#include <optional>
#include <string>

namespace Platform {

/// The desktop form: scheduled notifications are kept for this run and fire as a received notification while the
/// app runs. The app is never opened from one.
class DesktopLocalNotifier final : public ILocalNotifier
{
public:
    ~DesktopLocalNotifier() override;

    void RegisterChannel(const NotificationChannel& channel) override { _channels[channel.Id] = channel; }
    void Schedule(int identifier, const LocalNotification& notification) override;
    void Cancel(int identifier) override;
    std::optional<std::string> LastOpenedPayload() const override { return std::nullopt; }

    const std::map<int, LocalNotification>& Scheduled() const { return _scheduled; }

private:
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, LocalNotification> _scheduled;
    std::map<int, Runtime::TimerId> _timers;
};

} // namespace Platform
