/*
 * Runs one purchase through the billing service. Execute copies the selected product and its
 * currency type, then hands the product over, and one of two callbacks ends the event later. A
 * success is tracked and credited before it is reported, while a failure becomes an error and, for
 * some statuses, a popup. The copy has to be made before the billing call, because the success
 * path reads it.
 */
#include "Core/Service/Store/PurchaseEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Service/Store/IBillingService.h"
#include "Core/Service/Store/ShowPurchaseRefusal.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Utils/Util.h"
#include "Runtime/Format.h"

#include <cctype>
#include <memory>

namespace Quadrel::Core {

PurchaseEvent::PurchaseEvent(StoreServices services) : _s(std::move(services)) {}

void PurchaseEvent::Execute()
{
    _product = _s.Products->SelectedProductItem();
    _productType = _s.Products->SelectedProductType();
    const std::optional<ProductItem>& product = _product;
    if (!product) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, "No product is selected."));
        return;
    }
    Logger::Info(Format("PurchaseEvent Started; Current Chips: {0}, Current Tickets: {1}, Production id: {2}, ",
                        _s.User->Chips(), _s.User->Tickets(), product->Id) +
                 Format("Title: {0}, Amount: {1}", product->Title, product->AmountAsLong()));
    // Both callbacks capture self, as the store may answer after Execute has returned.
    const auto self = Runtime::Self(this);
    _s.Billing->PurchaseItem(
        *product, [self](const BillingResult& result) { self->OnPurchased(result); },
        [self](BillingStatus status) { self->OnPurchaseFailed(status); });
}

void PurchaseEvent::OnPurchased(const BillingResult& result)
{
    if (result.Status != BillingStatus::Ok) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default));
        return;
    }
    const ProductItem& product = *_product;
    if (_s.TrackPurchase)
        _s.TrackPurchase("purchase", product.PriceAmount(), product.Currency(), product.Id);
    // Only chip products count here, and before the success goes out, so that its listeners see
    // the raised total: 500 bought chips and an amount of 2000 give 2500.
    if (_productType == PurchaseCurrency::Chip)
        _s.User->BoughtChips += product.AmountAsLong();
    Report(*this).Then([&] { OnEventSucceeded(); }).Then([&] { OnSucceededWithResult.RaiseToAll(result); }).Finish();
}

void PurchaseEvent::OnPurchaseFailed(BillingStatus status)
{
    if (status == BillingStatus::Cancel) {
        OnEventFailed(std::make_shared<Error>(ErrorType::PurchaseCancelled));
        return;
    }
    // A network failure ends here without a popup; NotInitialized gets its own text and the
    // remaining statuses share the general one.
    OnEventFailed(std::make_shared<Error>(ErrorType::Default));
    if (status != BillingStatus::NetworkFailed)
        ShowPurchaseRefusal(_s.Popups,
                            Util::Localized(status == BillingStatus::NotInitialized
                                                ? "buy_chips_failure_no_google_access"
                                                : "purchase_failed"),
                            true);
}

} // namespace Quadrel::Core
