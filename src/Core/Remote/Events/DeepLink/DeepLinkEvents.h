#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class ITrackService;
class UserModel;
class IWebService;
class IBasicPopupManager;
class ICurrencyAnimationService;
struct CheckGiftByLinkResponse;

/// Records that the player opened a push notification carrying a tracking code.
class DeepLinkNotificationKeyEvent final : public DeepLinkEvent
{
public:
    static constexpr const char* DeepLinkParamKeyCode = "code";

    DeepLinkNotificationKeyEvent(const std::string& url, std::shared_ptr<ITrackService> track,
                                 std::shared_ptr<UserModel> user);
    void Execute() override;

private:
    std::shared_ptr<ITrackService> _track;
    std::shared_ptr<UserModel> _user;
};

/// Tells the web API who invited the player. A link without an inviter only logs and succeeds.
class DeeplinkInviteByLinkEvent final : public DeepLinkEvent
{
public:
    static constexpr const char* DeepLinkParamKeyReferrerId = "deep_link_sub1";

    DeeplinkInviteByLinkEvent(const std::string& url, std::shared_ptr<IWebService> web);
    void Execute() override;

private:
    std::shared_ptr<IWebService> _web;
    std::string _referrerId;
    TaskCompletionSource<bool> _closed;
};

/// Collects a free-chip gift handed out through a shared link, and tells the player the outcome in a popup. Its close
/// task ends when the popup's button is pressed (after the fly-in of a won gift), or at once on failure.
class DeepLinkGiftByLinkEvent final : public DeepLinkEvent
{
public:
    static constexpr const char* DeepLinkParamKeyEventId = "eventId";
    static constexpr const char* DeepLinkParamKeyToken = "token";

    struct Services
    {
        std::shared_ptr<UserModel> User;
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<IBasicPopupManager> Popups;
        std::shared_ptr<ICurrencyAnimationService> CurrencyAnimation;
        /// Hashed with the user and event ids; shared with the server.
        std::string GiftLinkSalt;
    };

    DeepLinkGiftByLinkEvent(const std::string& url, Services services);
    void Execute() override;

private:
    void OnDeeplinkFailed(const Error& error);
    void OnDeeplinkSuccess(const CheckGiftByLinkResponse& reply);

    Services _services;
    TaskCompletionSource<bool> _closed;
};

} // namespace Quadrel::Core
