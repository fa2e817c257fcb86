/*
 * Checks the account store kept in preferences: its key, the order of its entries, the choice of
 * the last used account and its handling of damaged values. Each test works on in-memory
 * preferences, so nothing carries over between them. The builders and the warning recorder come
 * from the fixture header.
 */
#include "Packages/CorvaneAuthentication/AccountStoreFixture.h"

namespace {

TEST(AccountStorePreferences, KeysNameTheStoreAndTheApp)
{
    const auto preferences = New<InMemoryPreferences>();
    EXPECT_EQ(AccountStorePreferences(preferences, "12345").PreferencesKey(), "corvane_accounts_v2_12345");
    EXPECT_EQ(SsoTokenStorePreferences(preferences, "12345").PreferencesKey(), "corvane_sso_tokens_v2_12345");
}

// Saving 1, 2, 1, 3 leaves 1, 2, 3: the second save of 1 replaces the entry where it stands.
// Account 1 is last used because its token was issued latest, at 300, although 3 was saved after
// it with 50.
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

// Both tokens are issued at 100, so a later entry must be strictly newer to take over.
TEST(AccountStorePreferences, OfTwoTokensIssuedAtOnceTheEarlierEntryIsLastUsed)
{
    AccountStorePreferences store(New<InMemoryPreferences>(), "1");
    store.Save(Account(5, 100));
    store.Save(Account(6, 100));
    EXPECT_EQ(*store.GetLastUsedAccount()->Install->Identifier, 5);
}

TEST(AccountStorePreferences, EmptyAndDamagedValuesReadAsNoAccountsAndLogNoSecret)
{
    // The cases are an empty text, an empty list, an object where a list belongs, an entry with an
    // unknown account type, and broken JSON.
    for (const std::string stored : {"", "[]", "{\"install_credentials\":1}",
                                     "[{\"install_credentials\":{\"id\":\"1\","
                                     "\"secret\":\"s3cret\"},\"game_account\":"
                                     "{\"type\":\"BOGUS\"}}]",
                                     "[not json s3cret"}) {
        const auto preferences = New<InMemoryPreferences>();
        preferences->SetString("corvane_accounts_v2_1", stored);
        AccountStorePreferences store(preferences, "1");
        // Listening has to begin before the first read, which is where the warnings arise.
        ConsoleWarnings warnings;

        EXPECT_TRUE(store.GetAccounts().empty()) << stored;
        EXPECT_EQ(store.GetLastUsedAccount(), std::nullopt) << stored;
        for (const std::string& line : warnings.Lines)
            EXPECT_THAT(line, Not(HasSubstr("s3cret")));
        // The empty text and the empty list are ordinary values, so no warning is demanded for
        // them.
        if (stored.size() > 2)
            EXPECT_THAT(warnings.Lines, testing::Contains(HasSubstr("corvane_accounts_v2_1"))) << stored;

        // A later sign-in still saves, over the damaged value.
        store.Save(Account(8, 10));
        EXPECT_THAT(InstallIds(store.GetAccounts()), testing::ElementsAre(8)) << stored;
    }
}

} // namespace
