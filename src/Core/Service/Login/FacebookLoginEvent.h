#pragma once

#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>

namespace Quadrel::Core {

class IFacebookService;
class UserModel;

/// Signs in to the social network and reads the player's profile into the user model, then the friends; a failed
/// friends fetch does not stop the sign-in.
class FacebookLoginEvent final : public QueueableEvent<>
{
public:
    FacebookLoginEvent(std::shared_ptr<IFacebookService> facebook, std::shared_ptr<UserModel> user);
    void Execute() override;

private:
    std::shared_ptr<IFacebookService> _facebook;
    std::shared_ptr<UserModel> _user;
};

} // namespace Quadrel::Core
