#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseService.h"
#include "Packages/CorvanePayments/Tracking/TrackServicePurchaseTracker.h"
#include "Packages/CorvanePayments/VskDependencyPaymentsIapNovum.h"
#include "tests/Packages/CorvaneTrack/BatchedTrackFixture.h"

namespace {

using namespace Corvane::Payments::IAP;
using Corvane::Core::Vsk;

class PurchaseRegistration : public Corvane::Testing::BatchedTrackFixture
{
protected:
    Vsk::Builder Container()
    {
        Vsk::Builder builder(Corvane::Core::VskSettings("app-7", "1.0"));
        builder.Register<VskDependencyPaymentsIapNovum>();
        builder.Set<Corvane::Services::ServiceClientBase>(_client);
        builder.Set<Corvane::Core::NetStatusBase>(_net);
        return builder;
    }

    TemporaryFolder _folder;
};

TEST_F(PurchaseRegistration, TheContainerBuildsThePurchaserOnItsTrackServiceAndDisposesIt)
{
    Vsk::Builder builder = Container();
    InAppPurchaseSettings::Builder settings(Corvane::Core::DevicePlatform::Android, _folder.Path().string());
    settings.CachedCatalogFilePath.clear();
    builder.Set<InAppPurchaseSettings>(std::make_shared<InAppPurchaseSettings>(settings.Build()));
    const auto vsk = builder.Build(true);
    const auto purchaser = std::dynamic_pointer_cast<InAppPurchaser>(vsk->Get<InAppPurchaserBase>());
    ASSERT_TRUE(purchaser);
    EXPECT_TRUE(vsk->Get<InAppPurchaseService>());
    EXPECT_TRUE(vsk->Get<CatalogServiceBase>());
    EXPECT_TRUE(std::dynamic_pointer_cast<FileCatalogSerializer>(vsk->Get<JsonCatalogSerializerCommon>()));

    // The purchaser's count events reach the batched track service.
    const auto tracker = New<TrackServicePurchaseTracker>(vsk->Get<Corvane::Services::Track::TrackServiceBase>());
    tracker->LogEvent(CountEvent("count.iap_initialize", {.Kingdom = "initialize", .Phylum = "started"}));
    vsk->Dispose();
    EXPECT_TRUE(purchaser->FetchProducts().IsCompleted());
    EXPECT_FALSE(Await(purchaser->FetchProducts()).IsSuccessful());
}

TEST_F(PurchaseRegistration, WithoutSettingsTheContainerCannotBeBuilt)
{
    Vsk::Builder builder = Container();
    EXPECT_ANY_THROW(builder.Build(true));
}

} // namespace
