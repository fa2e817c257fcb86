#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/FriendsResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Service/Friends/FriendModels.h"

namespace Quadrel::Core {

class IBasicPopupManager;
class IFacebookService;
class IFriendsManager;
class SettingsModel;
class UserModel;

/// The roster's friends, the online ones first with their presence, then the offline ones. `pictures` may be null.
FriendList ToFriendModels(const FriendResponseEntryContainer& roster, const IFacebookService* pictures);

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

class FriendStatusResponseCommand final : public AbstractResponseCommand<FriendStatusResponse>
{
public:
    explicit FriendStatusResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(FriendStatusResponse& reply) override;

private:
    std::shared_ptr<IFriendsManager> _friends;
};

/// A request addressed to the user is queued unless its sender is blocked or the user turned requests off.
class AddFriendResponseCommand final : public AbstractResponseCommand<AddFriendResponse>
{
public:
    explicit AddFriendResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(AddFriendResponse& reply) override;

private:
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<IFacebookService> _pictures;
    std::shared_ptr<UserModel> _user;
};

class ApproveFriendResponseCommand final : public AbstractResponseCommand<ApproveFriendResponse>
{
public:
    explicit ApproveFriendResponseCommand(const ServiceLocatorPtr& locator);

    void ShowFriendRequestApprovedPopup(const std::string& name) const;
    void ShowFriendRequestDeniedPopup(const std::string& name) const;

protected:
    void ExecuteCommand(ApproveFriendResponse& reply) override;

private:
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IBasicPopupManager> _popups;
};

class RemoveFriendResponseCommand final : public AbstractResponseCommand<RemoveFriendResponse>
{
public:
    explicit RemoveFriendResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(RemoveFriendResponse& reply) override;

private:
    std::shared_ptr<IFriendsManager> _friends;
};

} // namespace Quadrel::Core
