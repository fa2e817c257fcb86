/*
 * Exercises the host's services together: settings, opening of addresses, preferences, sealed
 * secrets, texts, the Java bridge, native messages and crash reports. Tests reach the services
 * through Get and prepare files in the data folder. Calling Install again stands for a restart
 * over the same folder, so a test can tell what was kept on disk. Time and frames move by
 * AdvanceSeconds and Step, which matters for queued messages and repeated reports.
 */
#include "Platform/Host/Host.h"
#include "Platform/Host/Settings.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaException.h"
#include "Platform/Java/JavaValue.h"
#include "Platform/Java/NativeMessages.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Sdks/FileCrashReporter.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Support/PlatformTest.h"

#include <regex>

using namespace Platform;
using namespace testing;
namespace fs = std::filesystem;

namespace {

class HostTest : public PlatformTest
{
protected:
    // The name may contain folders, as "Texts/tr/A.json" does. The full path is returned so that
    // it can be handed straight to Install.
    fs::path Write(const std::string& name, std::string_view content)
    {
        WriteFileAtomically(DataFolder() / name, content);
        return DataFolder() / name;
    }

    // An empty path means that no override is laid over the packaged settings.
    void Install(const fs::path& settings = {})
    {
        InstallHost({.DataFolder = DataFolder(), .AssetsFolder = AssetsFolder(), .SettingsOverride = settings});
    }
};

TEST_F(HostTest, AnOverrideFileIsLaidOverThePackagedSettings)
{
    Install(Write("mine.json", R"({"ApplicationVersion": "9.9", "Port": 7000, "Scale": 0.5})"));

    const auto& settings = Get<Settings>();
    EXPECT_EQ(App().Version, "9.9");
    EXPECT_EQ(settings.GetInt("Port"), 7000);
    EXPECT_EQ(settings.GetDouble("Port"), 7000);
    EXPECT_EQ(settings.GetDouble("Scale"), 0.5);
    // The override does not name this key, so its value shows that the packaged settings remain
    // beneath.
    EXPECT_THAT(settings.GetStrings("OpenableUrlSchemes"), Contains("https"));
    EXPECT_EQ(settings.GetInt("Absent", 3), 3);
    EXPECT_THAT([&] { settings.GetString("Absent"); }, ThrowsMessage<SettingsException>(HasSubstr("Absent")));
    // A default stands in for an absent key, not for one of the wrong kind: "Port" is a number, so
    // this throws although a default is given.
    EXPECT_THAT([&] { settings.GetString("Port", ""); }, ThrowsMessage<SettingsException>(HasSubstr("must be a text")));
}

TEST_F(HostTest, ADamagedSettingsFileIsRefusedByName)
{
    // Empty, cut short, not an object at the root, a nested object, a null, and a number that fits
    // a double but is refused all the same.
    for (const std::string content : {"", "{\"a\":", "[1]", "{\"a\":{}}", "{\"a\":null}", "{\"a\":1e300}"}) {
        EXPECT_THAT([&] { Install(Write("bad.json", content)); },
                    ThrowsMessage<SettingsException>(HasSubstr("bad.json")))
            << content;
    }
    EXPECT_THAT([&] { Install(DataFolder() / "none.json"); }, ThrowsMessage<SettingsException>(HasSubstr("none.json")));
}

TEST_F(HostTest, PackagedTextsCannotBeReadFromOutsideTheAssets)
{
    EXPECT_TRUE(App().LoadText("Settings/Host.json"));
    // Three ways to miss: climbing out with "..", an absolute path even though it leads to a
    // packaged file, and a folder instead of a file.
    EXPECT_FALSE(App().LoadText("Settings/../../CMakeLists.txt"));
    EXPECT_FALSE(App().LoadText((AssetsFolder() / "Settings/Host.json").string()));
    EXPECT_FALSE(App().LoadText("Settings"));
}

TEST_F(HostTest, PauseAndResumeAlternate)
{
    std::vector<bool> seen;
    App().OnPause.AddForEventLifetime([&](bool paused) { seen.push_back(paused); });
    // The first false changes nothing as the game is not paused yet, and the second true repeats
    // the first, so two of the four calls are announced.
    for (const bool paused : {false, true, true, false}) {
        App().NotifyPause(paused);
    }
    EXPECT_THAT(seen, ElementsAre(true, false));
}

TEST_F(HostTest, OnlyAddressesOfListedSchemesAreOpened)
{
    // The address with "a b" has a listed scheme but a space in its host, so it fails as an
    // address.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "https://a b/", ""}) {
        EXPECT_FALSE(OpenUrl(url)) << url;
    }
    EXPECT_TRUE(OpenUrl("HTTPS://example.test/a b?c=`d`"));
    // The device gets the normalised form, with the scheme in lower case and the space and
    // backquotes escaped, and nothing from the refused calls.
    EXPECT_THAT(Device->OpenedUrls, ElementsAre("https://example.test/a%20b?c=%60d%60"));
}

TEST_F(HostTest, AnAddressThatNoProgramTakesIsAnnouncedToTheGame)
{
    std::vector<std::string> unopened;
    App().OnUrlNotOpened.AddForEventLifetime([&](const std::string& url) { unopened.push_back(url); });
    EXPECT_TRUE(OpenUrl("https://example.test/terms"));
    Device->HasBrowser = false;
    EXPECT_FALSE(OpenUrl("https://example.test/privacy"));
    EXPECT_FALSE(OpenUrl("javascript:alert(1)")) << "a refused address is not offered to the player";
    EXPECT_THAT(unopened, ElementsAre("https://example.test/privacy"));
}

TEST_F(HostTest, PreferencesWrittenWhileQuittingSurviveARestart)
{
    // The length is given because the text contains a zero byte. 0xFF is not valid UTF-8 and the
    // quote needs escaping in JSON, so a plain copy into the file would not come back the same.
    const std::string binary("\xFF\0\"", 3);
    Get<PlayerPreferences>().SetFloat("ratio", 0.1F);
    Get<PlayerPreferences>().SetString("bytes", binary);
    // Written by a handler of the quit event itself, so the saving has to come after the handlers
    // have run.
    App().OnQuit.AddForEventLifetime([] { Get<PlayerPreferences>().SetInt("last", -7); });
    App().NotifyQuit();

    Install();

    const auto& preferences = Get<PlayerPreferences>();
    EXPECT_EQ(preferences.GetFloat("ratio"), 0.1F);
    EXPECT_EQ(preferences.GetString("bytes"), binary);
    EXPECT_EQ(preferences.GetInt("last"), -7);
    // The key holds a number, so asking for a text yields the default.
    EXPECT_EQ(preferences.GetString("last", "other kind"), "other kind");
}

TEST_F(HostTest, DamagedPreferencesAreSetAside)
{
    // "a" is well formed and "b" lacks the object that names its kind. One bad entry sets the
    // whole file aside, so "a" is gone too.
    Write("preferences.json", R"({"a":{"int":1},"b":7})");
    Install();
    EXPECT_FALSE(Get<PlayerPreferences>().HasKey("a"));
    EXPECT_TRUE(fs::exists(DataFolder() / "preferences.json.damaged"));
}

TEST_F(HostTest, AFailedWriteLeavesNothingBehind)
{
    Write("folder/file", "old");
    // The target is a folder with a file in it, which a file cannot replace.
    EXPECT_THROW(WriteFileAtomically(DataFolder() / "folder", "new"), FileException);
    // Just "folder" is left. A temporary file forgotten beside it would make the count two.
    EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), {}), 1);
}

TEST_F(HostTest, ASecretOpensOnlyUnchangedAndInItsOwnInstall)
{
    const std::string sealed = Get<ProtectedStore>().Protect("token");
    // Sealing the same text twice gives different results, so equal secrets cannot be told by
    // comparing them.
    EXPECT_NE(sealed, Get<ProtectedStore>().Protect("token"));
    EXPECT_EQ(fs::status(DataFolder() / "install.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    Install();
    std::string tampered = sealed;
    // Picks a letter that is sure to differ, as a fixed 'A' would change nothing where an 'A'
    // already stood.
    tampered[25] = tampered[25] == 'A' ? 'B' : 'A';
    EXPECT_EQ(Get<ProtectedStore>().Unprotect(sealed), "token");
    EXPECT_FALSE(Get<ProtectedStore>().Unprotect(tampered));
    EXPECT_FALSE(Get<ProtectedStore>().Unprotect("token"));
    // Another key file plays the part of another install.
    EXPECT_FALSE(ProtectedStore(DataFolder() / "other.key").Unprotect(sealed));
}

TEST_F(HostTest, TextsFollowTheLanguageAndAMissingTermYieldsItself)
{
    Write("Texts/tr/A.json", R"({"play": "Oyna"})");
    Write("Texts/en/A.json", R"({"play": "Play"})");
    Localization texts(DataFolder() / "Texts");
    int changes = 0;
    texts.OnLanguageChanged.AddForEventLifetime([&] { ++changes; });
    EXPECT_EQ(texts.Translate("play"), "Oyna");

    // The first "en" is a change, the second is not, and "de" has no texts and is passed over.
    // Hence one change, with English still in use.
    for (const char* code : {"en", "en", "de"}) {
        texts.SetCurrentLanguageCode(code);
    }

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(texts.Translate("play"), "Play");
    EXPECT_EQ(texts.Translate("quit"), "quit");
    EXPECT_THAT(texts.MissingTerms(), ElementsAre("quit"));
}

TEST_F(HostTest, EveryPackagedTermIsInBothLanguagesWithTheSameArguments)
{
    const auto arguments = [](const std::string& text) {
        // Matches the brace and the digits without the closing brace, so "{0}" and "{0:N2}" both
        // count as "{0". The set disregards order and repetition, which may differ between
        // languages.
        static const std::regex placeholder(R"(\{\d+)");
        return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), placeholder), {});
    };
    // Both directions are needed, as one alone would miss a term that only the other language has.
    for (const auto& [language, other] : {std::pair("tr", "en"), std::pair("en", "tr")}) {
        const auto& others = Get<Localization>().Terms(other);
        for (const auto& [term, text] : Get<Localization>().Terms(language)) {
            ASSERT_TRUE(others.contains(term)) << term << " is missing in " << other;
            EXPECT_EQ(arguments(text), arguments(others.at(term))) << term;
        }
    }
}

TEST_F(HostTest, JavaCallsReachTheFakeAndMistakesThrow)
{
    auto& java = Get<JavaBridge>();
    java.DefineClass("Adder").DefineMethod("add", [](const JavaArguments& in) { return in.at(0).AsInt() + 1; });

    // The class was defined by its short name and is found here by its full one.
    EXPECT_EQ(java.CallStatic("com.example.Adder", "add", {2}).AsInt(), 3);
    // The method does get called, and AsInt throws on the text argument.
    EXPECT_THROW(java.CallStatic("Adder", "add", {"2"}), JavaException);
    EXPECT_THROW(java.CallStatic("Adder", "subtract"), JavaException);
    EXPECT_THROW(java.NewObject("Unknown"), JavaException);
}

TEST_F(HostTest, NativeMessagesArriveLaterAndAReceiverMayUnregisterItself)
{
    std::vector<std::string> received;
    NativeMessages::Register("Bridge", "Invoke", [&](const std::string& message) {
        // Unregisters while its own call is still running, then goes on to use the message.
        // "second" is already queued by then and finds no receiver.
        NativeMessages::Unregister("Bridge");
        received.push_back(message);
    });
    NativeMessages::Send("Bridge", "Invoke", "first");
    NativeMessages::Send("Bridge", "Invoke", "second");
    EXPECT_THAT(received, IsEmpty());
    Step();
    EXPECT_THAT(received, ElementsAre("first"));
}

TEST_F(HostTest, CrashReportsCarryTheLatestBreadcrumbsAndAreNotRepeated)
{
    const auto reporter = New<FileCrashReporter>(DataFolder() / "Reports");
    const auto reports = [&] { return ListFiles(DataFolder() / "Reports", ".json"); };
    // With room for one breadcrumb, "newer" pushes out "older". The same error is not reported
    // again within five seconds.
    reporter->Start({.UniqueLogsTimePeriod = TimeSpan::FromSeconds(5), .MaximumBreadcrumbs = 1});
    reporter->LeaveBreadcrumb({.Name = "older"});
    reporter->LeaveBreadcrumb({.Name = "newer"});
    const auto error = std::make_exception_ptr(Exception("broken"));

    reporter->Notify(error);
    reporter->Notify(error);
    ASSERT_THAT(reports(), SizeIs(1));
    EXPECT_THAT(ReadFile(reports()[0]), AllOf(HasSubstr("broken"), HasSubstr("newer"), Not(HasSubstr("older"))));

    // Five seconds exactly is enough for the same error to be written again.
    AdvanceSeconds(5);
    ReportException(error);
    TakeExceptions();
    ASSERT_THAT(reports(), SizeIs(2));
    EXPECT_THAT(ReadFile(reports()[1]), HasSubstr(R"("handled":false)"));
}

} // namespace
