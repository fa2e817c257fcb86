#include "Core/View/Concrete/DailyBonus/DailyBonusOfferView.h"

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

} // namespace Quadrel::Core
