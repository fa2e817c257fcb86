/*
 * Exercises State, which holds accounts, their sessions, token sets and email codes. Signing in
 * yields the uid that the other calls take, and calls that cannot be carried out answer with false
 * or nullopt. Given no data folder, a State is used here for the length of one test. Given one, it
 * is closed and a second State is opened on the same folder, which shows what is written to disk
 * and what is lost with the process.
 */
#include "Runtime/SteppedClock.h"
#include "Support/TemporaryFolder.h"
#include "sandbox/State/State.h"

#include "Platform/Storage/Files.h"

#include <gtest/gtest.h>

using namespace Sandbox;

namespace {

TEST(SandboxState, AGuestIsKnownAgainByItsDevice)
{
    Runtime::SteppedClock clock;
    // State is handed a pointer to the clock, so the clock is declared first and is destroyed
    // last.
    State state({.Clock = &clock});
    const auto first = state.SignIn(AccountKind::Guest, "device-a");
    const auto again = state.SignIn(AccountKind::Guest, "device-a");
    const auto other = state.SignIn(AccountKind::Guest, "device-b");

    EXPECT_TRUE(first.IsNew);
    EXPECT_FALSE(again.IsNew);
    EXPECT_EQ(first.Account.Uid, again.Account.Uid);
    EXPECT_NE(first.Account.Uid, other.Account.Uid);
    // The client treats uids 0 and 1 as no user.
    EXPECT_GT(first.Account.Uid, 1);
    EXPECT_EQ(first.Account.Chips, 10'000);
    EXPECT_FALSE(first.Account.Name.empty());
    // Exact equality needs a clock that stands still between the sign-in and this read, which the
    // real time would not do.
    EXPECT_EQ(first.Account.CreatedAt, clock.UtcNow().ToUnixMilliseconds());
    // One identity text under two kinds is two people.
    EXPECT_TRUE(state.SignIn(AccountKind::Social, "device-a").IsNew);
}

TEST(SandboxState, ABalanceNeverGoesBelowZero)
{
    State state;
    const auto uid = state.SignIn(AccountKind::Guest, "d").Account.Uid;
    EXPECT_EQ(state.AddChips(uid, -4'000), 6'000);
    // A new guest has 10,000 chips and 6,000 are left here. Taking 6,001 would give -1, so the
    // whole change is refused and the balance stays as it was, not cut to zero.
    EXPECT_EQ(state.AddChips(uid, -6'001), std::nullopt);
    EXPECT_EQ(state.Find(uid)->Chips, 6'000);
    EXPECT_EQ(state.AddTickets(uid, -1), std::nullopt);
    // An unknown uid gets the same nullopt as a balance that is too small.
    EXPECT_EQ(state.AddChips(uid + 100, 1), std::nullopt);
}

TEST(SandboxState, LevelsFollowTheTotalExperience)
{
    struct Case
    {
        std::int64_t Total;
        int Level;
        std::int64_t Exp, Required;
        int Percentage;
        std::int64_t Prize, NextPrize;
    };
    // Level 1 takes 100 points and level 2 takes 200, so a total of 250 is level 2 with 250 - 100
    // = 150 of 200, or 75 percent. A negative total counts as 0. At MaxLevel the bar stays full at
    // 10,000 of 10,000 and no next prize is left.
    for (const auto& c :
         {Case{0, 1, 0, 100, 0, 0, 1'000}, Case{99, 1, 99, 100, 99, 0, 1'000}, Case{100, 2, 0, 200, 0, 1'000, 1'500},
          Case{250, 2, 150, 200, 75, 1'000, 1'500}, Case{-5, 1, 0, 100, 0, 0, 1'000},
          Case{100'000'000, MaxLevel, 10'000, 10'000, 100, 50'000, 0}}) {
        const auto progress = ProgressOf(c.Total);
        EXPECT_EQ(progress.Level, c.Level) << c.Total;
        EXPECT_EQ(progress.Exp, c.Exp) << c.Total;
        EXPECT_EQ(progress.RequiredExp, c.Required) << c.Total;
        EXPECT_EQ(progress.Percentage, c.Percentage) << c.Total;
        // What reaching this level paid, and what the next one will, which the profile shows at level 1 too.
        EXPECT_EQ(progress.ChipPrize, c.Prize) << c.Total;
        EXPECT_EQ(progress.NextChipPrize, c.NextPrize) << c.Total;
        EXPECT_FALSE(progress.LevelName.empty());
    }
    State state;
    const auto uid = state.SignIn(AccountKind::Guest, "d").Account.Uid;
    EXPECT_EQ(state.AddExperience(uid, 130)->Level, 2);
}

TEST(SandboxState, FriendshipGoesBothWays)
{
    State state;
    const auto a = state.SignIn(AccountKind::Guest, "a").Account.Uid;
    const auto b = state.SignIn(AccountKind::Guest, "b").Account.Uid;
    EXPECT_TRUE(state.MakeFriends(a, b));
    // Repeating a friendship from the other side succeeds but adds no second entry, as the
    // one-element lists below show.
    EXPECT_TRUE(state.MakeFriends(b, a));
    EXPECT_EQ(state.Find(a)->Friends, std::vector<std::int64_t>{b});
    EXPECT_EQ(state.Find(b)->Friends, std::vector<std::int64_t>{a});
    EXPECT_FALSE(state.MakeFriends(a, a));
    // Either side can end it, whoever began it, and the other one's list is cleared too.
    EXPECT_TRUE(state.EndFriendship(b, a));
    EXPECT_TRUE(state.Find(a)->Friends.empty());
}

TEST(SandboxState, OnlyTheCurrentSessionSignsIn)
{
    State state;
    const auto uid = state.SignIn(AccountKind::Guest, "d").Account.Uid;
    const auto old = state.IssueSession(uid);
    // Issuing again replaces the web token, the maker token and the game secret together; the old
    // ones stop working at once.
    const auto current = state.IssueSession(uid);

    EXPECT_NE(old.WebToken, current.WebToken);
    EXPECT_EQ(state.UserOfToken(current.WebToken), uid);
    EXPECT_EQ(state.UserOfToken(old.WebToken), std::nullopt);
    EXPECT_EQ(state.UserOfToken(""), std::nullopt);
    EXPECT_EQ(state.UserOfMakerToken(current.MakerToken), uid);
    EXPECT_EQ(state.UserOfMakerToken(old.MakerToken), std::nullopt);
    // The two kinds of token are looked up apart, so a valid maker token is no web token.
    EXPECT_EQ(state.UserOfToken(current.MakerToken), std::nullopt);

    // The uid, web token and game secret must all belong to the same current session; the lines
    // below spoil one of them at a time, then leave both texts empty.
    EXPECT_TRUE(state.CheckGameSignIn(uid, current.WebToken, current.GameSecret));
    EXPECT_FALSE(state.CheckGameSignIn(uid, current.WebToken, old.GameSecret));
    EXPECT_FALSE(state.CheckGameSignIn(uid, old.WebToken, current.GameSecret));
    EXPECT_FALSE(state.CheckGameSignIn(uid + 1, current.WebToken, current.GameSecret));
    EXPECT_FALSE(state.CheckGameSignIn(uid, "", ""));
}

TEST(SandboxState, AccountsSurviveARestartAndSessionsDoNot)
{
    TemporaryFolder folder;
    std::int64_t uid = 0;
    LoginTokens session;
    {
        // The inner scope destroys this State before the second one opens the same folder.
        State state({.DataFolder = folder.Path()});
        uid = state.SignIn(AccountKind::Guest, "d").Account.Uid;
        state.AddChips(uid, 2'345);
        state.AddExperience(uid, 150);
        state.Update(uid, [](Account& account) {
            account.EmailVerified = true;
            account.UnclaimedSpins = {{.Id = 3, .Type = 1, .Segment = 2, .WinningIndex = 7, .IsDouble = true}};
            account.PairFinishes = 4;
            account.WildFinishes = 2;
            account.Achievements = {{3, 1'700'000'000'123}};
            account.ThisWeek = {.Week = 2'900, .ChipsWon = 1'800, .SafesWon = 1, .RacesWon = 2};
            account.LastWeek = {.Week = 2'899, .ChipsWon = 600};
        });
        session = state.IssueSession(uid);
        // Save also takes an account that no sign-in made, under a uid chosen by the caller. Uids
        // given out later must stay above it, which is checked after the reopening.
        state.Save(Account{.Uid = 5'000, .Name = "Kept", .Chips = 7});
        EXPECT_TRUE(state.FirstTime("GPA.1"));
        EXPECT_FALSE(state.FirstTime("GPA.1"));
    }
    State state({.DataFolder = folder.Path()});
    const auto account = state.Find(uid);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->Chips, 12'345);
    // 150 points are 50 past the 100 that level 1 takes.
    EXPECT_EQ(ProgressOf(account->TotalExperience).Level, 2);
    EXPECT_TRUE(account->EmailVerified);
    EXPECT_EQ(account->UnclaimedSpins,
              (std::vector<WheelSpin>{{.Id = 3, .Type = 1, .Segment = 2, .WinningIndex = 7, .IsDouble = true}}));
    EXPECT_EQ(account->PairFinishes, 4);
    EXPECT_EQ(account->WildFinishes, 2);
    EXPECT_EQ(account->Achievements, (std::map<int, std::int64_t>{{3, 1'700'000'000'123}}));
    EXPECT_EQ(account->ThisWeek, (WeekTally{.Week = 2'900, .ChipsWon = 1'800, .SafesWon = 1, .RacesWon = 2}));
    EXPECT_EQ(account->LastWeek, (WeekTally{.Week = 2'899, .ChipsWon = 600}));
    // The link from device to account is stored as well, so the same device finds its old account.
    EXPECT_FALSE(state.SignIn(AccountKind::Guest, "d").IsNew);
    EXPECT_EQ(state.Find(5'000)->Chips, 7);
    // A store replays an unfinished purchase after a restart; it is not credited twice.
    EXPECT_FALSE(state.FirstTime("GPA.1"));
    EXPECT_TRUE(state.FirstTime("GPA.2"));
    EXPECT_GT(state.SignIn(AccountKind::Guest, "e").Account.Uid, 5'000);
    EXPECT_EQ(state.UserOfToken(session.WebToken), std::nullopt);
    // No secret of a session reaches the disk.
    const auto text = Platform::ReadFile(folder.Path() / State::FileName);
    EXPECT_EQ(text.find(session.WebToken), std::string::npos);
    EXPECT_EQ(text.find(session.GameSecret), std::string::npos);
}

TEST(SandboxState, ADamagedFileIsReportedNotOverwritten)
{
    TemporaryFolder folder;
    // The JSON breaks off inside an array, as a half-written file would.
    Platform::WriteFileAtomically(folder.Path() / State::FileName, "{\"accounts\": [");
    EXPECT_THROW(State({.DataFolder = folder.Path()}), StateException);
    // Opening must fail before anything is written, so the damaged data can still be recovered by
    // hand.
    EXPECT_EQ(Platform::ReadFile(folder.Path() / State::FileName), "{\"accounts\": [");
}

} // namespace

namespace {

TEST(SandboxState, ATokenSetIsTradedOnceAndKeptOnlyAsDigests)
{
    TemporaryFolder folder;
    TokenSet set;
    {
        State state({.DataFolder = folder.Path()});
        const auto uid = state.SignIn(AccountKind::Social, "social-7").Account.Uid;
        set = state.IssueTokenSet(uid, "social-7");
    }
    const auto text = Platform::ReadFile(folder.Path() / State::FileName);
    EXPECT_EQ(text.find(set.Token), std::string::npos);
    EXPECT_EQ(text.find(set.Secret), std::string::npos);

    State state({.DataFolder = folder.Path()});
    // The lookup works after a reload from the presented token alone, though the file does not
    // contain its text.
    EXPECT_EQ(state.FindTokenSet(set.Token)->Uid, set.Uid);
    EXPECT_EQ(state.RefreshTokenSet("social-7", set.Token, "wrong"), std::nullopt);
    EXPECT_EQ(state.RefreshTokenSet("other", set.Token, set.Secret), std::nullopt);
    // The two refused tries above did not use up the set. A trade needs the matching key, token
    // and secret, and it retires the old token as it hands out the new one.
    const auto renewed = state.RefreshTokenSet("social-7", set.Token, set.Secret);
    ASSERT_TRUE(renewed);
    EXPECT_EQ(renewed->Uid, set.Uid);
    EXPECT_EQ(state.FindTokenSet(set.Token), std::nullopt);
    EXPECT_EQ(state.FindTokenSet(renewed->Token)->Key, "social-7");
    EXPECT_EQ(state.RefreshTokenSet("social-7", set.Token, set.Secret), std::nullopt);
}

TEST(SandboxState, AnEmailCodeBuysOneToken)
{
    State state;
    const auto code = state.IssueEmailCode("a@example.com");
    EXPECT_EQ(code.size(), 6u);
    // A code is tied to its address, and a try from another address or with an empty code leaves
    // it usable.
    EXPECT_EQ(state.RedeemEmailCode("b@example.com", code), std::nullopt);
    EXPECT_EQ(state.RedeemEmailCode("a@example.com", ""), std::nullopt);
    const auto token = state.RedeemEmailCode("a@example.com", code);
    ASSERT_TRUE(token);
    EXPECT_EQ(state.RedeemEmailCode("a@example.com", code), std::nullopt);
    EXPECT_TRUE(state.CheckEmailToken("a@example.com", *token));
    EXPECT_FALSE(state.CheckEmailToken("b@example.com", *token));
    EXPECT_FALSE(state.CheckEmailToken("a@example.com", ""));
}

TEST(SandboxState, AnEmailCodeIsRefusedWrongExpiredOrReusedAndIsWrittenToTheMailbox)
{
    TemporaryFolder folder;
    Runtime::SteppedClock clock;
    State state({.DataFolder = folder.Path(), .Clock = &clock});
    // Folds the token or the refusal reason into one word; the reason is looked at when no token
    // came back.
    const auto redeem = [&](const std::string& code) {
        EmailCodeRefusal why = EmailCodeRefusal::Wrong;
        const auto token = state.RedeemEmailCode("a@example.com", code, &why);
        return token ? std::string("token")
                     : std::string(why == EmailCodeRefusal::Expired ? "expired"
                                   : why == EmailCodeRefusal::Used  ? "used"
                                                                    : "wrong");
    };

    const auto code = state.IssueEmailCode("a@example.com");
    EXPECT_EQ(Platform::ReadFile(folder.Path() / State::MailboxFile), "a@example.com " + code + "\n")
        << "a person reads the code there";
    // The guess must differ from the real code, so 654321 stands in if the code happens to be
    // 123456.
    EXPECT_EQ(redeem(code == "123456" ? "654321" : "123456"), "wrong");
    EXPECT_EQ(redeem(code), "token") << "a wrong try does not spend the code";
    EXPECT_EQ(redeem(code), "used");

    const auto late = state.IssueEmailCode("a@example.com");
    // One second past the lifetime, so the check does not hang on what happens exactly at the
    // limit.
    clock.Advance(State::EmailCodeLifetime + Runtime::TimeSpan::FromSeconds(1));
    EXPECT_EQ(redeem(late), "expired");
    // New codes are appended, so the mailbox keeps the spent one too.
    EXPECT_EQ(Platform::ReadFile(folder.Path() / State::MailboxFile),
              "a@example.com " + code + "\na@example.com " + late + "\n");
}

} // namespace
