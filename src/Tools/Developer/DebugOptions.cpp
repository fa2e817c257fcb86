/*
 * Supplies the buttons of the developer panels. The connection, environment and preferences panels
 * fetch their services from the locator on construction, while the feedback and ads panels work on
 * the `GameTester` they are given. `Operations` only builds named closures; nothing happens until
 * one is run. Services held by handle are locked at that moment, and a step whose service is gone
 * is skipped.
 */
#include "Tools/Developer/DebugOptions.h"

#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Login/ILoginService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Format.h"
#include "Tools/AdsDebug/ZuvaUIManager.h"
#include "Tools/Developer/GameTester.h"

namespace Quadrel::Tools {

using namespace Quadrel::Core;

DebugOptionsConnection::DebugOptionsConnection(const Locator& locator)
{
    // The closure captures a handle rather than an owning pointer, so the button does not keep the
    // remote layer alive and does nothing once it is gone.
    _disconnect = [remote = Handle<IRemoteLayer>(locator.Get<IRemoteLayer>())] {
        if (const auto live = remote.Lock())
            live->Disconnect(false);
    };
}

std::vector<DebugOperation> DebugOptionsConnection::Operations()
{
    return {{"Disconnect", _disconnect}};
}

// Preferences are held by shared ownership; the sign-in and the application are only observed
// through handles.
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

// The order matters: the choice is written and saved before the logout, and quitting comes last,
// so the next start finds the new environment stored. Each of the three steps is skipped on its
// own if its service is missing.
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
    // These closures capture the panel itself, so it must outlive the operations it hands out.
    return {{"SwitchToDev", [this] { SwitchTo(0); }},
            {"SwitchToTest", [this] { SwitchTo(1); }},
            {"SwitchToProd", [this] { SwitchTo(2); }}};
}

struct DebugOptionsPrefs::Services
{
    std::shared_ptr<IPrefs> Prefs;
    Handle<ISessionService> Session;
    std::shared_ptr<UserModel> User;

    // Saves straight after the deletion, so each button's effect is stored without a further step.
    // Without preferences it does nothing.
    void Delete(std::string_view key) const
    {
        if (!Prefs)
            return;
        Prefs->DeleteKey(key);
        Prefs->Save();
    }
    // The count goes through the session and the preferences are saved after it. A missing session
    // leaves the count as it is, but the save still runs.
    void SetGameCount(int count) const
    {
        if (const auto session = Session.Lock())
            session->SetPlayedGameCountInToday(count);
        if (Prefs)
            Prefs->Save();
    }
};

DebugOptionsPrefs::DebugOptionsPrefs(const Locator& locator) :
    _services(std::make_shared<Services>(Services{
        .Prefs = locator.Get<IPrefs>(), .Session = locator.Get<ISessionService>(), .User = locator.Get<UserModel>()}))
{}

std::vector<DebugOperation> DebugOptionsPrefs::Operations()
{
    // Each closure takes its own shared reference to the services, so the operations stay usable
    // even after the panel is destroyed.
    const auto services = _services;
    return {{"DeleteAllPrefs",
             [services] {
                 if (services->Prefs) {
                     services->Prefs->DeleteAll();
                     services->Prefs->Save();
                 }
             }},
            {"DeleteDailyBonusOffer",
             [services] {
                 // The key is formatted with the user id when the button runs, not when the list
                 // is built, so it follows the user model's current id. With no user or no id, an
                 // empty string fills the place.
                 services->Delete(Runtime::Format(Constants::UserSpecificPrefKey::LastDailyBonusOfferShownKey,
                                                  services->User ? services->User->UserId.value_or("") : ""));
             }},
            {"DeleteFPTKey", [services] { services->Delete(Constants::PrefKeyFPT); }},
            {"DeleteNotificationConsent", [services] { services->Delete(Constants::PrefKeyNotificationConsent); }},
            {"UpdateDailyPlayedGameCount", [services] { services->SetGameCount(4); }},
            {"ClearDailyPlayedGameCount", [services] { services->SetGameCount(0); }}};
}

// Keeps a reference to the tester, which must therefore outlive the panel and its operations.
DebugOptionsFeedback::DebugOptionsFeedback(const Locator&, GameTester& tester) : _tester(tester) {}

std::vector<DebugOperation> DebugOptionsFeedback::Operations()
{
    return {{"SendAnonFeedback", [this] { _tester.SendAnonymousFeedback(); }}, {"SendFeedback", [this] {
                                                                                    // The options are listed on the
                                                                                    // tester's own panel: the box takes
                                                                                    // the list's place there rather
                                                                                    // than toggling the open panel
                                                                                    // shut.
                                                                                    if (_tester.IsActive())
                                                                                        _tester.Close();
                                                                                    // Reached whether or not the panel was open; only
                                                                                    // the closing above depends on it.
                                                                                    _tester.OpenFeedback();
                                                                                }}};
}

std::vector<DebugOperation> DebugOptionsAds::Operations()
{
    return {{"Ads debug menu", [this] {
                 // The panel is closed before the menu is started. `Forget` lets the task run on
                 // its own, so the button returns without waiting for the menu.
                 _tester.Close();
                 Corvane::Ads::DebugMenu::OpenAdsDebugMenu().Forget();
             }}};
}

} // namespace Quadrel::Tools
