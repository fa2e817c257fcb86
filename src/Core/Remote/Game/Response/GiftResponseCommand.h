#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ProfileResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IBasicPopupManager;
class IFriendsManager;
class IGiftInfoProvider;
class IRequestService;
class UserModel;

/// A gift given at the table: the giver pays at the seat (the user's balance is fetched again), the receiver's seat
/// shows the gift once the catalogue has it. A gift from a blocked player never reaches the user.
class GiftResponseCommand final : public AbstractResponseCommand<GiftResponse>
{
public:
    explicit GiftResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(GiftResponse& reply) override;

private:
    void ShowGenericErrorPopup() const;

    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<IGiftInfoProvider> _gifts;
    std::shared_ptr<IBasicPopupManager> _popups;
};

} // namespace Quadrel::Core
