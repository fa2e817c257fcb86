#pragma once

#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/Model/UserFeatures/ExpBoostModel.h"
#include "Core/Model/Vip/VipGrade.h"
#include "Core/View/Interface/Hud/IHudListener.h"
#include "Core/View/Interface/Hud/IVip3dObject.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

enum class HudMainLogoType { None = 0, TarvoDefault = 1, BasimizSagolsun = 2, MutluYillar = 3, IyiBayramlar = 4 };

QUADREL_ENUM(HudMainLogoType, None, TarvoDefault, BasimizSagolsun, MutluYillar, IyiBayramlar)

/// What the top bar shows of the player.
struct HudStats
{
    std::string DisplayName;
    std::int32_t Level = 0;
    std::int64_t Chips = 0;
    std::int64_t Tickets = 0;
    /// The level bar's fill, in percent.
    std::int32_t Exp = 0;
    /// Empty for the default picture.
    std::string AvatarUrl;
    bool HasUserReachedLastLevel = false;
    bool ShowEmailLinkSection = false;
    bool IsEmailLinked = false;
    /// Absent before the user features are known: no booster.
    std::optional<ExpBoostModel> ExpBoost;
};

/// The experience gained since the player last looked at the bar, before and after.
struct LevelProgressAnimation
{
    std::int64_t PreviousExperience = 0;
    std::int64_t CurrentExperience = 0;
    std::int64_t PreviousRequired = 0;
    std::int64_t CurrentRequired = 0;
    std::int64_t Gained = 0;
    std::int32_t Level = 0;
    std::int32_t PreviousPercentage = 0;
    std::int32_t CurrentPercentage = 0;
};

/// The lobby's top bar: the player's picture, name and level with its bar, chips and tickets, the VIP grade badge with
/// its progress, and the game's logo. Texts that need the language are made by the view itself.
class IHudView : public virtual IView
{
public:
    virtual void SetListener(Handle<IHudListener> listener) = 0;
    virtual void SetUserChips(std::int64_t chips) = 0;
    virtual void SetUserTickets(std::int64_t tickets) = 0;
    virtual void SetStats(const HudStats& stats) = 0;
    virtual void SetMainLogo(HudMainLogoType logoType) = 0;
    /// The same text on both ribbon texts of the store button.
    virtual void SetShopRibbonText(const std::string& text) = 0;
    /// Plays the store button's animation once, in its promotion form while the offer wall multiplies its rewards.
    virtual void AnimateShopButton(bool tapjoyPromoMultiplierEnabled) = 0;
    /// Styles the level button for an active experience booster and counts its time down, or takes the styling off.
    virtual void SetExpBoostData(const ExpBoostModel& model) = 0;
    /// The tournament lobby's layout of the bar: some parts hide and the balances slide into their place.
    virtual void SetVedozoLobbyState(bool isActive) = 0;
    /// Counts the gained experience into the level label and moves the level bar.
    virtual void AnimateLevelProgressBar(const LevelProgressAnimation& animation) = 0;
    /// Draws the level label again in the current language.
    virtual void OnLanguageChanged() = 0;

    /// Lifts the counter of `currency` above the other views and makes the bar's buttons not pressable meanwhile.
    virtual void OnCurrencyAnimationStarted(Currency currency) = 0;
    virtual void OnCurrencyAnimationEnded(Currency currency) = 0;
    virtual void ResetAllCurrencyCanvas() = 0;

    /// The VIP bar without animation; absent progress shows 0 of 0.
    virtual void SetUserVipData(const std::optional<VipProgress>& progress) = 0;
    /// The VIP bar from `old` to `next`; true when the animation has ended.
    virtual Task<bool> SetProgressData(VipProgress old, VipProgress next) = 0;
    virtual Task<> SetVipGrade3dIcon(VipGradeType grade) = 0;
    virtual void SetVipGrade3dIconActive(bool isActive) = 0;
    /// The placed badge; null before one is placed.
    virtual std::shared_ptr<IVip3dObject> GetVip3dObject() = 0;
};

} // namespace Quadrel::Core
