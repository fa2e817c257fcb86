#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusListener.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusOfferListener.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusOfferView.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The daily bonus popup (DailyBonusView.qml). Fields: the captions `headerLocText`, `titleLocText`,
/// `nextDayLocText`, `watchToEarnLocText`, `dayLocText`, `friendLocText`, `levelLocText`, `totalBonusLocText`; the
/// values `nextBonusText`, `currentBonusText`, `friendsBonusText`, `levelBonusText`, `totalBonusText`; the VIP block
/// `vipArea` with `gradeIcon` (its `gradeIndex`), `gradeText` and `vipPercentageText`; `offerMultiplierBadge`; the
/// buttons `collectButton` and `collectWithAdButton` with `collectText`, `collectWithAdText` and `percentageText`.
/// The root's `offerActive` and `offerMultiplier` give it the offer's look.
class DailyBonusView final : public MonoView, public IDailyBonusView
{
public:
    void SetListener(Handle<IDailyBonusListener> listener) override { _listener = std::move(listener); }
    void SetView(const DailyBonusViewConfig& data) override;
    void SetVip(VipGradeType gradeType, const VipLevel& currentVipLevel) override;

    bool HasOfferLook() const;

protected:
    void Awake() override;

private:
    void Write(const char* field, const std::string& text) const;

    Handle<IDailyBonusListener> _listener;
};

} // namespace Quadrel::Core
