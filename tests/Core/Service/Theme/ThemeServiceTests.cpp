/*
 * Checks how ThemeService picks the active theme from stored preferences, sign-ins and experiment
 * results, and when it raises its change event. Each test fills the shared prefs and user model,
 * then builds a service that logs its events in _heard.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Theme/ThemeService.h"
#include "Support/LoopTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class ThemeServiceTest : public LoopTest
{
protected:
    std::shared_ptr<ThemeService> Make()
    {
        auto service = New<ThemeService>(_prefs, _user);
        service->OnThemeChanged().AddForEventLifetime([this](ThemeType theme) { _heard.push_back(theme); });
        return service;
    }

    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::vector<ThemeType> _heard;
};

TEST_F(ThemeServiceTest, FirstInstallStartsWithTheDefaultAndNoEvent)
{
    const auto themes = Make();
    EXPECT_EQ(themes->GetActiveTheme(), ThemeType::Default);
    _user->UserId = "5";
    // No theme is stored for user 5, so the theme stays Default and the sign-in raises no event.
    _user->AuthSuccess();
    EXPECT_TRUE(_heard.empty());
}

TEST_F(ThemeServiceTest, ExperimentThemeIsStoredPerUserAndHoldsNextRun)
{
    _user->UserId = "5";
    const auto themes = Make();
    themes->OnExperimentsReady(ThemeType::Winter);
    // Repeating the same theme raises the event again, so listeners must cope with a change to the
    // theme they already have.
    themes->OnExperimentsReady(ThemeType::Winter);
    EXPECT_EQ(_heard, (std::vector<ThemeType>{ThemeType::Winter, ThemeType::Winter}));
    // The key starts with the user id, which keeps accounts on one device apart; Winter is stored
    // as 2.
    EXPECT_EQ(_prefs->GetInt("5_UserActiveThemeKey", 0), 2);

    _prefs->SetString("PrefKeyUserId", "5");
    // A new service on the same prefs plays the next run and has Winter without a sign-in.
    EXPECT_EQ(New<ThemeService>(_prefs, _user)->GetActiveTheme(), ThemeType::Winter);
    themes->OnExperimentsReady(std::nullopt);
    EXPECT_EQ(themes->GetActiveTheme(), ThemeType::Default);
}

TEST_F(ThemeServiceTest, SignInTakesTheUsersStoredTheme)
{
    _prefs->SetInt("7_UserActiveThemeKey", 7);
    _prefs->SetInt("8_UserActiveThemeKey", 1);
    const auto themes = Make();
    _user->UserId = "7";
    _user->AuthSuccess();
    EXPECT_EQ(themes->GetActiveTheme(), ThemeType::Summer);
    _user->UserId = "8";
    // The stored 1 falls back to Default, and leaving Summer counts as a change, so the event is
    // raised.
    _user->AuthSuccess();
    EXPECT_EQ(themes->GetActiveTheme(), ThemeType::Default) << "a number that names no theme";
    EXPECT_EQ(_heard, (std::vector<ThemeType>{ThemeType::Summer, ThemeType::Default}));
}

} // namespace
