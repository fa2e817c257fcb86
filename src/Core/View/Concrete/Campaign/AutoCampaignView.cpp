/*
 * Fills a sales popup that offers a single chip product. Waking builds the chip holder and sets
 * the fixed texts; after that the group picks one of two titles, and the product list fills the
 * holder and the discount badge. Purchase and close presses both go out through the one listener.
 * Awake must run before SetProducts, which writes to the holder built there.
 */
#include "Core/View/Concrete/Campaign/AutoCampaignView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Campaign/WatchAdPopupView.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

using namespace ItemParts;

// The automatic campaign

void AutoCampaignView::Awake()
{
    CampaignPopupView::Awake();
    _holder = std::make_unique<ChipOfferChipHolder>(GetNode(), Field("chipHolder"));
    // The listener is looked up at press time, so one set or replaced after waking still gets the
    // purchase.
    _holder->OnButtonPressed.AddForEventLifetime(this, [this](const ProductItem& product) {
        if (const auto listener = _listener.Lock())
            listener->OnPurchaseButtonPressed(product);
    });
    SetText(OptionalField("defaultTitle"), Util::Localized("auto_campaign_title"));
    SetText(OptionalField("freshUserTitle"), Util::Localized("auto_campaign_fresh_user_title"));
    SetText(OptionalField("endsInText"), Util::Localized("campaign_ends_in"));
}

void AutoCampaignView::SetGroup(std::int32_t group)
{
    const bool fresh = group == FreshUserGroup;
    if (QQuickItem* title = OptionalField("freshUserTitle"))
        title->setVisible(fresh);
    if (QQuickItem* title = OptionalField("defaultTitle"))
        title->setVisible(!fresh);
}

void AutoCampaignView::SetProducts(const std::vector<ProductItem>& products)
{
    // An empty list leaves the earlier product and discount in place; of a longer list only the
    // first product is shown.
    if (products.empty())
        return;
    _holder->SetProduct(products.front());
    SetText(OptionalField("discountText"), CampaignDiscountText(products.front().Discount));
}

void AutoCampaignView::OnClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnCloseButtonPressed();
}

} // namespace Quadrel::Core
