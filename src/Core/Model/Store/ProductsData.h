#pragma once

#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// What a catalogue product buys.
enum class ProductType { Chip = 0, Ticket = 1, Wheel = 2, Campaign = 3 };

/// The store's catalogue as the server last sent it, and the product the user is about to buy.
class ProductsData final : public Object
{
public:
    std::vector<ProductItem> Chips;
    std::vector<ProductItem> Tickets;
    std::vector<ProductItem> WheelProducts;
    std::optional<ProductPackage> ChipOffer;
    std::optional<ProductPackage> AutoCampaignOffer;
    std::optional<ProductPackage> DailyBonusOffer;

    const std::optional<ProductItem>& SelectedProductItem() const { return _selected; }
    ProductType SelectedProductType() const { return _selectedType; }
    void SetSelectedProduct(ProductItem product, ProductType type)
    {
        _selected = std::move(product);
        _selectedType = type;
    }
    const std::optional<ProductItem>& DailyBonusOfferProduct() const { return _dailyBonusOfferProduct; }
    void SetDailyBonusOfferProduct(ProductItem product) { _dailyBonusOfferProduct = std::move(product); }
    /// Tells the listeners that a new catalogue is in.
    void OnFilledProducts() { OnProductsFilled.Raise(); }

    Event<> OnProductsFilled;

private:
    std::optional<ProductItem> _selected;
    ProductType _selectedType = ProductType::Chip;
    std::optional<ProductItem> _dailyBonusOfferProduct;
};

/// The user's payment summary: when the account was made and when it last bought.
class PaymentInfoModel final : public Object
{
public:
    std::string Uid;
    /// Unix milliseconds as the server sends them.
    std::int64_t UserCreateDate = 0;
    std::int64_t LastPurchaseDate = 0;

    void Fill(std::string uid, std::int64_t userCreateDate, std::int64_t lastPurchaseDate)
    {
        Uid = std::move(uid);
        UserCreateDate = userCreateDate;
        LastPurchaseDate = lastPurchaseDate;
        OnFilled.Raise();
    }

    Event<> OnFilled;
};

} // namespace Quadrel::Core
