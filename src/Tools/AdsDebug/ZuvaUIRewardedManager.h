#pragma once

#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Tools/AdsDebug/FullScreenPanel.h"
#include "Tools/AdsDebug/IZuvaSharedAdPanel.h"

namespace Corvane::Ads {
class RewardedAd;
struct CreditSuccessEventArgs;
struct CreditFailureEventArgs;
} // namespace Corvane::Ads

namespace Corvane::Ads::DebugMenu {

/// The panel of one rewarded slot, with the last validated reward.
class ZuvaUIRewardedManager final : public FullScreenPanel, public IZuvaSharedAdPanel
{
public:
    ZuvaUIRewardedManager(QQuickItem* looks, bool isShared);

    void CreateForShared() override;
    void PrecacheForShared() override;
    void ShowForShared() override;
    void HideForShared() override {}
    void DisposeForShared() override { Dispose(); }
    std::string GetSurfaceName() const { return SurfaceName(); }

    std::string CurrentReward;
    std::string CurrentRewardLabel;

protected:
    void Subscribe(ZuvaManager& manager) override;
    void ShowAd(ZuvaManager& manager) override;
    void BeforeDispose() override;
    void AfterDispose() override;

private:
    bool Matches(const RewardedAd& ad) const;
    /// The credit events of this panel's slot, shown on its own surface.
    bool MatchesCredit(const OptionalText& slot, const OptionalText& surface) const;
    void HandleCreditValidationSuccess(const CreditSuccessEventArgs& args);
    void HandleCreditValidationFailure(const CreditFailureEventArgs& args);
};

} // namespace Corvane::Ads::DebugMenu
