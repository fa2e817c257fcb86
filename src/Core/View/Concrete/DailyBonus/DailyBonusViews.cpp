#include "Core/View/Concrete/DailyBonus/DailyBonusViews.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"

#include <QQuickItem>

#include <array>

namespace Quadrel::Core {

namespace {

/// The pictures of the offer's multiplier and free-chip amount, drawn as their text.
constexpr std::array<DailyBonusOfferView::MultiplierPair, 2> MultiplierPairs{
    {{BonusOfferMultiplier::DoubleMultiplier, "x2"}, {BonusOfferMultiplier::TripleMultiplier, "x3"}}};
constexpr std::array<DailyBonusOfferView::AmountPair, 2> AmountPairs{
    {{BonusOfferPrizeAmount::Prize15000, "15K"}, {BonusOfferPrizeAmount::Prize20000, "20K"}}};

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
    Write("percentageText", "% " + std::to_string(data.PercentageOfAdBonus));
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
    Write("vipPercentageText", "+%" + std::to_string(currentVipLevel.DailyBonusGiftPercentage));
}

bool DailyBonusView::HasOfferLook() const
{
    return Root() && Root()->property("offerActive").toBool();
}

void DailyBonusOfferView::Awake()
{
    MonoView::Awake();
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnCloseButtonPressed();
    }));
    _buyButton = &Engine::UiButton::Attach(GetNode(), Field("buyButton"));
    _buyButton->AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnPurchaseButtonPressed();
    }));
}

void DailyBonusOfferView::Write(const char* field, const std::string& text) const
{
    if (QQuickItem* label = OptionalField(field))
        Platform::SetPlainText(*label, text);
}

void DailyBonusOfferView::SetData(const DailyBonusOfferViewData& offerViewData, const ProductItem& productItem)
{
    _offerViewData = offerViewData;
    _productItem = productItem;
    Write("titleImage", Util::Localized("dailybonus_offer_popup_title"));
    Write("bonusChipImage", Util::Localized("dailybonus_offer_bonus_chip"));
    Write("freeChipImage", Util::Localized("dailybonus_offer_free_chip"));
    Write("infoText", Util::LocalizedFormat("bonus_chip_offer_info_text", Chips(offerViewData.ChipAmount),
                                            offerViewData.DurationInDays, offerViewData.Multiplier));
    Write("footerText", Util::LocalizedFormat("bonus_chip_offer_extra_info_text", offerViewData.IntervalInHours,
                                              offerViewData.DurationInDays));
    Write("badgeText", Util::LocalizedFormat("bonus_chip_offer_duration_badge_text", offerViewData.DurationInDays));
    Write("priceText", productItem.Price());
    const auto multiplier = std::ranges::find_if(
        MultiplierPairs, [&](const MultiplierPair& pair) { return pair.Multiplier == offerViewData.MultiplierEnum; });
    Write("multiplierImage", multiplier != MultiplierPairs.end() ? multiplier->Sprite : "");
    const auto amount = std::ranges::find_if(
        AmountPairs, [&](const AmountPair& pair) { return pair.Amount == offerViewData.PrizeAmountEnum; });
    Write("freeChipAmountImage", amount != AmountPairs.end() ? amount->Sprite : "");
}

void DailyBonusOfferView::SetBuyButtonInteractable(bool isInteractable)
{
    if (_buyButton)
        _buyButton->SetInteractable(isInteractable);
}

bool DailyBonusOfferView::IsBuyButtonInteractable() const
{
    return _buyButton && _buyButton->IsInteractable();
}

std::vector<ViewRefPair> DailyBonusViews()
{
    return {
        {ViewName::DailyBonusView, ViewOf<DailyBonusView>("DailyBonus", "DailyBonusView")},
        {ViewName::DailyBonusOffer, ViewOf<DailyBonusOfferView>("DailyBonus", "DailyBonusOffer")},
    };
}

} // namespace Quadrel::Core
