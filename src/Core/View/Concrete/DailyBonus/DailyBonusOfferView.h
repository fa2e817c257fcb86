#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusListener.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusOfferListener.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusOfferView.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The extra-chip offer popup (DailyBonusOffer.qml). Fields: `closeButton`, `buyButton`, `titleImage`,
/// `bonusChipImage`, `freeChipImage`, `multiplierImage`, `freeChipAmountImage`, `infoText`, `footerText`,
/// `badgeText`, `priceText`.
class DailyBonusOfferView final : public MonoView, public IDailyBonusOfferView
{
public:
    /// What the multiplier and the free-chip amount show for each value they know.
    struct MultiplierPair
    {
        BonusOfferMultiplier Multiplier;
        const char* Sprite;
    };
    struct AmountPair
    {
        BonusOfferPrizeAmount Amount;
        const char* Sprite;
    };

    void SetListener(Handle<IDailyBonusOfferListener> listener) override { _listener = std::move(listener); }
    void SetData(const DailyBonusOfferViewData& offerViewData, const ProductItem& productItem) override;
    void SetBuyButtonInteractable(bool isInteractable) override;

    bool IsBuyButtonInteractable() const;

protected:
    void Awake() override;

private:
    void Write(const char* field, const std::string& text) const;

    Handle<IDailyBonusOfferListener> _listener;
    Engine::UiButton* _buyButton = nullptr;
    std::optional<ProductItem> _productItem;
    std::optional<DailyBonusOfferViewData> _offerViewData;
};

} // namespace Quadrel::Core
