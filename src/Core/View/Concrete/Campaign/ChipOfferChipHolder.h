#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Campaign/IAutoCampaignView.h"
#include "Core/View/Interface/Campaign/ICampaignView.h"
#include "Core/View/Interface/Campaign/IChipOfferView.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignView.h"
#include "Core/View/Interface/Campaign/IRemoteCampaignListener.h"
#include "Core/View/Interface/Campaign/ISubPackageCampaignView.h"
#include "Platform/Scene/Routine.h"

#include <QPointer>

#include <optional>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// One chip package of an offer (OfferHolder.qml, a button): `chipAmountText`, `oldPriceText` and `newPriceText`.
/// Its press reports the product it shows.
class ChipOfferChipHolder
{
public:
    ChipOfferChipHolder(Platform::Node& view, QQuickItem& item);

    void SetProduct(const ProductItem& product);
    /// A holder without a product is hidden and reports nothing.
    void ClearProduct();
    const std::optional<ProductItem>& Product() const { return _product; }
    bool IsShown() const;
    void Press();

    Event<const ProductItem&> OnButtonPressed;

private:
    QPointer<QQuickItem> _item;
    Engine::UiButton* _button = nullptr;
    std::optional<ProductItem> _product;
};

} // namespace Quadrel::Core
