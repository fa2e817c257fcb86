#include "Packages/CorvanePayments/VskDependencyPaymentsIapNovum.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"
#include "Packages/CorvanePayments/Catalog/CatalogService.h"
#include "Packages/CorvanePayments/Catalog/FileCatalogSerializer.h"
#include "Packages/CorvanePayments/Catalog/JsonCatalogSerializerCommon.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseService.h"
#include "Packages/CorvanePayments/Tracking/TrackServicePurchaseTracker.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"

namespace Corvane::Payments::IAP {

using Core::Vsk;

void VskDependencyPaymentsIapNovum::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<CatalogServiceBase>([](Vsk::Initializer& vsk) -> std::shared_ptr<CatalogServiceBase> {
        const auto settings = vsk.Get<InAppPurchaseSettings>();
        if (!settings)
            throw Runtime::InvalidOperationException("InAppPurchaseSettings is not registered");
        return New<CatalogService>(vsk.Get<Core::WebClientBase>(), settings->CatalogUrl(),
                                   settings->Values().CatalogTimeout, settings->Values().ClientSharedKey, settings);
    });
    vskBuilder.SetFactory<InAppPurchaseService>([](Vsk::Initializer& vsk) {
        return New<InAppPurchaseService>(vsk.Get<Services::ServiceClientBase>(), vsk.Get<InAppPurchaseSettings>(),
                                         vsk.Get<Core::DeviceInfoBase>());
    });
    vskBuilder.SetFactory<JsonCatalogSerializerCommon>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<JsonCatalogSerializerCommon> {
            const auto settings = vsk.Get<InAppPurchaseSettings>();
            const auto device = vsk.Get<Core::DeviceInfoBase>();
            std::string path = settings ? settings->Values().CachedCatalogFilePath : std::string();
            if (path.empty() && device)
                path = InAppPurchaseSettings::GetCachedCatalogDefaultPath(*device);
            return New<FileCatalogSerializer>(path);
        });
    vskBuilder.SetFactory<InAppPurchaserBase>([](Vsk::Initializer& vsk) -> std::shared_ptr<InAppPurchaserBase> {
        const auto device = vsk.Get<Core::DeviceInfoBase>();
        return InAppPurchaser::CreateWithCatalogFromFile(
            {vsk.Get<CatalogServiceBase>(), vsk.Get<InAppPurchaseService>(),
             New<TrackServicePurchaseTracker>(vsk.Get<Services::Track::TrackServiceBase>()),
             vsk.Get<InAppPurchaseSettings>(), vsk.Get<JsonCatalogSerializerCommon>(), vsk.Get<Core::PreferencesBase>(),
             vsk.Get<Core::ThreadDispatcherBase>(), vsk.Get<Services::ServiceClientBase>(),
             device ? device->PersistentDataPath() : std::string()},
            std::string(InAppPurchaser::DefaultCatalogDirectory), &InAppPurchaser::FindResource, false);
    });
}

} // namespace Corvane::Payments::IAP
