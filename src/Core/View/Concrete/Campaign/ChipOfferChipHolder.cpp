/*
 * Ties one QML item, which is also the button, to the chip product it offers. Setting a product
 * fills the texts and shows the item, clearing hides it, and a press raises an event with the
 * product held at that moment.
 */
#include "Core/View/Concrete/Campaign/ChipOfferChipHolder.h"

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

// A chip package

ChipOfferChipHolder::ChipOfferChipHolder(Platform::Node& view, QQuickItem& item) :
    _item(&item), _button(&Engine::UiButton::Attach(view, item))
{
    _button->AddOnClickListener([this] { Press(); });
}

void ChipOfferChipHolder::SetProduct(const ProductItem& product)
{
    // A copy is kept, so a later press doesn't depend on the caller's object.
    _product = product;
    const Runtime::Culture culture = Util::CurrentCulture();
    SetText(Part(_item, "chipAmountText"), Util::ChipFormat(product.AmountAsLong()));
    SetText(Part(_item, "oldPriceText"), product.OldPrice(culture));
    SetText(Part(_item, "newPriceText"), product.Price());
    if (_item)
        _item->setVisible(true);
}

void ChipOfferChipHolder::ClearProduct()
{
    _product.reset();
    if (_item)
        _item->setVisible(false);
}

bool ChipOfferChipHolder::IsShown() const
{
    // Qt reports an item as visible only if its ancestors are too, so this is false inside a
    // hidden popup even with a product set.
    return _item && _item->isVisible();
}

void ChipOfferChipHolder::Press()
{
    // Before the first SetProduct and after ClearProduct nothing is held, and a press raises no
    // event.
    if (_product)
        OnButtonPressed.Raise(*_product);
}

} // namespace Quadrel::Core
