#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ProfileResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IAchievementInfoProvider;
class IBasicPopupManager;
class IFriendsManager;
class IGiftInfoProvider;
class IProfileService;
class IRequestService;
class InfoBarModel;
class UserModel;
struct TablePlayer;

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

/// Achievements just earned, each announced on the info bar; codes the catalogue does not know are skipped.
class AchievementResponseCommand final : public AbstractResponseCommand<AchievementResponse>
{
public:
    explicit AchievementResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(AchievementResponse& reply) override;

private:
    std::shared_ptr<IAchievementInfoProvider> _achievements;
    std::shared_ptr<InfoBarModel> _infoBar;
};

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

/// A gift from one player to several at the table; no chips change.
class SendGiftResponseCommand final : public AbstractResponseCommand<SendGiftResponse>
{
public:
    explicit SendGiftResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(SendGiftResponse& reply) override;

private:
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<IGiftInfoProvider> _gifts;
    std::shared_ptr<UserModel> _user;
};

} // namespace Quadrel::Core
