#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Service/Login/DummyAppleLoginService.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

namespace Quadrel::Core::Registrations {

// The preferences must be registered before this runs, because they are looked up once here and
// handed to the Facebook service.
void RegisterSocialNetwork(const std::shared_ptr<Locator>& common)
{
    const auto& settings = Platform::Get<Platform::Settings>();
    const auto prefs = common->Get<IPrefs>();
    // No social-network SDK runs on this host: against the sandbox its stand-in signs in as the sandbox accepts.
    const std::shared_ptr<ScriptedSocialNetworkSdk> socialNetwork =
        settings.Has(ScriptedSocialNetworkSdk::TokenKeySetting) ? ScriptedSocialNetworkSdk::ForSandbox(settings)
                                                                : New<ScriptedSocialNetworkSdk>();
    // The options are read once, at this registration; a setting changed afterwards doesn't alter
    // them.
    common->Add<IFacebookService>(New<FacebookService>(
        socialNetwork, prefs,
        FacebookService::Options{
            .GraphUrl = WithoutTrailingSlash(settings.GetString(FacebookService::GraphUrlSetting, "")),
            .AvatarFbAppId = settings.GetString(FacebookService::AvatarAppIdSetting, ""),
            .AvatarFbClientToken = settings.GetString(FacebookService::AvatarClientTokenSetting, "")}));
    common->Add<IAppleLoginService>(New<DummyAppleLoginService>());
}

} // namespace Quadrel::Core::Registrations
