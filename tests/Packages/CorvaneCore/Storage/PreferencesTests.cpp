/*
 * Checks two preference stores with typed getters that take a default. NovumPreferences works on a
 * platform store backed by a file, where several types share texts and integers;
 * InMemoryPreferences remembers the type of each key. Both report unsaved changes.
 */
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneCore/Storage/NovumPreferences.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

using namespace Corvane::Core;

namespace {

class NovumPreferencesTest : public LoopTest
{
protected:
    // The order of these members matters: each is built from the one above it, and they are
    // destroyed in reverse, so the store outlives the preferences that point to it.
    TemporaryFolder _folder;
    std::filesystem::path _file = _folder.Path() / "prefs.json";
    Platform::PlayerPreferences _store{_file};
    NovumPreferences _preferences{&_store};
};

TEST_F(NovumPreferencesTest, KeepsLongsAndDoublesExactlyAsTexts)
{
    _preferences.SetLong("big", 5'000'000'000);
    EXPECT_EQ(_preferences.GetLong("big", 0), 5'000'000'000);
    // 5,000,000,000 is beyond the 32-bit limit of 2,147,483,647 and is kept as text, so reading it
    // as an int finds none and gives the default.
    EXPECT_EQ(_preferences.GetInt("big", 7), 7);
    _preferences.SetDouble("tenth", 0.1);
    EXPECT_EQ(_preferences.GetDouble("tenth", 0), 0.1);
    _preferences.SetString("bad", "x");
    // A text that is no number gives the default instead of an error.
    EXPECT_EQ(_preferences.GetLong("bad", 3), 3);
    _preferences.SetInt("flag", 2);
    // Booleans are read from integers, and a value other than 0 or 1 also counts as true.
    EXPECT_TRUE(_preferences.GetBool("flag", false));
}

TEST_F(NovumPreferencesTest, IgnoresEmptyKeysAndPersistsOnSave)
{
    EXPECT_EQ(_preferences.GetString("", "fallback"), "fallback");
    _preferences.SetInt("", 1);
    EXPECT_FALSE(_preferences.IsChanged());
    _preferences.SetString("name", "Ada");
    EXPECT_TRUE(_preferences.IsChanged());
    _preferences.Save();
    EXPECT_FALSE(_preferences.IsChanged());
    // A second store on the same file sees just what Save wrote to disk, not the first store's
    // memory.
    Platform::PlayerPreferences reopened(_file);
    EXPECT_EQ(NovumPreferences(&reopened).GetString("name", ""), "Ada");
}

TEST(InMemoryPreferences, KeepsEachKeyUnderOneType)
{
    InMemoryPreferences preferences;
    preferences.SetInt("k", 1);
    // Setting another type replaces the earlier entry, so the key no longer exists as an int.
    preferences.SetString("k", "text");
    EXPECT_EQ(preferences.GetInt("k", 9), 9);
    EXPECT_EQ(preferences.GetString("k", ""), "text");
    EXPECT_TRUE(preferences.HasKey("k"));
    preferences.SetBool("b", true);
    // A boolean is a type of its own here and cannot be read as an int.
    EXPECT_EQ(preferences.GetInt("b", 5), 5);
    EXPECT_TRUE(preferences.GetBool("b", false));
    preferences.Save();
    preferences.DeleteAll();
    EXPECT_FALSE(preferences.HasKey("k"));
    // Deleting counts as a change too, even though the store is now empty.
    EXPECT_TRUE(preferences.IsChanged());
}

} // namespace
