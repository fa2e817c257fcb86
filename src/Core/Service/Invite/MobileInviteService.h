/*
 * Declares the invite service that works through a share sheet, with the invite link read from the
 * tracking service at each call rather than stored.
 */
#pragma once

#include "Core/Service/Invite/IInviteService.h"

#include <memory>

namespace Platform {
class IShareSheet;
}

namespace Quadrel::Core {

class IAppsFlyerTrackService;

/// Invites through the system share sheet: the invitation text with the player's own invite link.
class MobileInviteService final : public IInviteService
{
public:
    MobileInviteService(std::shared_ptr<IAppsFlyerTrackService> appsFlyer,
                        std::shared_ptr<Platform::IShareSheet> shareSheet);

    std::string InviteUrl() const override;
    std::int64_t InviteRewardAmount() const override { return _inviteRewardAmount; }
    void Invite(std::function<void(InviteOutcome)> done) override;
    void SetInviteReward(std::int64_t amount) override { _inviteRewardAmount = amount; }

private:
    std::shared_ptr<IAppsFlyerTrackService> _appsFlyer;
    std::shared_ptr<Platform::IShareSheet> _shareSheet;
    // Kept in memory only: it is 0 until SetInviteReward is called, and sending an invitation
    // neither reads nor changes it.
    std::int64_t _inviteRewardAmount = 0;
};

} // namespace Quadrel::Core
