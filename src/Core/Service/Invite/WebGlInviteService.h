#pragma once

#include "Core/Service/Invite/IInviteService.h"

#include <memory>

namespace Quadrel::Core {

class IFacebookService;

/// Invites through the social network's app-request dialog, asking for the friend-list permission first when the
/// player has not granted it. No invite link and no reward.
class WebGlInviteService final : public IInviteService
{
public:
    static constexpr std::string_view FriendListPermission = "user_friends";
    static constexpr std::string_view DialogTitle = "Quadrel";

    explicit WebGlInviteService(std::shared_ptr<IFacebookService> facebookService);

    std::string InviteUrl() const override { return {}; }
    std::int64_t InviteRewardAmount() const override { return 0; }
    void Invite(std::function<void(InviteOutcome)> done) override;
    void SetInviteReward(std::int64_t) override {}

private:
    void OpenAppRequestDialog();

    std::shared_ptr<IFacebookService> _facebookService;
};

} // namespace Quadrel::Core
