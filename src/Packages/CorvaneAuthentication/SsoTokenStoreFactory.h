#pragma once

#include "Packages/CorvaneAuthentication/SsoTokenStoreBase.h"
#include "Packages/CorvaneAuthentication/SsoTokenStoreFactoryBase.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Authentication {

namespace Impl {

/// The no-operation store when the shared sign-in is off, the platform's when this build has one, else the
/// preference store.
class SsoTokenStoreFactory final : public SsoTokenStoreFactoryBase
{
public:
    /// Registers the platform's store; a build that has none leaves it unregistered.
    static void RegisterPlatformStore(std::function<std::shared_ptr<SsoTokenStoreBase>()> make);

    std::shared_ptr<SsoTokenStoreBase> CreateTokenStore(std::shared_ptr<Core::PreferencesBase> preferences,
                                                        std::string appId, bool disableSso) override;
};

} // namespace Impl

} // namespace Corvane::Authentication
