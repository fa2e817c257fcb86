/*
 * Ties one reminder to the app's pause and quit and to the language, and leaves the decision of
 * what to do to the derived class. The constructor subscribes, the events reach the virtual
 * handlers, and these use Schedule and Cancel, which address the notification by Identifier().
 */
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

LocalNotificationCenter::LocalNotificationCenter(std::shared_ptr<IPushNotificationService> notifications,
                                                 std::shared_ptr<SettingsModel> settings) :
    _notifications(std::move(notifications)), _settings(std::move(settings))
{
    const auto local = LocalService();
    if (!local)
        return;
    // The virtual handlers are called from lambdas when an event fires, not during construction,
    // when the derived part does not exist yet.
    _listeners.Add(local->OnAppPauseHandler(), this, [this](bool paused) { OnAppPause(paused); });
    _listeners.Add(local->OnAppQuitHandler(), this, [this] { OnAppQuit(); });
    if (_settings)
        _listeners.Add(_settings->OnLanguageChanged, this, [this] { OnLocaleChanged(); });
}

LocalNotificationCenter::~LocalNotificationCenter()
{
    // The qualified name states what a destructor does anyway: the derived part is already gone,
    // so a derived Clear cannot run here.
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

void LocalNotificationCenter::Schedule(const std::string& title, const std::string& body, TimeSpan delay)
{
    if (const auto local = LocalService()) {
        local->ScheduleNotification(Identifier(), title, "", body, static_cast<float>(delay.TotalSeconds()));
        // Set when the request was handed over and dropped by Cancel; without a local service it
        // stays as it was.
        _hasScheduled = true;
    }
}

void LocalNotificationCenter::Cancel()
{
    if (const auto local = LocalService())
        local->ClearNotification(Identifier());
    _hasScheduled = false;
}

} // namespace Quadrel::Core
