#pragma once

#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// Assembles the purchase library for this game: the game's catalogue source and purchase server, and the catalogue
/// cached in a file (the settings' path, else "IAP/cachedCatalog.json" under the data folder).
class TarvoIAPPackage final : public virtual Object
{
public:
    using Collaborators = Corvane::Payments::IAP::InAppPurchaser::Collaborators;

    /// `findResource` looks up a packaged catalogue text; the library's own lookup when none.
    explicit TarvoIAPPackage(Collaborators collaborators,
                             Corvane::Payments::IAP::InAppPurchaser::ResourceReader findResource = nullptr);

    const std::shared_ptr<Corvane::Payments::IAP::InAppPurchaser>& InAppPurchaser() const { return _purchaser; }
    const Corvane::Payments::IAP::InAppPurchaseSettings& Settings() const { return *_settings; }

private:
    std::shared_ptr<const Corvane::Payments::IAP::InAppPurchaseSettings> _settings;
    std::shared_ptr<Corvane::Payments::IAP::InAppPurchaser> _purchaser;
};

} // namespace Quadrel::Core
