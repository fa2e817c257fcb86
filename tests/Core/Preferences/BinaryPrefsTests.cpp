/*
 * Checks BinaryPrefs, a typed key-value store that keeps its whole map in one NRBF file. Most
 * tests write through one instance and read through another opened on the same folder, since only
 * the file connects the two. Setters save at once, whereas DeleteKey waits for the next save.
 * Other tests put prepared bytes in place of the file to see what is dropped and what survives,
 * and two disturb saving itself, by a full disk and by a killed process.
 */
#include "Core/Preferences/BinaryPrefs.h"
#include "Core/Preferences/EmptyFileSystemSyncer.h"
#include "ForeignStream.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/UnkeptData.h"
#include "Platform/Storage/Files.h"
#include "Support/FullDisk.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Quadrel::Core;
namespace fs = std::filesystem;

namespace {

// ForeignStream holds a login entry that has to read back as Social, so the values and the
// registered name must keep matching that stream.
enum class LoginKind : std::int32_t { Guest = 0, Social = 3 };

class BinaryPrefsTest : public testing::Test
{
protected:
    // Registered before a test opens a store, because an entry of this type can only be read
    // through a codec known by its class name. The constructor runs for each test, so registering
    // the same pair repeatedly has to work.
    BinaryPrefsTest() { PrefCodecs::RegisterEnum<LoginKind>("Quadrel.Core.LoginKind"); }

    // Each call builds a new store that reads the file afresh. Used as a temporary, the store is
    // gone at the end of the statement.
    std::unique_ptr<BinaryPrefs> Open() const
    {
        return std::make_unique<BinaryPrefs>(_folder.Path() / "data", std::make_shared<EmptyFileSystemSyncer>());
    }

    // The fixture does not create the data folder, so tests that write this file themselves create
    // it first.
    fs::path File() const { return _folder.Path() / "data" / "playerData.dot"; }

    TemporaryFolder _folder;
};

TEST_F(BinaryPrefsTest, EveryKindSurvivesAReload)
{
    // The 250 milliseconds make a loss of fractions of a second visible when the ticks are
    // compared.
    const auto when = Runtime::DateTime(2025, 3, 12, 9, 30, 15, Runtime::DateTimeKind::Utc).AddMilliseconds(250);
    {
        const auto prefs = Open();
        prefs->SetBool("bool", true);
        prefs->SetInt("int", -5);
        prefs->SetLong("long", 1LL << 40);
        prefs->SetFloat("float", 0.25F);
        prefs->SetString("text", "çay ve şeker");
        // The same text under a second key has to come back under both, even if the writer stores
        // the repetition as a reference.
        prefs->SetString("again", "çay ve şeker");
        prefs->SetString("absent", std::nullopt);
        prefs->SetData("when", when);
        prefs->SetData("login", LoginKind::Social);
        prefs->SetData("blocked", std::vector<std::string>{"u1", "", "u3"});
        prefs->SetData("rack", RackLayoutMap{{7, {0, 1}}, {105, {13, 0}}});
    }
    const auto prefs = Open();
    EXPECT_THAT(prefs->GetAllKeys(), testing::SizeIs(11));
    EXPECT_TRUE(prefs->GetBool("bool", false));
    EXPECT_EQ(prefs->GetInt("int", 0), -5);
    EXPECT_EQ(prefs->GetLong("long", 0), 1LL << 40);
    EXPECT_EQ(prefs->GetFloat("float", 0), 0.25F);
    EXPECT_EQ(prefs->GetString("text", "d"), "çay ve şeker");
    EXPECT_EQ(prefs->GetString("again", "d"), "çay ve şeker");
    // An absent text is an entry of its own: the key exists, and reading it gives no text instead
    // of the default.
    EXPECT_TRUE(prefs->HasKey("absent"));
    EXPECT_EQ(prefs->GetString("absent", "d"), std::nullopt);
    const auto stored = prefs->GetData("when", Runtime::DateTime());
    EXPECT_EQ(stored.Ticks(), when.Ticks());
    EXPECT_EQ(stored.Kind(), Runtime::DateTimeKind::Utc);
    EXPECT_EQ(prefs->GetData("login", LoginKind::Guest), LoginKind::Social);
    EXPECT_EQ(prefs->GetData("blocked", std::vector<std::string>{}), (std::vector<std::string>{"u1", "", "u3"}));
    EXPECT_EQ(prefs->GetData("rack", RackLayoutMap{}), (RackLayoutMap{{7, {0, 1}}, {105, {13, 0}}}));
}

TEST_F(BinaryPrefsTest, ReadsKeepTheirKindAndDefaultsAreNotStored)
{
    const auto prefs = Open();
    // Reading a missing key returns the default without creating an entry, and no file appears
    // either.
    EXPECT_EQ(prefs->GetInt("x", 7), 7);
    EXPECT_FALSE(prefs->HasKey("x"));
    EXPECT_FALSE(fs::exists(File()));
    prefs->SetInt("x", 5);
    // The kind has to match exactly. The stored 5 would fit into a long, but it is not widened.
    EXPECT_THROW(prefs->GetLong("x", 0), InvalidPrefTypeException);
    EXPECT_THROW(prefs->GetString("x", ""), InvalidPrefTypeException);
    EXPECT_THROW(prefs->GetData("x", LoginKind::Guest), InvalidPrefTypeException);
    prefs->SetString("k", std::nullopt);
    EXPECT_THROW(prefs->GetBool("k", false), InvalidPrefTypeException);
}

TEST_F(BinaryPrefsTest, DeleteKeyReachesTheFileOnlyWithTheNextSave)
{
    Open()->SetInt("x", 5);
    {
        // This store is destroyed with the deletion unsaved. Destruction does not write, so the
        // next store still reads 5.
        const auto prefs = Open();
        prefs->DeleteKey("x");
        EXPECT_FALSE(prefs->HasKey("x"));
    }
    const auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("x", 0), 5);
    prefs->DeleteKey("x");
    prefs->Save();
    EXPECT_FALSE(Open()->HasKey("x"));
}

TEST_F(BinaryPrefsTest, DeleteAllLeavesAnEmptyMapThatOnceHeldEntries)
{
    const auto prefs = Open();
    // The entry is needed so that the map has held something before it is emptied; the file tells
    // such a map from one that was always empty.
    prefs->SetInt("x", 5);
    prefs->DeleteAll();
    // Reads the raw records, because through the store both sorts of empty map would look the
    // same. No Save call is needed, as DeleteAll writes the file itself.
    const auto root = Nrbf::Read(Platform::ReadFile(File()));
    const auto& dictionary = *std::get<std::shared_ptr<const Nrbf::Object>>(root);
    EXPECT_NE(Nrbf::AsInt32(dictionary.Find("HashSize")), 0);
    ASSERT_NE(dictionary.Find("KeyValuePairs"), nullptr);
    EXPECT_TRUE(std::get<std::shared_ptr<const Nrbf::Array>>(*dictionary.Find("KeyValuePairs"))->Elements.empty());
    EXPECT_TRUE(Open()->GetAllKeys().empty());

    // A map that never held anything has no pairs at all.
    const auto fresh = Nrbf::Read(BinaryPrefs::Write({}, false));
    EXPECT_EQ(std::get<std::shared_ptr<const Nrbf::Object>>(fresh)->Find("KeyValuePairs"), nullptr);
}

TEST_F(BinaryPrefsTest, ADamagedFileStartsEmptyAndIsReplacedByTheNextWrite)
{
    // Computed bytes, starting 11, 48, 85, keep the noise identical from run to run.
    std::string noise(300, '\0');
    for (std::size_t index = 0; index < noise.size(); ++index)
        noise[index] = static_cast<char>(index * 37 + 11);
    const auto valid = BinaryPrefs::Write({{"x", std::int32_t{5}}}, true);
    const std::string huge(Nrbf::MaxStreamSize + 1, '\0');
    // Besides an empty file and noise, the cases are a valid stream one byte short, the same
    // stream with one byte too many, and one just above the size limit. A single byte missing or
    // left over is enough to discard the whole content.
    for (const auto& damaged : {std::string(), noise, valid.substr(0, valid.size() - 1), valid + "x", huge}) {
        fs::create_directories(File().parent_path());
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
        const auto prefs = Open();
        EXPECT_TRUE(prefs->GetAllKeys().empty()) << damaged.size();
        prefs->SetBool("fresh", true);
        // The check goes through another store, so it proves that the damaged file was replaced on
        // disk and not only in memory.
        EXPECT_TRUE(Open()->GetBool("fresh", false));
    }
}

TEST_F(BinaryPrefsTest, UnknownClassesAreDroppedWithoutTheRest)
{
    // No codec is registered under this name, so the reader finds nothing to turn the record into.
    auto gone = std::make_shared<Nrbf::Object>();
    gone->ClassName = "Quadrel.Core.RemovedRecord";
    gone->Library = std::string(PrefCodecs::GameLibrary);
    gone->Members = {{"Count",
                      {.Type = Nrbf::BinaryType::Primitive, .Primitive = Nrbf::PrimitiveType::Int32},
                      Nrbf::Primitive::Int32(3)}};
    // A copy, so that changing the class name does not touch the first record. The Count member
    // stays, which lets the codec be found but not do its work.
    auto odd = std::make_shared<Nrbf::Object>(*gone);
    odd->ClassName = "Quadrel.Core.LoginKind"; // known, but without the member its codec needs
    const auto text = Nrbf::QualifiedSystemName("System.String");
    const auto object = Nrbf::QualifiedSystemName("System.Object");
    // The values are declared as System.Object, so that two class records and a plain number fit
    // into one map.
    const auto stream = Nrbf::Write(
        Nrbf::EncodeDictionary(text, object, {.Type = Nrbf::BinaryType::String}, {.Type = Nrbf::BinaryType::Object},
                               {{std::string("old"), std::shared_ptr<const Nrbf::Object>(gone)},
                                {std::string("odd"), std::shared_ptr<const Nrbf::Object>(odd)},
                                {std::string("kept"), Nrbf::Primitive::Int32(9)}},
                               true));
    fs::create_directories(File().parent_path());
    std::ofstream(File(), std::ios::binary) << stream;
    const auto prefs = Open();
    EXPECT_THAT(prefs->GetAllKeys(), testing::ElementsAre("kept"));
}

TEST_F(BinaryPrefsTest, TheFileIsReadableByItsOwnerOnly)
{
    Open()->SetString("PrefKeyVToken", "secret");
    struct stat facts{};
    // The mask removes the file type bits that st_mode also carries; 0600 leaves reading and
    // writing to the owner and nothing to group or others.
    ASSERT_EQ(::stat(File().c_str(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0600);
}

TEST_F(BinaryPrefsTest, OnlyAFailedSaveThatLeavesAVitalChangeUnwrittenIsReported)
{
    struct Case
    {
        const char* Name;
        std::function<void(BinaryPrefs&)> Change;
        bool Reported;
    };
    // The first three lose nothing vital: one key is ordinary, and two values equal what the file
    // already holds. The other three would lose new content, including a vital key that had no
    // value before.
    const std::vector<Case> cases{
        {"an ordinary key", [](BinaryPrefs& prefs) { prefs.SetBool("sound", false); }, false},
        {"a vital key set to what it holds", [](BinaryPrefs& prefs) { prefs.SetString("id", "kept"); }, false},
        {"a vital enumeration set to what it holds",
         [](BinaryPrefs& prefs) { prefs.SetData("login", LoginKind::Guest); }, false},
        {"a vital key", [](BinaryPrefs& prefs) { prefs.SetString("id", "new"); }, true},
        {"a vital enumeration", [](BinaryPrefs& prefs) { prefs.SetData("login", LoginKind::Social); }, true},
        {"a vital key first stored", [](BinaryPrefs& prefs) { prefs.SetString("account", "7"); }, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        std::error_code ignored;
        // Each case starts without a file, so nothing from the previous case can count as already
        // stored.
        fs::remove_all(_folder.Path() / "data", ignored);
        const auto unkept = std::make_shared<Platform::UnkeptData>();
        // A new object per case starts unreported, and it is provided before any save can fail.
        Platform::Provide<Platform::UnkeptData>(unkept);
        int reports = 0;
        unkept->OnReported.AddForEventLifetime([&reports] { ++reports; });
        auto prefs = Open();
        // The two saves that follow still succeed. They fix what the file holds, which is what a
        // later vital change is compared with.
        prefs->SetVitalKeys({"id", "login", "account"});
        prefs->SetString("id", "kept");
        prefs->SetData("login", LoginKind::Guest);
        {
            // Saving fails while this object lives; the end of the block gives the disk room
            // again.
            const FullDisk full;
            test.Change(*prefs);
            // Expected in all six cases, so a setter tries to save even when the value is the one
            // it already holds.
            EXPECT_TRUE(prefs->LastSaveFailed());
            // A later failure of an ordinary key does not hide the vital change, nor is it reported twice.
            prefs->SetBool("music", true);
        }
        EXPECT_EQ(unkept->IsReported(), test.Reported);
        EXPECT_EQ(reports, test.Reported ? 1 : 0);
        // Once the disk has room, the next save writes everything again.
        prefs->SetBool("sound", true);
        EXPECT_FALSE(prefs->LastSaveFailed());
        // Withdraws the service, so that later code does not report to an object of this finished
        // case.
        Platform::Provide<Platform::UnkeptData>(nullptr);
    }
}

TEST_F(BinaryPrefsTest, AProcessKilledWhileSavingLeavesOneWholeVersionAndTheNextStartRemovesItsTemporaryFile)
{
    // Version 0 is complete before the fork. The 65536 letters make a save long enough for the
    // kill to have a chance of falling inside one.
    Open()->SetData("pair", std::vector<std::string>{"0", std::string(1 << 16, 'a')});
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const auto child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, so it cannot go on into the rest of the test; only the
    // kill ends it.
    if (child == 0) {
        const auto prefs = Open();
        for (int version = 1;; ++version) {
            // The letter follows from the version number, so a file mixing two versions would not
            // match: version 27 has 27 % 26 = 1 and is filled with 'b'.
            prefs->SetData("pair",
                           std::vector<std::string>{std::to_string(version),
                                                    std::string(1 << 16, static_cast<char>('a' + version % 26))});
            // Sent only after the first save has returned. Without this signal the kill could come
            // before the child stored anything, and the file would still hold version 0.
            if (version == 1)
                (void)!::write(ready[1], "x", 1);
        }
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // What an earlier kill left, beside files that only look alike.
    for (const char* name : {"playerData.dot.aB3xZ9", "playerData.dot.damaged", "other.dot.aB3xZ9"})
        std::ofstream(File().parent_path() / name) << "x";

    // Has to come before the folder is listed, because opening the store is what removes the
    // leftovers.
    const auto pair = Open()->GetData("pair", std::vector<std::string>{});
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(File().parent_path()))
        left.push_back(entry.path().filename().string());
    // Only the file name followed by a temporary suffix goes. The damaged copy and the temporary
    // file of another name stay.
    EXPECT_THAT(left, testing::UnorderedElementsAre("playerData.dot", "playerData.dot.damaged", "other.dot.aB3xZ9"));
    ASSERT_EQ(pair.size(), 2U);
    const int version = std::stoi(pair[0]);
    // Which version survives depends on the moment of the kill; only the lower bound is certain.
    EXPECT_GE(version, 1);
    EXPECT_EQ(pair[1], std::string(1 << 16, static_cast<char>('a' + version % 26)));
}

TEST_F(BinaryPrefsTest, ReadsAFileOfThePlatformsOwnWriter)
{
    // The foreign bytes are read, written again by our own writer and opened as a store, so both
    // directions have to keep each entry.
    const auto map =
        BinaryPrefs::Read(std::string_view(reinterpret_cast<const char*>(ForeignStream.data()), ForeignStream.size()));
    fs::create_directories(File().parent_path());
    Platform::WriteFileAtomically(File(), BinaryPrefs::Write(map, true));
    const auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("int", 0), -5);
    EXPECT_EQ(prefs->GetLong("long", 0), 1LL << 40);
    EXPECT_EQ(prefs->GetString("again", ""), "çay ve şeker");
    EXPECT_EQ(prefs->GetString("absent", "d"), std::nullopt);
    EXPECT_EQ(prefs->GetData("login", LoginKind::Guest), LoginKind::Social);
    EXPECT_EQ(prefs->GetData("blocked", std::vector<std::string>{}), (std::vector<std::string>{"u1", "", "u3"}));
    EXPECT_EQ(prefs->GetData("rack", RackLayoutMap{}), (RackLayoutMap{{7, {0, 1}}, {105, {13, 0}}}));
    // The time in this stream is a whole second, without the milliseconds used in the reload test.
    EXPECT_EQ(prefs->GetData("when", Runtime::DateTime()).Ticks(),
              Runtime::DateTime(2025, 3, 12, 9, 30, 15, Runtime::DateTimeKind::Utc).Ticks());
}

} // namespace
