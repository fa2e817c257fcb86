/*
 * Fills a three-item offer popup and passes its presses on to a listener. Awake wires each item's
 * button to its index, SetProducts keeps the product list and writes the prices and amounts, and
 * PressItem uses the index to look the product up in that same list. Item i therefore has to go on
 * showing product i. The listener is locked at each press, so a press without one does nothing.
 */
#include "Core/View/Concrete/Campaign/SubPackageCampaignView.h"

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

// The sub-package offer

void SubPackageCampaignView::Awake()
{
    CampaignPopupView::Awake();
    for (std::size_t i = 0; i < ItemCount; ++i)
        if (QQuickItem* item = OptionalField(("item" + std::to_string(i)).c_str()))
            Engine::UiButton::Attach(GetNode(), *item).AddOnClickListener(Weak(this, [this, i] { PressItem(i); }));
    // Optional: the newer variant's title is a picture in the player's language instead.
    SetText(OptionalField("titleText"), Util::Localized("sub_package_title"));
}

void SubPackageCampaignView::SetProducts(const std::vector<ProductItem>& products)
{
    // Stored before the size check, so a short list is kept too; PressItem checks its index
    // against it.
    _productItems = products;
    // A list of two logs an error and hides the popup with no item written; of a list of five, the
    // first three are shown.
    if (products.size() < ItemCount) {
        Logger::Error("there must be at least 3 item to show in campaign.");
        Hide().Forget();
        return;
    }
    const Runtime::Culture culture = Util::CurrentCulture();
    for (std::size_t i = 0; i < ItemCount; ++i) {
        const QQuickItem* item = OptionalField(("item" + std::to_string(i)).c_str());
        SetText(Part(item, "price"), products[i].Price());
        if (QQuickItem* amount = Part(item, "amount"))
            SetText(amount, products[i].Amount(culture).value_or(""));
        // The amount before the campaign is optional: with no value or an empty one the text is
        // hidden, and a later call that has one shows it again.
        if (QQuickItem* lower = Part(item, "amountLower")) {
            const auto before = products[i].AmountBeforeCampaign(culture);
            if (before && !before->empty())
                SetText(lower, *before);
            lower->setVisible(before && !before->empty());
        }
    }
}

void SubPackageCampaignView::SetDescription(const std::string& description, const std::string&)
{
    SetText(OptionalField("descriptionText"), description);
}

void SubPackageCampaignView::PressItem(std::size_t index)
{
    const auto listener = _listener.Lock();
    // Covers a press that comes before SetProducts, when the list is still empty.
    if (!listener || index >= _productItems.size())
        return;
    listener->OnPurchaseButtonPressed(_productItems[index]);
}

void SubPackageCampaignView::OnClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnCloseButtonPressed();
}

} // namespace Quadrel::Core
