/*
 * Supplies account and token builders, a recorder of console warnings and a scripted Java sign-in
 * controller for tests of the account stores. The builders give equal values for equal arguments,
 * so a test can compare what it reads back with a freshly built value. The functions are inline
 * because a header may be included by several sources. The using directives at the top and the end
 * also reach whatever includes this header, so its names can be used there unqualified.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AccountStorePreferences.h"
#include "Packages/CorvaneAuthentication/ProtectedPreferences.h"
#include "Packages/CorvaneAuthentication/SingularSsoTokenStoreWrappingMultiple.h"
#include "Packages/CorvaneAuthentication/SsoTokenStoreAndroid.h"
#include "Packages/CorvaneAuthentication/SsoTokenStoreFactory.h"
#include "Packages/CorvaneAuthentication/SsoTokenStorePreferences.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneCore/Storage/NovumPreferences.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Runtime/Console.h"
#include "Support/TemporaryFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Authentication::Impl;
using Corvane::Core::InMemoryPreferences;
using testing::HasSubstr;
using testing::Not;

namespace AccountStoreFixture {

// The install id also determines the secret and the player id: 1 gives install-secret-1 and
// 70000000001. The issue time is a parameter because the stores pick the last used account by it;
// the token expires 7200 seconds later.
inline AccountDetails Account(std::int64_t installId, std::int64_t issuedSeconds, std::string token = "vyis-token")
{
    AccountDetails account;
    account.Install = InstallCredentials{installId, "install-secret-" + std::to_string(installId)};
    GameAccount game;
    game.AppId = 1;
    game.PlayerId = Pid(70'000'000'000 + installId);
    account.Game = game;
    VyisToken vyis;
    vyis.Token = std::move(token);
    vyis.IssuedAt = DateTime::FromUnixSeconds(issuedSeconds);
    vyis.ExpiresAt = DateTime::FromUnixSeconds(issuedSeconds + 7200);
    vyis.AuthenticationContexts = {AuthenticationMethod::InstallCredentials};
    account.Token = vyis;
    account.Metadata = Corvane::Core::VariantMap{{"origin", "test"}};
    return account;
}

// The token text follows from the id, so 32 gives sso-32, which a test can search for in stored
// data.
inline SsoTokenInfo SsoInfo(std::int64_t vyid, std::int64_t issuedSeconds)
{
    UserAccount user;
    user.Id = Vyid(vyid);
    SsoToken sso;
    sso.Token = "sso-" + std::to_string(vyid);
    sso.IssuedAt = DateTime::FromUnixSeconds(issuedSeconds);
    return SsoTokenInfo{user, sso};
}

// Keeps the order of the accounts, so tests can check positions. Each account must have an install
// with an identifier, since both are dereferenced unchecked.
inline std::vector<std::int64_t> InstallIds(const std::vector<AccountDetails>& accounts)
{
    std::vector<std::int64_t> ids;
    for (const auto& account : accounts)
        ids.push_back(*account.Install->Identifier);
    return ids;
}

/// Collects the console's warnings for the test's lifetime.
class ConsoleWarnings
{
public:
    ConsoleWarnings()
    {
        _subscription = Runtime::Console::OnMessage().AddUntilRemoved([this](const Runtime::ConsoleMessage& message) {
            // Other message types are dropped, so Lines holds warnings alone, in the order they
            // arrived.
            if (message.Type == Runtime::LogType::Warning)
                Lines.push_back(message.Text);
        });
    }

    std::vector<std::string> Lines;

private:
    Runtime::Subscription _subscription;
};

/// The platform's shared sign-in controller as a script: a list of JSON texts and the calls it received.
class ScriptedSsoController
{
public:
    ScriptedSsoController()
    {
        // The bridge has to be registered before a store looks for the controller, so create this
        // object before the store under test.
        Platform::Provide<Platform::JavaBridge>(_bridge);
        _bridge->DefineClass(std::string(SsoTokenStoreAndroid::ControllerClass))
            .DefineMethod(std::string(Platform::JavaObject::Constructor), [this](const Platform::JavaArguments&) {
                // Each construction from Java makes a new controller object, but they all share
                // Stored and Calls through the captured pointer. This script must therefore
                // outlive them.
                auto controller = std::make_shared<Platform::JavaObject>();
                // Returns a copy of the list and, unlike the other methods, leaves no entry in
                // Calls.
                controller->DefineMethod("get", [this](const Platform::JavaArguments&) { return Stored; });
                controller->DefineAction("save", [this](const Platform::JavaArguments& arguments) {
                    Calls.push_back("save");
                    Stored.push_back(arguments.at(0).AsString());
                });
                // Records the id without touching Stored; a text saved earlier is still returned
                // by get.
                controller->DefineAction("delete", [this](const Platform::JavaArguments& arguments) {
                    Calls.push_back("delete " + std::to_string(arguments.at(0).AsInt()));
                });
                controller->DefineAction("deleteAll", [this](const Platform::JavaArguments&) {
                    Calls.push_back("deleteAll");
                    Stored.clear();
                });
                controller->DefineAction("close", [this](const Platform::JavaArguments&) { Calls.push_back("close"); });
                return Platform::JavaValue(controller);
            });
    }
    // Takes the bridge away again, so the next test does not meet handlers that point at a
    // destroyed script.
    ~ScriptedSsoController() { Platform::Provide<Platform::JavaBridge>(nullptr); }

    std::vector<std::string> Stored;
    std::vector<std::string> Calls;

private:
    std::shared_ptr<Platform::JavaBridge> _bridge = std::make_shared<Platform::JavaBridge>();
};

} // namespace AccountStoreFixture

using namespace AccountStoreFixture;
