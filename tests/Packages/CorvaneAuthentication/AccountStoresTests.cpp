/*
 * Checks the account and token stores at several levels: plain preferences, the wrapper that keeps
 * a single token, the factory's off switch, the Android store over a scripted Java controller, and
 * protected preferences over real files. The preference tests run in memory. The protected ones
 * reopen the same two files in a temporary folder to stand for a restart, and read the raw file to
 * see what was written. Helpers at the top build equal values from equal arguments, so a value
 * read back can be compared whole.
 */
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

namespace {

// Secret, player id and token lifetime follow from the arguments: id 31 issued at 100 gives
// install-secret-31, player 70000000031 and an expiry at 7300. Give a token of its own when a test
// looks for it in stored text.
AccountDetails Account(std::int64_t installId, std::int64_t issuedSeconds, std::string token = "vyis-token")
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

// Issue time is separate from the id, so a test can save tokens in an order that differs from
// their age.
SsoTokenInfo SsoInfo(std::int64_t vyid, std::int64_t issuedSeconds)
{
    UserAccount user;
    user.Id = Vyid(vyid);
    SsoToken sso;
    sso.Token = "sso-" + std::to_string(vyid);
    sso.IssuedAt = DateTime::FromUnixSeconds(issuedSeconds);
    return SsoTokenInfo{user, sso};
}

// The result has the order of the input, which the tests on placement rely on. An account without
// an install or identifier must not be passed, as neither is checked.
std::vector<std::int64_t> InstallIds(const std::vector<AccountDetails>& accounts)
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
        // The handler writes into this object through the captured pointer, so it must be removed
        // before the object goes.
        _subscription = Runtime::Console::OnMessage().Add([this](const Runtime::ConsoleMessage& message) {
            if (message.Type == Runtime::LogType::Warning)
                Lines.push_back(message.Text);
        });
    }
    // Without the removal, a later warning would be appended to a destroyed list.
    ~ConsoleWarnings() { Runtime::Console::OnMessage().Remove(_subscription); }

    std::vector<std::string> Lines;

private:
    Runtime::SubscriptionId _subscription;
};

// The app id ends the key and the store's name comes before it, so both stores can share one set
// of preferences without overwriting each other.
TEST(AccountStorePreferences, KeysNameTheStoreAndTheApp)
{
    const auto preferences = New<InMemoryPreferences>();
    EXPECT_EQ(AccountStorePreferences(preferences, "12345").PreferencesKey(), "corvane_accounts_v2_12345");
    EXPECT_EQ(SsoTokenStorePreferences(preferences, "12345").PreferencesKey(), "corvane_sso_tokens_v2_12345");
}

// A known install id is replaced in place and an unknown one goes to the end, so four saves give
// three entries. Being last used depends on the issue time, 300 for account 1, and not on the
// order of saving.
TEST(AccountStorePreferences, SavingAKnownAccountKeepsItsPlaceAndANewOneIsAppended)
{
    AccountStorePreferences store(New<InMemoryPreferences>(), "1");
    store.Save(Account(1, 100));
    store.Save(Account(2, 200));
    store.Save(Account(1, 300, "renewed"));
    store.Save(Account(3, 50));

    const auto accounts = store.GetAccounts();
    EXPECT_THAT(InstallIds(accounts), testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(accounts[0].Token->Token, "renewed");
    EXPECT_EQ(accounts[0], Account(1, 300, "renewed"));
    EXPECT_EQ(*store.GetLastUsedAccount()->Install->Identifier, 1);

    store.Delete(1);
    EXPECT_THAT(InstallIds(store.GetAccounts()), testing::ElementsAre(2, 3));
    store.DeleteAll();
    EXPECT_TRUE(store.GetAccounts().empty());
}

// On a tie at 100 the first entry stays the answer, so the result does not change when an equally
// old account is added.
TEST(AccountStorePreferences, OfTwoTokensIssuedAtOnceTheEarlierEntryIsLastUsed)
{
    AccountStorePreferences store(New<InMemoryPreferences>(), "1");
    store.Save(Account(5, 100));
    store.Save(Account(6, 100));
    EXPECT_EQ(*store.GetLastUsedAccount()->Install->Identifier, 5);
}

TEST(AccountStorePreferences, EmptyAndDamagedValuesReadAsNoAccountsAndLogNoSecret)
{
    for (const std::string stored : {"", "[]", "{\"install_credentials\":1}",
                                     "[{\"install_credentials\":{\"id\":\"1\","
                                     "\"secret\":\"s3cret\"},\"game_account\":"
                                     "{\"type\":\"BOGUS\"}}]",
                                     "[not json s3cret"}) {
        // Fresh preferences for each text keep the account saved at the end of one round out of
        // the next.
        const auto preferences = New<InMemoryPreferences>();
        preferences->SetString("corvane_accounts_v2_1", stored);
        AccountStorePreferences store(preferences, "1");
        ConsoleWarnings warnings;

        EXPECT_TRUE(store.GetAccounts().empty()) << stored;
        EXPECT_EQ(store.GetLastUsedAccount(), std::nullopt) << stored;
        // The damaged texts contain the secret themselves, so a warning that quoted the value or a
        // parser's excerpt of it would fail here.
        for (const std::string& line : warnings.Lines)
            EXPECT_THAT(line, Not(HasSubstr("s3cret")));
        if (stored.size() > 2)
            EXPECT_THAT(warnings.Lines, testing::Contains(HasSubstr("corvane_accounts_v2_1"))) << stored;

        // A later sign-in still saves, over the damaged value.
        store.Save(Account(8, 10));
        EXPECT_THAT(InstallIds(store.GetAccounts()), testing::ElementsAre(8)) << stored;
    }
}

TEST(SsoTokenStores, TheSingularWrapperKeepsOneTokenAndAnswersTheLatest)
{
    const auto multiple = New<SsoTokenStorePreferences>(New<InMemoryPreferences>(), "1");
    multiple->Save(SsoInfo(11, 100));
    multiple->Save(SsoInfo(12, 300));
    multiple->Save(SsoInfo(13, 200));
    SingularSsoTokenStoreWrappingMultiple singular(multiple);
    // Token 12 was issued last, at 300, so it is the answer even though 13 was saved after it.
    EXPECT_EQ(singular.Get()->User->Id, Vyid(12));

    // Saving replaces all three tokens. Issue time 50 is the oldest of them, so 14 can be the
    // answer only if the others are gone.
    singular.Save(SsoInfo(14, 50));
    ASSERT_EQ(multiple->Get().size(), 1U);
    EXPECT_EQ(singular.Get(), SsoInfo(14, 50));
    singular.Delete();
    EXPECT_EQ(singular.Get(), std::nullopt);
}

// The third argument switches the store off. Both stores use the same preferences, so the missing
// key shows that the first wrote nothing, not even an empty list.
TEST(SsoTokenStores, WithTheSharedSignInOffNothingIsKept)
{
    SsoTokenStoreFactory factory;
    const auto preferences = New<InMemoryPreferences>();
    const auto off = factory.CreateTokenStore(preferences, "1", true);
    off->Save(SsoInfo(11, 100));
    EXPECT_TRUE(off->Get().empty());
    EXPECT_FALSE(preferences->HasKey("corvane_sso_tokens_v2_1"));

    const auto on = factory.CreateTokenStore(preferences, "1", false);
    on->Save(SsoInfo(11, 100));
    EXPECT_EQ(on->Get().size(), 1U);
}

/// The platform's shared sign-in controller as a script: a list of JSON texts and the calls it received.
class ScriptedSsoController
{
public:
    ScriptedSsoController()
    {
        // Registration comes first because a store can reach the controller class only through the
        // provided bridge.
        Platform::Provide<Platform::JavaBridge>(_bridge);
        _bridge->DefineClass(std::string(SsoTokenStoreAndroid::ControllerClass))
            .DefineMethod(std::string(Platform::JavaObject::Constructor), [this](const Platform::JavaArguments&) {
                // The lambdas hold a pointer to the script, so every controller made here reads
                // and writes the same two lists.
                auto controller = std::make_shared<Platform::JavaObject>();
                controller->DefineMethod("get", [this](const Platform::JavaArguments&) { return Stored; });
                controller->DefineAction("save", [this](const Platform::JavaArguments& arguments) {
                    Calls.push_back("save");
                    Stored.push_back(arguments.at(0).AsString());
                });
                // Only the call is recorded; the text stays in Stored, unlike with deleteAll.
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
    // Clears the registration so that no later test finds a bridge whose handlers refer to this
    // object.
    ~ScriptedSsoController() { Platform::Provide<Platform::JavaBridge>(nullptr); }

    std::vector<std::string> Stored;
    std::vector<std::string> Calls;

private:
    std::shared_ptr<Platform::JavaBridge> _bridge = std::make_shared<Platform::JavaBridge>();
};

TEST(SsoTokenStoreAndroid, LeavesOutEmptyEntriesOfThePlatformStore)
{
    ScriptedSsoController controller;
    // One real entry stands between two empty ones, so skipping only the first or the last would
    // not be enough.
    controller.Stored = {"", SsoInfo(21, 100).ToString(), ""};
    const auto store = New<SsoTokenStoreAndroid>();
    ASSERT_EQ(store->Get().size(), 1U);

    SingularSsoTokenStoreWrappingMultiple singular(store);
    EXPECT_EQ(singular.Get(), SsoInfo(21, 100));
    // The wrapper keeps one token by clearing the store and then saving, which gives the first two
    // calls expected below. The reverse order would delete the new token as well.
    singular.Save(SsoInfo(22, 200));
    store->Delete(Vyid(22));
    singular.Dispose();
    EXPECT_THAT(controller.Calls, testing::ElementsAre("deleteAll", "save", "delete 22", "close"));
    // The script still holds the text of token 22, since its delete only records the call. The
    // empty answer therefore comes from the store itself.
    EXPECT_TRUE(store->Get().empty());
}

/// The host's preference file under a protected store, as a restart finds them again.
class ProtectedPreferencesTest : public testing::Test
{
protected:
    // Each call builds new objects over the same preference file and key file, so what a later
    // call reads has to come from disk. Protection wraps the plain preferences.
    std::shared_ptr<Corvane::Core::PreferencesBase> Open()
    {
        _players.push_back(std::make_unique<Platform::PlayerPreferences>(_folder.Path() / "prefs.json"));
        auto store = std::make_shared<Platform::ProtectedStore>(_folder.Path() / "key");
        // The preferences receive a raw pointer, so _players must own the object for as long as
        // they are used.
        return New<ProtectedPreferences>(New<Corvane::Core::NovumPreferences>(_players.back().get()), store);
    }

    // Reads past every layer, to show the bytes as they rest on disk. If the file cannot be opened
    // the text is empty, so tests should also look for something that must be present.
    std::string RawFile() const
    {
        std::ifstream file(_folder.Path() / "prefs.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TemporaryFolder _folder;
    // Holding pointers keeps each object's address stable when the vector grows. Declared after
    // _folder, the vector is destroyed before it.
    std::vector<std::unique_ptr<Platform::PlayerPreferences>> _players;
};

TEST_F(ProtectedPreferencesTest, StoredAccountsAndTokensSurviveARestartAndNeverRestInTheClear)
{
    {
        // The inner scope ends both stores before the check, and the token store is opened after
        // the accounts are saved.
        AccountStorePreferences accounts(Open(), "1");
        accounts.Save(Account(31, 100, "vyis-token-31"));
        SsoTokenStorePreferences tokens(Open(), "1");
        tokens.Save(SsoInfo(32, 100));
    }
    const std::string raw = RawFile();
    // The key name stays readable. Finding it also proves that the file was written and read,
    // without which the search for secrets would pass on an empty text.
    EXPECT_THAT(raw, HasSubstr("corvane_accounts_v2_1"));
    for (const char* secret : {"vyis-token-31", "install-secret-31", "sso-32"})
        EXPECT_THAT(raw, Not(HasSubstr(secret)));

    // Comparing the whole account shows that every compared field survives sealing and opening,
    // not just the token.
    AccountStorePreferences accounts(Open(), "1");
    EXPECT_EQ(accounts.GetLastUsedAccount(), Account(31, 100, "vyis-token-31"));
    SsoTokenStorePreferences tokens(Open(), "1");
    EXPECT_THAT(tokens.Get(), testing::ElementsAre(SsoInfo(32, 100)));
}

TEST_F(ProtectedPreferencesTest, ASealedValueThatCannotBeOpenedReadsAsNoAccountsAndIsLoggedByItsKeyAlone)
{
    {
        AccountStorePreferences accounts(Open(), "1");
        accounts.Save(Account(51, 100, "vyis-token-51"));
    }
    // The install's key is gone: what was sealed under it cannot be opened any more.
    std::filesystem::remove(_folder.Path() / "key");
    // Created after the first save and before the store is reopened, so it hears the warnings of
    // the failed read.
    ConsoleWarnings warnings;

    AccountStorePreferences accounts(Open(), "1");
    EXPECT_TRUE(accounts.GetAccounts().empty());
    EXPECT_THAT(warnings.Lines, testing::Contains(HasSubstr("corvane_accounts_v2_1")));
    for (const std::string& line : warnings.Lines)
        EXPECT_THAT(line, Not(HasSubstr("vyis-token-51")));
    // The unreadable value must not block the store: account 52 takes its place, and the count is
    // 1 because 51 is not recovered.
    accounts.Save(Account(52, 100));
    EXPECT_EQ(accounts.GetAccounts().size(), 1U) << "a later sign-in is kept again";
}

TEST_F(ProtectedPreferencesTest, AValueStoredInTheClearIsStillRead)
{
    // The comma expression adds the file object first and then passes its pointer, so _players
    // owns it as in Open. There is no protecting layer here, so the account is stored in the
    // clear.
    const auto plain = New<Corvane::Core::NovumPreferences>(
        (_players.push_back(std::make_unique<Platform::PlayerPreferences>(_folder.Path() / "prefs.json")),
         _players.back().get()));
    AccountStorePreferences(plain, "1").Save(Account(41, 100));
    // Asks the preferences to save before the same file is opened a second time below.
    plain->Save();
    EXPECT_EQ(AccountStorePreferences(Open(), "1").GetAccounts().size(), 1U);
}

} // namespace
