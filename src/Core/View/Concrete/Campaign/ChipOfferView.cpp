/*
 * Fills an offer popup with purchasable products and passes presses and closing on to a listener.
 * Awake collects the holders from the scene and wires their presses. SetProducts then spreads the
 * products over those holders, so it has an effect only once Awake has run.
 */
#include "Core/View/Concrete/Campaign/ChipOfferView.h"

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

// The chip offer

void ChipOfferView::Awake()
{
    CampaignPopupView::Awake();
    const int count = Root() ? Root()->property("holderCount").toInt() : 0;
    for (int i = 0; i < count; ++i) {
        // A number without an item is skipped, so a holder's place in _holders can differ from the
        // number in its field name.
        QQuickItem* item = OptionalField(("chipHolder" + std::to_string(i)).c_str());
        if (!item)
            continue;
        auto holder = std::make_unique<ChipOfferChipHolder>(GetNode(), *item);
        // The listener is looked up at press time, so one set after Awake still gets the press.
        holder->OnButtonPressed.AddForEventLifetime(this, [this](const ProductItem& product) {
            if (const auto listener = _listener.Lock())
                listener->OnPurchaseButtonPressed(product);
        });
        _holders.push_back(std::move(holder));
    }
    SetText(OptionalField("titleText"), Util::Localized("chip_offer_title"));
    SetText(OptionalField("endsInText"), Util::Localized("campaign_ends_in"));
}

void ChipOfferView::SetProducts(const std::vector<ProductItem>& products)
{
    // The loop relies on one entry for each holder; an empty entry clears its holder.
    const auto shown = ChipOfferHolderProducts(products, _holders.size());
    for (std::size_t i = 0; i < _holders.size(); ++i) {
        if (shown[i])
            _holders[i]->SetProduct(*shown[i]);
        else
            _holders[i]->ClearProduct();
    }
}

void ChipOfferView::OnClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnCloseButtonPressed();
}

} // namespace Quadrel::Core
