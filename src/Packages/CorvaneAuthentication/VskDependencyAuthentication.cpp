#include "Packages/CorvaneAuthentication/VskDependencyAuthentication.h"
#include "Packages/CorvaneCore/Dependency/VskSettings.h"
#include "Packages/CorvaneServices/Identity/IdentityServiceBase.h"
#include "Packages/CorvaneServices/Messaging/MessagingServiceBase.h"

#include "Packages/CorvaneAuthentication/AccountStorePreferences.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlow.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowCallbacksNoOp.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/MigrationFlow.h"
#include "Packages/CorvaneAuthentication/ProtectedPreferences.h"
#include "Packages/CorvaneAuthentication/SingularSsoTokenStoreWrappingMultiple.h"
#include "Packages/CorvaneAuthentication/SsoTokenStoreBase.h"
#include "Packages/CorvaneAuthentication/SsoTokenStoreFactory.h"
#include "Packages/CorvaneAuthentication/SsoTokenStoreFactoryBase.h"
#include "Packages/CorvaneAuthentication/V2/AuthenticationFlow.h"
#include "Packages/CorvaneAuthentication/V2/AuthenticationFlowCallbacksNoOp.h"
#include "Packages/CorvaneAuthentication/V2/MigrationFlow.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Platform/Host/Services.h"
#include "Platform/Storage/ProtectedStore.h"

namespace Corvane::Authentication {

using Core::Vsk;

void VskDependencyAuthentication::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<AuthenticationFlowSettings>([](Vsk::Initializer&) {
        return AuthenticationFlowSettings::Builder(New<V2::Impl::AuthenticationFlowCallbacksNoOp>(),
                                                   New<AuthenticationFlowCallbacksNoOp>())
            .Build();
    });
    // The stores hold install secrets and tokens: they keep them in the registered preferences, sealed by the
    // platform's protected store, and keep nothing when the host has none.
    vskBuilder.SetFactory<ProtectedPreferences>([](Vsk::Initializer& vsk) -> std::shared_ptr<ProtectedPreferences> {
        const auto store = Platform::Find<Platform::ProtectedStore>();
        if (!store)
            return nullptr;
        return New<ProtectedPreferences>(vsk.Get<Core::PreferencesBase>(), store);
    });
    vskBuilder.SetFactory<AccountStoreBase>([](Vsk::Initializer& vsk) -> std::shared_ptr<AccountStoreBase> {
        return New<Impl::AccountStorePreferences>(vsk.Get<ProtectedPreferences>(),
                                                  vsk.Get<Core::VskSettings>()->AppId());
    });
    vskBuilder.SetFactory<SingularSsoTokenStoreBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<SingularSsoTokenStoreBase> {
            return New<Impl::SingularSsoTokenStoreWrappingMultiple>(vsk.Get<SsoTokenStoreBase>());
        });
    vskBuilder.SetFactory<SsoTokenStoreFactoryBase>([](Vsk::Initializer&) -> std::shared_ptr<SsoTokenStoreFactoryBase> {
        return New<Impl::SsoTokenStoreFactory>();
    });
    vskBuilder.SetFactory<SsoTokenStoreBase>([](Vsk::Initializer& vsk) {
        return vsk.Get<SsoTokenStoreFactoryBase>()->CreateTokenStore(
            vsk.Get<ProtectedPreferences>(), vsk.Get<Core::VskSettings>()->AppId(),
            vsk.Get<AuthenticationFlowSettings>()->DisableSso());
    });
    vskBuilder.SetFactory<AuthenticationFlowTrackingBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<AuthenticationFlowTrackingBase> {
            return New<Impl::AuthenticationFlowTracking>(vsk.Get<Services::Track::TrackServiceBase>());
        });
    vskBuilder.Set<LoginChannels>(std::make_shared<LoginChannels>());
    vskBuilder.SetFactory<AuthenticationFlow>([](Vsk::Initializer& vsk) {
        return New<AuthenticationFlow>(vsk.Get<AuthenticationFlowSettings>(), vsk.Get<AccountStoreBase>(),
                                       vsk.Get<SingularSsoTokenStoreBase>(), vsk.Get<AuthenticationFlowTrackingBase>(),
                                       vsk.Get<Services::IdentityServiceBase>(),
                                       vsk.Get<Services::MessagingServiceBase>(),
                                       vsk.Get<Services::ServiceClientBase>(), vsk.Get<LoginChannels>());
    });
    vskBuilder.SetFactory<V2::Impl::AuthenticationFlow>([](Vsk::Initializer& vsk) {
        return New<V2::Impl::AuthenticationFlow>(
            vsk.Get<AuthenticationFlowSettings>(), vsk.Get<AccountStoreBase>(), vsk.Get<SingularSsoTokenStoreBase>(),
            vsk.Get<AuthenticationFlowTrackingBase>(), vsk.Get<Services::IdentityServiceBase>(),
            vsk.Get<Services::MessagingServiceBase>(), vsk.Get<Services::ServiceClientBase>(),
            vsk.Get<LoginChannels>());
    });
    vskBuilder.SetFactory<AuthenticationFlowBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<AuthenticationFlowBase> { return vsk.Get<AuthenticationFlow>(); });
    vskBuilder.SetFactory<V2::AuthenticationFlowBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<V2::AuthenticationFlowBase> {
            return vsk.Get<V2::Impl::AuthenticationFlow>();
        });
    vskBuilder.SetFactory<MigrationFlowBase>([](Vsk::Initializer& vsk) -> std::shared_ptr<MigrationFlowBase> {
        const auto flow = vsk.Get<AuthenticationFlow>();
        return New<MigrationFlow>(vsk.Get<AuthenticationFlowSettings>(), vsk.Get<Services::IdentityServiceBase>(), flow,
                                  flow);
    });
    vskBuilder.SetFactory<V2::MigrationFlowBase>([](Vsk::Initializer& vsk) -> std::shared_ptr<V2::MigrationFlowBase> {
        const auto flow = vsk.Get<V2::Impl::AuthenticationFlow>();
        return New<V2::Impl::MigrationFlow>(vsk.Get<AuthenticationFlowSettings>(),
                                            vsk.Get<Services::IdentityServiceBase>(), flow, flow);
    });
}

} // namespace Corvane::Authentication
