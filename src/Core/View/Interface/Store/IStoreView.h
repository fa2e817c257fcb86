#pragma once

#include "Core/Model/Store/StoreData.h"
#include "Core/Model/Vip/VipGrade.h"
#include "Core/Service/TapJoy/ITapJoyService.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Store/IStoreListener.h"
#include "Runtime/Handle.h"

#include <optional>
#include <vector>

namespace Quadrel::Core {

/// The store screen: its tabs, a button for each product, the partner-code tabs, and the hint that points at the
/// product whose purchase the player has just cancelled.
class IStoreView : public virtual IView
{
public:
    virtual void SetListener(Handle<IStoreListener> listener) = 0;
    /// The contents of the tabs (one per section), the VIP progress for the product tabs, and whether the chip and
    /// the ticket offer walls can be opened.
    virtual void SetProducts(const std::vector<StoreContentModel>& contentModels,
                             const std::optional<VipProgress>& progressData, bool isChipTapjoyActive,
                             bool isTicketTapjoyActive) = 0;
    /// Opens that tab as if the player had chosen it, which reports `OnStoreTabChanged`.
    virtual void SetSection(EStoreSection selected) = 0;
    /// Shows or hides a partner's tab.
    virtual void SetPartnerStatus(EStoreSection section, bool isActive) = 0;
    /// On a product tab only, and not while the hint is already shown.
    virtual void ShowPurchaseCancelledPopup(bool isTablet) = 0;
};

/// The offer wall that a store tab's offer-wall button opens: chips on the chip tab, tickets on the ticket tab.
TapJoy::PlacementType OfferWallPlacementOf(EStoreSection section);

/// The product each button of a product tab shows, in button order; none for a button left without one, which is
/// hidden. The offer-wall button takes the offer wall's stand-in product and the others the real products in
/// order, so that a list of another length never puts a paid product behind the offer wall's texts.
std::vector<std::optional<ProductItem>> AssignStoreButtons(const std::vector<ProductItem>& products,
                                                           const std::vector<bool>& isOfferWallButton);

/// How a product button is drawn.
enum class StoreButtonLook {
    Plain,
    /// A campaign product: the old amount struck through in red, the campaign amount beside it.
    Campaign,
    /// The offer wall's button: its own texts, pressable only while its wall is open.
    OfferWall,
    /// More chips for VIP players: the plain amount struck through in blue, the VIP amount beside it.
    VipAdvantage,
};

StoreButtonLook StoreButtonLookOf(const ProductItem& product, bool isOfferWallButton);

} // namespace Quadrel::Core
