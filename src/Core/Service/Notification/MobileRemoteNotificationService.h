#pragma once

#include "Core/Service/Notification/IRemoteNotificationService.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <string>

namespace Platform {
class IPushSdk;
struct PushClick;
} // namespace Platform

namespace Quadrel::Core {

class IDeepLinkService;
class UserModel;
class UserBannedData;
class IApplicationEventHandler;
enum class BanType;

/// Runs the device's push service for the game: the permission (asked for from system level 33 on), the "status" tag
/// on the user, no notifications while the app is in front, and a pressed gift notification turned into a link.
class MobileRemoteNotificationService final : public IRemoteNotificationService
{
public:
    static constexpr const char* StatusTagKey = "status";
    static constexpr int FirstLevelWithPermissionPrompt = 33;

    struct Options
    {
        std::shared_ptr<Platform::IPushSdk> Sdk;
        std::string AppId;
        /// The system's level; notifications need the player's permission from level 33 on.
        int SystemLevel = FirstLevelWithPermissionPrompt;
    };

    MobileRemoteNotificationService(std::shared_ptr<IDeepLinkService> deepLinks, std::shared_ptr<UserModel> user,
                                    std::shared_ptr<UserBannedData> bannedData,
                                    std::shared_ptr<IApplicationEventHandler> applicationEvents, Options options);

    void PromptForPermission(std::function<void(bool)> onUserResponse) override;
    NotificationPermissionStatus GetPermissionStatus() const override;
    std::string GetUserId() const override;
    std::string GetDeviceToken() const override;
    void OnUserAuthenticated() override { SendTags(); }
    void OnAppPause(bool paused) override;

    /// The link of a pressed gift notification; absent when the payload holds no usable gift.
    static std::optional<std::string> GiftLinkOf(const Platform::PushClick& click);

private:
    bool IsAndroid13AndAbove() const { return _options.SystemLevel > 32; }
    void SendTags();
    void OnUserBanned(BanType banType, const std::string& description);
    void OnNotificationClicked(const Platform::PushClick& click);

    std::shared_ptr<IDeepLinkService> _deepLinks;
    std::shared_ptr<UserModel> _user;
    Options _options;

    /// The app's pause, the ban and the push SDK, until this service ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
