/*
 * Checks that accounts and SSO tokens stored through ProtectedPreferences are unreadable on the
 * disk, yet come back when the same folder is opened again. Each call of `Open` builds a fresh
 * chain over the same two files, the preferences and the key, which stands for a restart. What one
 * chain wrote therefore has to be in the file before the next is opened.
 */
#include "Packages/CorvaneAuthentication/AccountStoreFixture.h"

namespace {

/// The host's preference file under a protected store, as a restart finds them again.
class ProtectedPreferencesTest : public testing::Test
{
protected:
    std::shared_ptr<Corvane::Core::PreferencesBase> Open()
    {
        // NovumPreferences gets a raw pointer, so the vector keeps each player object alive until
        // the fixture ends, even after a store has gone.
        _players.push_back(std::make_unique<Platform::PlayerPreferences>(_folder.Path() / "prefs.json"));
        auto store = std::make_shared<Platform::ProtectedStore>(_folder.Path() / "key");
        return New<ProtectedPreferences>(New<Corvane::Core::NovumPreferences>(_players.back().get()), store);
    }

    std::string RawFile() const
    {
        // Reads the file as it lies, without saving first.
        std::ifstream file(_folder.Path() / "prefs.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Declared before `_players`, so the folder is destroyed after the objects that use its files.
    TemporaryFolder _folder;
    std::vector<std::unique_ptr<Platform::PlayerPreferences>> _players;
};

TEST_F(ProtectedPreferencesTest, StoredAccountsAndTokensSurviveARestartAndNeverRestInTheClear)
{
    {
        AccountStorePreferences accounts(Open(), "1");
        accounts.Save(Account(31, 100, "vyis-token-31"));
        SsoTokenStorePreferences tokens(Open(), "1");
        tokens.Save(SsoInfo(32, 100));
    }
    const std::string raw = RawFile();
    EXPECT_THAT(raw, HasSubstr("corvane_accounts_v2_1"));
    for (const char* secret : {"vyis-token-31", "install-secret-31", "sso-32"})
        EXPECT_THAT(raw, Not(HasSubstr(secret)));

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
    // Set up before the store is opened, so that a warning given while opening or reading is
    // collected too.
    ConsoleWarnings warnings;

    AccountStorePreferences accounts(Open(), "1");
    EXPECT_TRUE(accounts.GetAccounts().empty());
    EXPECT_THAT(warnings.Lines, testing::Contains(HasSubstr("corvane_accounts_v2_1")));
    for (const std::string& line : warnings.Lines)
        EXPECT_THAT(line, Not(HasSubstr("vyis-token-51")));
    accounts.Save(Account(52, 100));
    EXPECT_EQ(accounts.GetAccounts().size(), 1U) << "a later sign-in is kept again";
}

TEST_F(ProtectedPreferencesTest, AValueStoredInTheClearIsStillRead)
{
    // The extra parentheses make this one argument: the comma operator first adds the player
    // object, then yields its pointer. No ProtectedPreferences is put around it, so the account is
    // written unsealed.
    const auto plain = New<Corvane::Core::NovumPreferences>(
        (_players.push_back(std::make_unique<Platform::PlayerPreferences>(_folder.Path() / "prefs.json")),
         _players.back().get()));
    AccountStorePreferences(plain, "1").Save(Account(41, 100));
    // Written out explicitly, because `Open` below reads through a new object on the same file.
    plain->Save();
    EXPECT_EQ(AccountStorePreferences(Open(), "1").GetAccounts().size(), 1U);
}

} // namespace
