/*
 * Wires the library together with a file-backed catalogue cache, choosing the cache path from the
 * settings or else from the persistent data folder.
 */
#include "Core/Service/Billing/TarvoIAPPackage.h"

#include "Core/Logging/Logger.h"
#include "Packages/CorvanePayments/Catalog/FileCatalogSerializer.h"

namespace Quadrel::Core {

using namespace Corvane::Payments::IAP;

TarvoIAPPackage::TarvoIAPPackage(Collaborators collaborators, InAppPurchaser::ResourceReader findResource) :
    _settings(collaborators.Settings)
{
    Logger::Info("TarvoIAPPackage.Constructor: TarvoIAPPackage has been created.");
    // The settings were copied into the member first, so this reference stays valid when the
    // collaborators are moved into the factory below.
    const std::string& path = _settings->Values().CachedCatalogFilePath;
    collaborators.CatalogSerializer = New<FileCatalogSerializer>(
        path.empty() ? InAppPurchaseSettings::GetCachedCatalogDefaultPath(collaborators.PersistentDataPath) : path);
    _purchaser = InAppPurchaser::CreateWithCatalogFromFile(
        std::move(collaborators), std::string(InAppPurchaser::DefaultCatalogDirectory), std::move(findResource), false);
}

} // namespace Quadrel::Core
