/*
 * Schedules and cancels device notifications by identifier and routes their arrival back to the
 * callback given at scheduling. The constructor registers the channel and then subscribes to the
 * notifier's event. Callbacks are kept in a map under the same identifier the notifier uses, so
 * scheduling and clearing must change both together.
 */
#include "Core/Service/Notification/AndroidLocalNotificationService.h"

#include "Core/Logging/Logger.h"
#include "Platform/Sdks/ILocalNotifier.h"
#include "Runtime/DateTime.h"

namespace Quadrel::Core {

AndroidLocalNotificationService::AndroidLocalNotificationService(std::shared_ptr<Platform::ILocalNotifier> notifier) :
    _notifier(std::move(notifier))
{
    if (!_notifier)
        return;
    // Android 8 and later do not show a notification whose channel is unregistered, so this comes
    // before scheduling.
    _notifier->RegisterChannel({.Id = ChannelId,
                                .Name = "Quadrel",
                                .Description = "Oyun içi bildirimler",
                                .Importance = 3,
                                .EnableVibration = true});
    _received.Add(_notifier->OnReceived, this, &AndroidLocalNotificationService::OnReceived);
}

void AndroidLocalNotificationService::ScheduleNotification(int identifier, const std::string& title,
                                                           const std::string& /*subtitle*/, const std::string& body,
                                                           float seconds, ReceivedCallback onReceived)
{
    if (!_notifier)
        return;
    // Drops the earlier notification and its callback. Without this, rescheduling an identifier
    // with no callback would leave the old one in place.
    ClearNotification(identifier);
    _notifier->Schedule(identifier, {.Title = title,
                                     .Text = body,
                                     .SmallIcon = SmallIcon,
                                     .LargeIcon = LargeIcon,
                                     .ChannelId = ChannelId,
                                     .FireTime = DateTime::Now() + TimeSpan::FromSeconds(seconds)});
    // Stored after the clearing above, which would otherwise erase it.
    if (onReceived)
        _receivedCallbacks[identifier] = std::move(onReceived);
}

void AndroidLocalNotificationService::ClearNotification(int identifier)
{
    _receivedCallbacks.erase(identifier);
    if (_notifier)
        _notifier->Cancel(identifier);
}

std::string AndroidLocalNotificationService::GetLastRespondedNotificationPayload() const
{
    const auto payload = _notifier ? _notifier->LastOpenedPayload() : std::nullopt;
    if (!payload || payload->empty())
        return {};
    Logger::Info("[AndroidLocalNotificationService]:: Responded: {0}", *payload);
    return *payload;
}

void AndroidLocalNotificationService::OnReceived(int identifier)
{
    const auto found = _receivedCallbacks.find(identifier);
    if (found == _receivedCallbacks.end())
        return;
    // Called through a copy, because the callback may clear or reschedule its own identifier and
    // so destroy the stored function while it runs. The entry stays in the map after the call.
    const ReceivedCallback callback = found->second;
    callback(std::to_string(identifier));
}

} // namespace Quadrel::Core
