/*
 * Tests the stored consent session and the consent records directly, with in-memory preferences
 * and no loop or consent platform. The storage tests cover when a new session may replace the
 * stored one and what clearing removes. The record test covers how decisions on services become
 * one decision per network, and the exact text of the default configuration.
 */
#include "Packages/CorvaneAds/Consent/ConsentManagementConfiguration.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementStatus.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementStorage.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"

#include <gtest/gtest.h>

namespace Corvane::Ads {
namespace {

using Runtime::DateTime;

TEST(ConsentManagementStorage, FlushWritesOnlyANewerSessionOfAPlayer)
{
    struct Case
    {
        const char* Player;
        std::int64_t Milliseconds;
        std::int64_t Stored;
    };
    const Case cases[] = {
        {"p1", 1'000, 2'000}, // older: kept
        {"p1", 2'000, 2'000}, // equal: kept
        {"p1", 3'000, 3'000}, // newer: written
        {"p2", 1'000, 1'000}, // another player: written
        {"  ", 9'000, 2'000}, // blank player: nothing written
    };
    for (const Case& c : cases) {
        // Each case gets its own storage that already holds p1 at 2000, so no case depends on the
        // one before it.
        ConsentManagementStorage storage(std::make_shared<Core::InMemoryPreferences>());
        storage.Flush("p1", DateTime::FromUnixMilliseconds(2'000));
        storage.Flush(std::string(c.Player), DateTime::FromUnixMilliseconds(c.Milliseconds));
        EXPECT_EQ(storage.LastUpdated()->ToUnixMilliseconds(), c.Stored) << c.Player << " " << c.Milliseconds;
    }
}

TEST(ConsentManagementStorage, AnUnreadableTimeCountsAsNoneAndClearRemovesTheSession)
{
    auto preferences = std::make_shared<Core::InMemoryPreferences>();
    ConsentManagementStorage storage(preferences);
    // Writes through the shared preferences object, past the storage, to plant a text that is not
    // a number.
    preferences->SetString(ConsentManagementStorage::LastUpdatedKey, "abc");
    EXPECT_FALSE(storage.LastUpdated().has_value());

    storage.Flush("p1", DateTime::FromUnixMilliseconds(5));
    storage.SetHasCalledSetUserConsentFalse(true);
    // Setting false does not undo an earlier true; the flag stays set until Clear.
    storage.SetHasCalledSetUserConsentFalse(false);
    EXPECT_TRUE(storage.HasCalledSetUserConsentFalse());
    storage.Clear();
    EXPECT_FALSE(storage.PlayerId().has_value());
    EXPECT_FALSE(storage.LastUpdated().has_value());
    EXPECT_FALSE(storage.HasCalledSetUserConsentFalse());
}

TEST(ConsentRecords, StatusesAndTextFormFollowTheMappings)
{
    const DpsMappings mappings{{"a1", "tapjoy"}, {"b2", "applovin"}, {"c3", "applovin"}};
    EXPECT_EQ(ConsentManagementStatus(false, mappings).Consents(),
              (std::map<std::string, bool>{{"applovin", false}, {"tapjoy", false}}));
    // Of two services of one network, a denial wins.
    const ConsentManagementStatus mixed(std::vector<ServiceConsent>{{"b2", true}, {"c3", false}, {"zz", true}},
                                        mappings);
    EXPECT_EQ(mixed.Consents(), (std::map<std::string, bool>{{"applovin", false}}));
    EXPECT_TRUE(ConsentManagementStatus(std::nullopt, mappings).Consents().empty());

    const std::string text = ConsentManagementConfiguration::GetDefaultConfig().ToString();
    // Unset texts print as nothing, which leaves two spaces in a row, while unset mappings print
    // as null.
    EXPECT_EQ(text, "Vendor = Corvane SettingsId =  ControllerId =  LastUpdated =  Enabled = False "
                    "ShouldReprompt = False DpsMappings = null");
}

} // namespace
} // namespace Corvane::Ads
