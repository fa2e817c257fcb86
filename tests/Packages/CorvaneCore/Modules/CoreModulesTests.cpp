/*
 * Builds dependency containers from different sets of module registrations and checks which
 * implementation each service resolves to. Tests register modules on the shared _builder, build
 * the container, query it by base type and dispose of it at the end. Engine modules take the place
 * of the portable defaults when both provide a service. The release info tests need no container
 * and check how package versions are parsed, ordered and joined.
 */
#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Lifecycle/ApplicationLifecycle.h"
#include "Packages/CorvaneCore/Lifecycle/IApplicationLifecycleConsumer.h"
#include "Packages/CorvaneCore/Lifecycle/IApplicationLifecycleProducer.h"
#include "Packages/CorvaneCore/Modules/ReleaseInfo.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreNet.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreNetNovum.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCorePlatform.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreTasks.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtil.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtilNovum.h"
#include "Packages/CorvaneCore/Modules/VskReleaseInfo.h"
#include "Packages/CorvaneCore/Net/NetStatusBase.h"
#include "Packages/CorvaneCore/Net/NovumWebClient.h"
#include "Packages/CorvaneCore/Net/WebClientNoOp.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneCore/Storage/NovumPreferences.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvaneCore/Threading/SingleThreadDispatcher.h"
#include "Packages/CorvaneCore/Transport/TcpTransportFactory.h"
#include "Packages/CorvaneCore/Transport/TransportFactoryBase.h"
#include "Support/PlatformTest.h"

using namespace Corvane::Core;

namespace {

class CoreModulesTest : public PlatformTest
{
protected:
    // Building a container can set the default dispatcher of TaskUtil, which is static, so it is
    // cleaned up here to keep it from reaching the next test.
    ~CoreModulesTest() override { TaskUtil::Cleanup(); }

    Vsk::Builder _builder{VskSettings("app", "1.0")};
};

TEST_F(CoreModulesTest, TheEngineVariantReplacesThePortableDispatcher)
{
    // The engine module is registered before the portable one and still wins, so a later portable
    // registration does not override it.
    _builder.Register<VskDependencyCoreUtilNovum>();
    _builder.Register<VskDependencyCoreUtil>();
    _builder.Register<VskDependencyCoreTasks>();
    const auto vsk = _builder.Build(true);
    const auto dispatcher = vsk->Get<ThreadDispatcherBase>();
    EXPECT_NE(std::dynamic_pointer_cast<NovumThreadDispatcher>(dispatcher), nullptr);
    // The heartbeat service is the dispatcher's own object, so code that asks for either one
    // shares the same beat.
    EXPECT_EQ(vsk->Get<IHeartBeat>(), dispatcher->GenerateHeartBeat());

    // Delays without a dispatcher now complete through the container's.
    EXPECT_EQ(TaskUtil::DefaultThreadDispatcher(), dispatcher);
    const auto delay = TaskUtil::Delay(TimeSpan::FromSeconds(1));
    // Goes slightly past the one-second delay, so the result does not hang on exact rounding of
    // the time.
    AdvanceSeconds(1.1);
    EXPECT_TRUE(delay.IsSucceeded());
    vsk->Dispose();
}

TEST_F(CoreModulesTest, TheLifeCycleIsOneObjectUnderThreeNames)
{
    _builder.Register<VskDependencyCoreUtil>();
    _builder.Register<VskDependencyCorePlatform>();
    const auto vsk = _builder.Build(true);
    const auto lifecycle = vsk->Get<ApplicationLifecycle>();
    // Both interfaces are cast back to the concrete type to show that they lead to one instance.
    // With separate instances, a Start on the producer would not reach listeners on the consumer.
    EXPECT_EQ(std::dynamic_pointer_cast<ApplicationLifecycle>(vsk->Get<IApplicationLifecycleProducer>()), lifecycle);
    EXPECT_EQ(std::dynamic_pointer_cast<ApplicationLifecycle>(vsk->Get<IApplicationLifecycleConsumer>()), lifecycle);
    // With just the portable modules registered, the dispatcher is the single-threaded one and the
    // device model reads "Unknown".
    EXPECT_NE(std::dynamic_pointer_cast<SingleThreadDispatcher>(vsk->Get<ThreadDispatcherBase>()), nullptr);
    EXPECT_EQ(vsk->Get<DeviceInfoBase>()->DeviceModel(), "Unknown");
    vsk->Dispose();
}

TEST_F(CoreModulesTest, TheNetworkRegistrationBringsItsPrerequisites)
{
    _builder.Register<VskDependencyCoreNet>();
    // One Register call leaves three state dependencies, because the network module pulls in the
    // ones it needs. A caller does not have to list them.
    EXPECT_EQ(_builder.StateDependencies(), 3);
    const auto vsk = _builder.Build(true);
    EXPECT_NE(std::dynamic_pointer_cast<WebClientNoOp>(vsk->Get<WebClientBase>()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<InMemoryPreferences>(vsk->Get<PreferencesBase>()), nullptr);
    EXPECT_NE(vsk->Get<NetStatusBase>(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TcpTransportFactory>(vsk->Get<TransportFactoryBase>()), nullptr);
    vsk->Dispose();
}

TEST_F(CoreModulesTest, TheEngineRegistrationsReplaceThePortableClientAndPreferences)
{
    // Neither the portable network module nor the preferences are registered by hand here, yet
    // both services resolve to their engine versions.
    _builder.Register<VskDependencyCoreUtilNovum>();
    _builder.Register<VskDependencyCoreNetNovum>();
    const auto vsk = _builder.Build(true);
    EXPECT_NE(std::dynamic_pointer_cast<NovumWebClient>(vsk->Get<WebClientBase>()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<NovumPreferences>(vsk->Get<PreferencesBase>()), nullptr);
    vsk->Dispose();
}

TEST(ReleaseInfoTest, PackagesAreSortedAndVersionsJoined)
{
    ReleaseInfo info;
    // A part of -1 means that it was not given. The package text leaves it out, so {2025, 1, 0,
    // -1} prints as 2025.1.0.
    info.VskVersion = {2025, 1, 0, -1};
    // CQ is added first but listed second, as the output is sorted by id.
    info.AddPackage({{2025, 1, 0, -1}, "CQ"});
    info.AddPackage({{2025, 1, 0, -1}, "AN"});
    EXPECT_EQ(info.PackageStatString(), "AN-2025.1.0;CQ-2025.1.0");
    EXPECT_EQ(info.VersionStatString(), "2025-1-0");
    info.VskVersion = *Version::TryParse("2025.1");
    // The version text joins three parts as they are, so the missing third part of "2025.1"
    // appears as -1 after its dash.
    EXPECT_EQ(info.VersionStatString(), "2025-1--1");
    EXPECT_EQ(ReleaseInfo().PackageStatString(), "");
}

TEST(ReleaseInfoTest, BadVersionsAreLeftOut)
{
    // The first entry has a version that cannot be parsed and the second a name from outside the
    // expected packages. Neither gets into the result nor raises an error, which leaves just "CR".
    VskReleaseInfo::RegisterPackage({"Corvane.Services.Log.PackageInfo", "x.y", std::nullopt});
    VskReleaseInfo::RegisterPackage({"Somebody.Else.PackageInfo", "9.9.9", std::nullopt});
    const ReleaseInfo info = VskReleaseInfo::GetInfo();
    ASSERT_EQ(info.Packages().size(), 1U);
    EXPECT_EQ(info.Packages()[0].Id, "CR");
    EXPECT_EQ(info.VskVersion, VskReleaseInfo::CurrentVskVersion);
    // A version needs at least two parts, and none may be negative in the text, although -1 is
    // used inside for a missing one.
    EXPECT_FALSE(Version::TryParse("1"));
    EXPECT_FALSE(Version::TryParse("1.-2"));
    // The missing third part counts as -1 and so sorts before an explicit 0.
    EXPECT_LT(*Version::TryParse("2025.1"), *Version::TryParse("2025.1.0"));
}

} // namespace
