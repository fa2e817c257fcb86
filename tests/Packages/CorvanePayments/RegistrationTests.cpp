/*
 * Builds the payment services through the dependency container and checks what comes out. The
 * fixture supplies the device, service client and network status but leaves the purchase settings
 * to each test, since the container cannot be built without them. The tests then resolve services,
 * look at which files appeared on disk, and dispose the container before their last checks.
 */
#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"

#include "Packages/CorvanePayments/Catalog/FileCatalogSerializer.h"
#include "Packages/CorvanePayments/Catalog/JsonCatalogSerializerCommon.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseService.h"
#include "Packages/CorvanePayments/Tracking/TrackServicePurchaseTracker.h"
#include "Packages/CorvanePayments/VskDependencyPaymentsIapNovum.h"
#include "tests/Packages/CorvaneTrack/BatchedTrackFixture.h"
#include "tests/Support/EmptyWorkingFolder.h"

namespace {

using namespace Corvane::Payments::IAP;
using Corvane::Core::Vsk;

// Replaces just the data path of the default device, so that default file locations lead to a
// folder the test chooses, or to none when the string is empty.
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
    /// On a device whose data folder, where the default catalogue path leads, is this test's own.
    Vsk::Builder Container() { return Container(_folder.Path().string()); }
    // The purchase settings are left out on purpose: a test has to set them before Build, or Build
    // throws.
    Vsk::Builder Container(const std::string& dataFolder)
    {
        Vsk::Builder builder(Corvane::Core::VskSettings("app-7", "1.0"));
        builder.Register<VskDependencyPaymentsIapNovum>();
        builder.Set<Corvane::Core::DeviceInfoBase>(New<DataFolderDevice>(dataFolder));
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
    // With no explicit path the catalogue goes to its default place below the device's data
    // folder, which is the IAP/cachedCatalog.json checked further down.
    settings.CachedCatalogFilePath.clear();
    builder.Set<InAppPurchaseSettings>(std::make_shared<InAppPurchaseSettings>(settings.Build()));
    const auto vsk = builder.Build(true);
    // The container is asked for the base type; the cast shows that the real purchaser is
    // registered behind it.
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
    // The test's own pointer keeps the purchaser alive after disposal. A fetch must then be
    // finished as soon as it returns, and as a failure, so that no caller waits for a loop that no
    // longer serves it.
    EXPECT_TRUE(purchaser->FetchProducts().IsCompleted());
    EXPECT_FALSE(Await(purchaser->FetchProducts()).IsSuccessful());
}

// A device that names no data folder leaves the purchaser nowhere to keep its catalogue: it keeps none, and above all
// writes nothing into the folder that the program happens to run in.
TEST_F(PurchaseRegistration, WithoutADataFolderNothingIsWrittenInTheWorkingFolder)
{
    // Stands before the container, so that anything written from its construction to its disposal
    // is noticed.
    const EmptyWorkingFolder working;
    Vsk::Builder builder = Container("");
    InAppPurchaseSettings::Builder settings(Corvane::Core::DevicePlatform::Android, "");
    builder.Set<InAppPurchaseSettings>(std::make_shared<InAppPurchaseSettings>(settings.Build()));
    const auto vsk = builder.Build(true);
    // A missing data folder costs the catalogue file, not the purchaser itself.
    EXPECT_TRUE(std::dynamic_pointer_cast<InAppPurchaser>(vsk->Get<InAppPurchaserBase>()));
    // Disposal comes before the check because a file written while shutting down would count too.
    vsk->Dispose();
    EXPECT_TRUE(working.Written().empty())
        << "written in the working folder: " << testing::PrintToString(working.Written());
}

TEST_F(PurchaseRegistration, WithoutSettingsTheContainerCannotBeBuilt)
{
    Vsk::Builder builder = Container();
    // The builder is the same as in the first test except for the missing InAppPurchaseSettings,
    // so that absence is what makes it throw.
    EXPECT_ANY_THROW(builder.Build(true));
}

} // namespace
