#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ProfileResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class IProfileService;
class UserModel;

/// A fetched profile, handed to the profile service, which completes whoever asked for it.
class FetchUserProfileResponseCommand final : public AbstractResponseCommand<FetchUserProfileResponse>
{
public:
    explicit FetchUserProfileResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(FetchUserProfileResponse& reply) override;

private:
    std::shared_ptr<IProfileService> _profiles;
    std::shared_ptr<UserModel> _user;
};

} // namespace Quadrel::Core
