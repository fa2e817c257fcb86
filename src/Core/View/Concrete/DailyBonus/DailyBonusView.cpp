#include "Core/View/Concrete/DailyBonus/DailyBonusView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

std::string Chips(std::int64_t amount)
{
    return Util::ChipFormat(amount, false, false);
}

} // namespace

void DailyBonusView::Awake()
{
    MonoView::Awake();
    Engine::UiButton::Attach(GetNode(), Field("collectButton")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnClaim();
    }));
    Engine::UiButton::Attach(GetNode(), Field("collectWithAdButton")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnClaimWithAd();
    }));
}

void DailyBonusView::Write(const char* field, const std::string& text) const
{
    if (QQuickItem* label = OptionalField(field))
        Platform::SetPlainText(*label, text);
}

void DailyBonusView::SetView(const DailyBonusViewConfig& data)
{
    Write("headerLocText", Util::Localized("daily_bonus_header"));
    Write("titleLocText", Util::Localized("daily_bonus_title"));
    Write("nextDayLocText", Util::Localized("daily_bonus_next_day"));
    Write("watchToEarnLocText", Util::Localized("daily_bonus_watch_to_earn"));
    Write("collectText", Chips(data.TotalBonus));
    Write("collectWithAdText", Chips(data.TotalBonusWithAd));
    Write("percentageText", Util::Percent(data.PercentageOfAdBonus));
    Write("nextBonusText", Chips(data.NextDayBonus));
    Write("currentBonusText", Chips(data.CurrentBonus));
    Write("dayLocText", Util::Localized("daily_bonus"));
    Write("levelLocText", Util::Localized("daily_bonus_level"));
    Write("friendLocText", Util::Localized("daily_bonus_friend"));
    Write("totalBonusLocText", Util::Localized("daily_bonus_total_bonus"));
    Write("friendsBonusText", Chips(data.FriendsBonus));
    Write("levelBonusText", Chips(data.LevelsBonus));
    Write("totalBonusText", Chips(data.TotalBonusRaw));
    if (!IsDailyBonusOfferLook(data.ExtraChipOfferMultiplier))
        return;
    Root()->setProperty("offerMultiplier", data.ExtraChipOfferMultiplier);
    Root()->setProperty("offerActive", true);
    if (QQuickItem* badge = OptionalField("offerMultiplierBadge"))
        badge->setVisible(true);
}

void DailyBonusView::SetVip(VipGradeType gradeType, const VipLevel& currentVipLevel)
{
    if (QQuickItem* icon = OptionalField("gradeIcon"))
        icon->setProperty("gradeIndex", static_cast<int>(gradeType));
    Write("gradeText", Util::LocalizedFormat("vip_friends_invite_grade_x", static_cast<int>(gradeType) + 1,
                                             VipGradeExtension::GetLocalizedString(gradeType)));
    // The daily bonus's own share of the grade, not the level-up bonus's.
    Write("vipPercentageText", Util::Percent(currentVipLevel.DailyBonusGiftPercentage, true));
}

bool DailyBonusView::HasOfferLook() const
{
    return Root() && Root()->property("offerActive").toBool();
}

} // namespace Quadrel::Core
