#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"

#include "Packages/CorvanePayments/Catalog/FileCatalogSerializer.h"
#include "Packages/CorvanePayments/Catalog/JsonCatalogSerializerCommon.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseService.h"
#include "Packages/CorvanePayments/Tracking/TrackServicePurchaseTracker.h"
#include "Packages/CorvanePayments/VskDependencyPaymentsIapNovum.h"
#include "tests/Packages/CorvaneTrack/BatchedTrackFixture.h"

namespace {

using namespace Corvane::Payments::IAP;
using Corvane::Core::Vsk;

class DataFolderDevice final : public Corvane::Core::DeviceInfoDefault
{
public:
    explicit DataFolderDevice(std::string folder) : _folder(std::move(folder)) {}
    std::string PersistentDataPath() const override { return _folder; }

private:
    std::string _folder;
};

class PurchaseRegistration : public Corvane::Testing::BatchedTrackFixture
{
protected:
    Vsk::Builder Container()
    {
        Vsk::Builder builder(Corvane::Core::VskSettings("app-7", "1.0"));
        builder.Register<VskDependencyPaymentsIapNovum>();
        // The device's data folder, where the default catalogue path leads, is this test's own.
        builder.Set<Corvane::Core::DeviceInfoBase>(New<DataFolderDevice>(_folder.Path().string()));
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
    EXPECT_TRUE(std::filesystem::exists(_folder.Path() / "IAP" / "cachedCatalog.json"));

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
