/*
 * Builds the text forms of product lists and of a product fetch, and formats date-times for the
 * purchase server.
 */
#include "Packages/CorvanePayments/Server/PurchaseServiceResults.h"

namespace Corvane::Payments::IAP {

std::string StoreProducts::ToString() const
{
    const auto join = [](const std::vector<StoreProduct>& products) {
        std::string text;
        // A comma goes in only once text is there: two products give "a, b", none gives an empty
        // string.
        for (const StoreProduct& product : products)
            text += (text.empty() ? "" : ", ") + product.ToString();
        return text;
    };
    return "StoreProducts = [ " + join(Valid) + " ], InvalidStoreProducts = [ " + join(Invalid) + " ]";
}

std::string DescribeFetchStoreProductsResult(const FetchStoreProductsResult& result)
{
    if (result.PeekSuccessful())
        return "FetchStoreProductsResult: [ IsSuccessful = True, " + result.SuccessValue().ToString() + " ]";
    return "FetchStoreProductsResult: [ IsSuccessful = False, ErrorInfo = " + result.ErrorInfo()->ToString() + " ]";
}

std::string FormatDateTime(Runtime::DateTime value)
{
    // The Z in the format is a quoted literal, printed whatever the zone, so the value has to be
    // converted first.
    return value.ToUniversalTime().ToString(UtcDateFormat);
}

} // namespace Corvane::Payments::IAP
