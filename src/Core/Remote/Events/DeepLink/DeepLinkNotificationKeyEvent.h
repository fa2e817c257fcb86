#pragma once

#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class ITrackService;
class UserModel;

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

} // namespace Quadrel::Core
