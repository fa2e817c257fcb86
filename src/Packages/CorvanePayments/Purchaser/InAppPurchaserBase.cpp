/*
 * Raises the catalogue event behind a guard that logs a listener's std::exception, so that the
 * code populating the catalogue carries on.
 */
#include "Packages/CorvanePayments/Purchaser/InAppPurchaserBase.h"

#include "Runtime/Console.h"

namespace Corvane::Payments::IAP {

void InAppPurchaserBase::RaiseCatalogUpdated(const CatalogEventArgs& args)
{
    try {
        CatalogUpdated.Raise(args);
    } catch (const std::exception& failure) {
        Runtime::Console::Warning(std::string("A catalogue listener failed: ") + failure.what());
    }
}

} // namespace Corvane::Payments::IAP
