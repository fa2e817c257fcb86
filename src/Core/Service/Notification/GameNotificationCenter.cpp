/*
 * Keeps one turn reminder in step with the app going away and coming back. The pause and quit
 * handlers, called through the base class's subscriptions, first withdraw the old reminder and
 * then schedule a new one if the state of the game allows it. The base class's Schedule and Cancel
 * maintain _hasScheduled, which decides whether a language change has anything to rewrite.
 */
#include "Core/Service/Notification/GameNotificationCenter.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/Notification/ILocalNotificationService.h"
#include "Core/Service/Notification/IPushNotificationService.h"
#include "Core/Service/Notification/LocalNotificationCenter.h"
#include "Core/Utils/Util.h"
#include "Runtime/Enum.h"

namespace Quadrel::Core {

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
    // The null test comes first because the other conditions read the game. With 3 tiles in the
    // pile the check fails, with 4 it can pass.
    return _game && _game->GameState.Value() == ActiveGameModel::State::Playing && !_game->AmISpectator() &&
           _game->PileCount > 3;
}

void GameNotificationCenter::TryToScheduleNotification()
{
    if (!NotificationRuleCheck() || !LocalService())
        return;
    Schedule(Util::Localized("local_turn_notification_subtitle"), Util::Localized("local_turn_notification"),
             ReminderDelay);
    Logger::Info("GameNotificationCenter::TryToScheduleNotification: IsGameActive is {0}",
                 EnumName(_game->GameState.Value()));
}

void GameNotificationCenter::OnAppPause(bool paused)
{
    // Runs for both directions: a return to the app withdraws the reminder and leaves none.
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
    // The texts are fixed when scheduling, so a new language needs a new notification. The rule is
    // checked again and the delay starts over.
    Cancel();
    TryToScheduleNotification();
}

void GameNotificationCenter::Clear()
{
    _hasScheduled = false;
    LocalNotificationCenter::Clear();
}

} // namespace Quadrel::Core
