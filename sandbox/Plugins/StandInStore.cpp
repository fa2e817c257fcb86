/*
 * Prices the web API's catalogue in US dollars for a billing plug-in and defines that plug-in on
 * the current Java bridge, which must be available before the call.
 */
#include "sandbox/Plugins/StandInStore.h"

#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "sandbox/Web/GameWebApi.h"

#include <cmath>
#include <string>
#include <vector>

namespace Sandbox {

std::unique_ptr<BillingPlugin> DefineStandInStore(const std::filesystem::path& dataFolder)
{
    std::vector<BillingProduct> products;
    for (const StorePrice& price : StorePrices()) {
        // Rounded, as a decimal price may fall just below its whole number of micros in binary;
        // "4.99" gives 4990000.
        const auto micros = static_cast<std::int64_t>(std::llround(std::stod(price.Usd) * 1'000'000));
        products.push_back({price.ProductId, price.Title, price.Title, "$" + price.Usd, "USD", micros});
    }
    auto billing = std::make_unique<BillingPlugin>(dataFolder / StandInStoreFile, std::move(products));
    billing->Define(Platform::Get<Platform::JavaBridge>());
    return billing;
}

} // namespace Sandbox
