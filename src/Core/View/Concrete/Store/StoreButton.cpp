/*
 * Fills one product tile of the store and turns a press on it into an event that carries the
 * section and the product. SetProduct first sets what the looks share, then lets the chosen look
 * override it, and UpdateForCampaign handles the second, better amount. The tile is reused: Clear
 * empties and hides it until the next SetProduct. Its parts are looked up by property name on the
 * QML item at each use.
 */
#include "Core/View/Concrete/Store/StoreButton.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Buttons/UiTabButton.h"
#include "Engine/UI/TabView.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QColor>

namespace Quadrel::Core {

namespace {

using namespace ItemParts;

// Gives null for a null item, and also when the property is missing or holds something other than
// an item.
QQuickItem* ItemProperty(const QQuickItem* item, const char* name)
{
    return item ? qvariant_cast<QQuickItem*>(item->property(name)) : nullptr;
}

} // namespace

StoreButton::StoreButton(Platform::Node& view, QQuickItem& item) :
    _item(&item), _isTapJoy(item.property("isTapJoy").toBool())
{
    auto& button = Engine::UiButton::Attach(view, item);
    _button = &button;
    // The listener captures this object's address, so a StoreButton must stay where it was built
    // while its button can be pressed. After Clear there is no product and a press raises nothing.
    button.AddOnClickListener([this] {
        if (_product)
            OnStoreButtonClicked.Raise(_section, *_product, *this);
    });
}

Engine::UiButton* StoreButton::Button() const
{
    return _button.Get();
}

QQuickItem* StoreButton::Part(const char* name) const
{
    return ItemProperty(_item, name);
}

QQuickItem* StoreButton::GetTutorialHandObject() const
{
    return Part("tutorialHand");
}

void StoreButton::Clear()
{
    _product.reset();
    SetVisible(_item, false);
}

void StoreButton::SetProduct(EStoreSection section, const ProductItem& product, bool isTapjoyActive)
{
    _section = section;
    _product = product;
    SetVisible(_item, true);
    const Runtime::Culture culture = Util::CurrentCulture();
    SetText(Part("priceText"), product.Price());
    // With 0 points the band is hidden and keeps its old text; from 1 point on it is shown with
    // the formatted number.
    const bool band = product.VipPoint >= 1;
    SetVisible(Part("vipBand"), band);
    if (band)
        SetText(Part("vipText"), Util::ChipFormat(product.VipPoint));
    // An earlier offer wall look may have turned the button off, so it is turned on again before
    // the look is chosen.
    if (const auto button = _button.Lock())
        button->SetInteractable(true);

    switch (StoreButtonLookOf(product, _isTapJoy)) {
    case StoreButtonLook::Campaign:
        // The amount before the campaign goes into the usual text, which gets struck through, and
        // the current amount into the campaign text.
        SetText(Part("chipAmountText"), product.AmountBeforeCampaign(culture).value_or(""));
        UpdateForCampaign(false, true, product.Amount(culture).value_or(""));
        break;
    case StoreButtonLook::OfferWall:
        // This look replaces the price and hides the band set above, so it has to run after them.
        // Any section other than Chips gets the ticket title.
        UpdateForCampaign(false, false, "");
        if (const auto button = _button.Lock())
            button->SetInteractable(isTapjoyActive);
        SetText(Part("priceText"), Util::Localized("store_tapjoy_product_button"));
        SetText(Part("chipAmountText"),
                Util::Localized(section == EStoreSection::Chips ? "store_tapjoy_chip_product_title"
                                                                : "store_tapjoy_ticket_product_title"));
        SetVisible(Part("vipBand"), false);
        break;
    case StoreButtonLook::VipAdvantage:
        SetText(Part("chipAmountText"), product.Amount(culture).value_or(""));
        UpdateForCampaign(true, false, product.VipAmountFormatted(culture).value_or(""));
        break;
    case StoreButtonLook::Plain:
        SetText(Part("chipAmountText"), product.Amount(culture).value_or(""));
        UpdateForCampaign(false, false, "");
        break;
    }
    // The offer wall's tile when its wall is closed takes no press: it is drawn faded, not like a tile that opens.
    if (const auto button = _button.Lock())
        SetUsableLook(_item, button->IsInteractable());
}

// Without either flag the second amount and its line are hidden; if both are set, isVip decides
// the line's colour.
void StoreButton::UpdateForCampaign(bool isVip, bool isSubpackage, const std::string& amountText)
{
    QQuickItem* campaignAmount = Part("campaignChipAmountText");
    QQuickItem* line = Part("campaignLineImage");
    if (!isVip && !isSubpackage) {
        SetVisible(campaignAmount, false);
        SetVisible(line, false);
        return;
    }
    SetVisible(campaignAmount, true);
    SetVisible(line, true);
    SetText(campaignAmount, amountText);
    if (line)
        line->setProperty("color", QColor(isVip ? "#3b6fd1" : "#d9412b"));
    // The struck-through amount and the picture move up to make room for the better amount.
    if (QQuickItem* amount = Part("chipAmountText"); amount && _item)
        amount->setY(_item->property("campaignAmountY").toReal());
    // The item has to define these campaign properties: toReal gives 0 for a missing one, which
    // would leave the picture with no height.
    if (QQuickItem* image = Part("productImage"); image && _item) {
        image->setY(_item->property("campaignImageY").toReal());
        image->setHeight(_item->property("campaignImageHeight").toReal());
    }
}

} // namespace Quadrel::Core
