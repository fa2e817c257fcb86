/*
 * Lets callers obtain a token store without knowing its implementation; the preferences and
 * application id come by value so that an implementation can move them on.
 */
#pragma once

#include "Packages/CorvaneAuthentication/SsoTokenStoreBase.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Runtime/Object.h"

#include <memory>
#include <string>

namespace Corvane::Authentication {

class SsoTokenStoreFactoryBase : public virtual Object
{
public:
    virtual std::shared_ptr<SsoTokenStoreBase> CreateTokenStore(std::shared_ptr<Core::PreferencesBase> preferences,
                                                                std::string appId, bool disableSso) = 0;
};

} // namespace Corvane::Authentication
