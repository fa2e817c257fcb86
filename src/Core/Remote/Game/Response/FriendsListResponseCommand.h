#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/FriendsResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class IFacebookService;
class IFriendsManager;

/// Replaces the friend list. A list without both halves, or with chips that do not read, leaves it as it was.
class FriendsListResponseCommand final : public AbstractResponseCommand<FriendsListResponse>
{
public:
    explicit FriendsListResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(FriendsListResponse& reply) override;

private:
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<IFacebookService> _pictures;
};

} // namespace Quadrel::Core
