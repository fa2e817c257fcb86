/*
 * Chooses the token store when one is asked for. The platform's maker sits in one process-wide
 * slot that CreateTokenStore reads at each call, so a registration affects only stores created
 * after it.
 */
#include "Packages/CorvaneAuthentication/SsoTokenStoreFactory.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include "Packages/CorvaneAuthentication/SsoTokenStoreBase.h"
#include "Packages/CorvaneAuthentication/SsoTokenStoreNoOp.h"
#include "Packages/CorvaneAuthentication/SsoTokenStorePreferences.h"

namespace Corvane::Authentication::Impl {

namespace {

// The static is built on first use, so a registration made during static initialization finds it
// ready.
std::function<std::shared_ptr<SsoTokenStoreBase>()>& PlatformStore()
{
    static std::function<std::shared_ptr<SsoTokenStoreBase>()> make;
    return make;
}

} // namespace

void SsoTokenStoreFactory::RegisterPlatformStore(std::function<std::shared_ptr<SsoTokenStoreBase>()> make)
{
    PlatformStore() = std::move(make);
}

std::shared_ptr<SsoTokenStoreBase>
SsoTokenStoreFactory::CreateTokenStore(std::shared_ptr<Core::PreferencesBase> preferences, std::string appId,
                                       bool disableSso)
{
    if (disableSso)
        return New<SsoTokenStoreNoOp>();
    // An empty slot or a maker that returns null falls through to the preference store.
    if (PlatformStore())
        if (auto store = PlatformStore()())
            return store;
    return New<SsoTokenStorePreferences>(std::move(preferences), std::move(appId));
}

} // namespace Corvane::Authentication::Impl
