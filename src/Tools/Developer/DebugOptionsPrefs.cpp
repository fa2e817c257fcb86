/*
 * Offers buttons that delete stored preferences or set today's game count. The work is done by a
 * shared `Services` object, which the closures hold instead of the panel.
 */
#include "Tools/Developer/DebugOptionsPrefs.h"

#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"
#include "Tools/Developer/GameTester.h"

namespace Quadrel::Tools {

using namespace Quadrel::Core;

struct DebugOptionsPrefs::Services
{
    std::shared_ptr<IPrefs> Prefs;
    Handle<ISessionService> Session;
    std::shared_ptr<UserModel> User;

    // Pairs each deletion with a save; without preferences it returns at once.
    void Delete(std::string_view key) const
    {
        if (!Prefs)
            return;
        Prefs->DeleteKey(key);
        Prefs->Save();
    }
    // Sets the count on the session first and saves afterwards, so the save can take in what the
    // session wrote. Either half is skipped if its service is missing.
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
    // Copied into each closure, which keeps the services alive independently of the panel.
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
                 // Built at the press, from the id the user model holds then; an absent user or id
                 // is replaced by an empty string.
                 services->Delete(Runtime::Format(Constants::UserSpecificPrefKey::LastDailyBonusOfferShownKey,
                                                  services->User ? services->User->UserId.value_or("") : ""));
             }},
            {"DeleteFPTKey", [services] { services->Delete(Constants::PrefKeyFPT); }},
            {"DeleteNotificationConsent", [services] { services->Delete(Constants::PrefKeyNotificationConsent); }},
            {"UpdateDailyPlayedGameCount", [services] { services->SetGameCount(4); }},
            {"ClearDailyPlayedGameCount", [services] { services->SetGameCount(0); }}};
}

} // namespace Quadrel::Tools
