/*
 * Offers one button per environment, each leading to `SwitchTo` with its number. The services are
 * fetched on construction and shared by every switch.
 */
#include "Tools/Developer/DebugOptionsEnvironment.h"

#include "Core/Preferences/IPrefs.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Login/ILoginService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Handle.h"

namespace Quadrel::Tools {

using namespace Quadrel::Core;

struct DebugOptionsEnvironment::Services
{
    std::shared_ptr<IPrefs> Prefs;
    Handle<ILoginService> Login;
    Handle<IApplicationEventHandler> App;
};

DebugOptionsEnvironment::DebugOptionsEnvironment(const Locator& locator) :
    _services(std::make_shared<Services>(Services{.Prefs = locator.Get<IPrefs>(),
                                                  .Login = locator.Get<ILoginService>(),
                                                  .App = locator.Get<IApplicationEventHandler>()}))
{}

// Saving comes before the logout and the quit, so the choice is stored by the time the app goes
// down. A missing service skips its own step only: without preferences the app still logs out and
// quits, but stores nothing.
void DebugOptionsEnvironment::SwitchTo(int environment)
{
    if (_services->Prefs) {
        _services->Prefs->SetInt(Constants::Tester::LastEnvironmentKey, environment);
        _services->Prefs->DeleteKey(Constants::PrefKeyFbUserId);
        _services->Prefs->DeleteKey(Constants::PrefKeyFPT);
        _services->Prefs->Save();
    }
    if (const auto login = _services->Login.Lock())
        login->Logout();
    if (const auto app = _services->App.Lock())
        app->Quit();
}

std::vector<DebugOperation> DebugOptionsEnvironment::Operations()
{
    // The closures capture `this`, so the panel has to live as long as its buttons.
    return {{"SwitchToDev", [this] { SwitchTo(0); }},
            {"SwitchToTest", [this] { SwitchTo(1); }},
            {"SwitchToProd", [this] { SwitchTo(2); }}};
}

} // namespace Quadrel::Tools
