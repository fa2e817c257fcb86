#pragma once

#include "Core/Service/Notification/LocalNotificationCenter.h"

#include <memory>

namespace Quadrel::Core {

class IPushNotificationService;
class SettingsModel;
class ActiveGameModel;

/// The reminder that it is the player's turn, 15 s after the app went to the background during a hand.
class GameNotificationCenter final : public LocalNotificationCenter
{
public:
    static constexpr TimeSpan ReminderDelay = TimeSpan::FromSeconds(15);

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

} // namespace Quadrel::Core
