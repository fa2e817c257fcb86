#include "WebFixture.h"

#include "Support/TemporaryFolder.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

using Platform::JsonValue;

namespace {

std::string Md5(const std::string& text)
{
    return Platform::ToHex(Platform::Md5(text));
}

class SocialTest : public WebFixture
{
protected:
    struct Player
    {
        std::int64_t Uid;
        std::string Token;
    };

    Player SignIn(const std::string& device)
    {
        const auto login = GuestLogin(device);
        return {At(At(login, "user"), "uid").AsInt64(), At(login, "web_token").AsString()};
    }
};

TEST_F(SocialTest, AChipGiftGoesToAFriendOnceADay)
{
    const auto alice = SignIn("alice");
    const auto bob = SignIn("bob");
    const auto carol = SignIn("carol");
    _state->MakeFriends(alice.Uid, bob.Uid);

    auto send = [&](const Player& from, const Player& to) {
        return At(GamePost("gift/friend_gift_chip/send", {{"send_to_list", std::to_string(to.Uid)}}, from.Token).Json(),
                  "status")
            .AsInt64();
    };
    EXPECT_EQ(send(alice, bob), 1);
    EXPECT_EQ(send(alice, bob), 0);
    EXPECT_EQ(send(alice, carol), 0);

    const auto status = GameGet("gift/friend_gift_chip/status", {}, bob.Token).Json();
    EXPECT_EQ(At(status, "collect_chip_from_list").AsArray().at(0).AsInt64(), alice.Uid);
    const auto before = _state->Find(bob.Uid)->Chips;
    const auto collect = [&] {
        return At(GamePost("gift/friend_gift_chip/collect", {{"receive_from_list", std::to_string(alice.Uid)}},
                           bob.Token)
                      .Json(),
                  "chip")
            .AsInt64();
    };
    EXPECT_EQ(collect(), 1'000);
    EXPECT_EQ(collect(), 0);
    EXPECT_EQ(_state->Find(bob.Uid)->Chips, before + 1'000);

    _clock.Advance(Runtime::TimeSpan::FromDays(1));
    EXPECT_EQ(send(alice, bob), 1);
}

TEST_F(SocialTest, AGiftLinkPaysEachPlayerOnceWhileGiftsLast)
{
    _servers->Game().AddGiftLinkEvent({.EventId = "e1", .Token = "t1", .Prize = 2'500, .Count = 1});
    const auto alice = SignIn("alice");
    const auto bob = SignIn("bob");
    auto collect = [&](const Player& player, const std::string& event, const std::string& token,
                       const std::string& salt) {
        const auto uid = std::to_string(player.Uid);
        return GamePost("/gift/by_link/collect",
                        {{"uid", uid}, {"token", token}, {"eventId", event}, {"hash", Md5(salt + uid + event)}},
                        player.Token)
            .Json();
    };
    EXPECT_EQ(At(collect(alice, "e1", "t1", "wrong salt"), "won").AsInt64(), 0);
    EXPECT_EQ(At(collect(alice, "e1", "wrong", GiftLinkSalt), "errorCode").AsInt64(), 104);
    const auto won = collect(alice, "e1", "t1", GiftLinkSalt);
    EXPECT_EQ(At(won, "won").AsInt64(), 1);
    EXPECT_EQ(At(won, "prize").AsInt64(), 2'500);
    EXPECT_EQ(At(collect(alice, "e1", "t1", GiftLinkSalt), "errorCode").AsInt64(), 105);
    EXPECT_EQ(At(collect(bob, "e1", "t1", GiftLinkSalt), "errorCode").AsInt64(), 106);
}

TEST_F(SocialTest, TheWelcomeGiftIsAnnouncedUntilItIsTaken)
{
    const auto alice = SignIn("alice");
    auto announcements = [&] { return At(GameGet("announcement", {}, alice.Token).Json(), "announcements").AsArray(); };
    EXPECT_TRUE(announcements().empty());

    _servers->Game().AddGiftLinkEvent({.EventId = WelcomeEvent, .Token = "w", .Prize = 2'500, .Count = 10});
    const auto offered = announcements();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(At(offered[0], "type").AsString(), "WELCOME_TO_NOVUM");
    EXPECT_EQ(At(offered[0], "rewardAmount").AsInt64(), 2'500);
    EXPECT_FALSE(At(At(offered[0], "messages"), "tr").AsString().empty());

    const auto uid = std::to_string(alice.Uid);
    const auto claim = GamePost("/gift/by_link/collect",
                                {{"uid", uid},
                                 {"token", At(offered[0], "token").AsString()},
                                 {"eventId", WelcomeEvent},
                                 {"hash", Md5(GiftLinkSalt + uid + WelcomeEvent)}},
                                alice.Token);
    EXPECT_EQ(At(claim.Json(), "won").AsInt64(), 1);
    EXPECT_TRUE(announcements().empty());
}

TEST_F(SocialTest, NoRestartPaysAGiftOrACodeAgain)
{
    TemporaryFolder folder;
    Open(folder.Path());
    const Sandbox::GiftLinkEvent welcome{.EventId = WelcomeEvent, .Token = "w", .Prize = 2'500, .Count = 10};
    _servers->Game().AddGiftLinkEvent(welcome);
    auto alice = SignIn("alice");
    const auto uid = std::to_string(alice.Uid);
    auto collect = [&] {
        return At(GamePost("/gift/by_link/collect",
                           {{"uid", uid},
                            {"token", "w"},
                            {"eventId", WelcomeEvent},
                            {"hash", Md5(GiftLinkSalt + uid + WelcomeEvent)}},
                           alice.Token)
                      .Json(),
                  "errorCode")
            .AsInt64();
    };
    const auto time = std::to_string(_clock.UtcNow().ToUnixSeconds());
    auto redeem = [&] {
        return At(GamePost("partner/fizzo/redeem",
                           {{"fizzo_ticket", "ONCE1234"}, {"hash", Md5(uid + time + PartnerSalt)}}, alice.Token)
                      .Json(),
                  "status")
            .AsInt64();
    };
    EXPECT_EQ(collect(), 1);
    EXPECT_EQ(redeem(), 1);

    Open(folder.Path());
    _servers->Game().AddGiftLinkEvent(welcome);
    alice = SignIn("alice");
    EXPECT_TRUE(At(GameGet("announcement", {}, alice.Token).Json(), "announcements").AsArray().empty());
    EXPECT_EQ(collect(), 105);
    EXPECT_EQ(redeem(), 0);
}

TEST_F(SocialTest, AnInvitationRewardsTheInviterOnce)
{
    const auto alice = SignIn("alice");
    const auto bob = SignIn("bob");
    const auto before = _state->Find(alice.Uid)->Chips;
    auto invite = [&](const Player& invitee, std::int64_t inviter) {
        return At(GamePost("invitation", {{"inviter_vyid", std::to_string(inviter)}}, invitee.Token).Json(), "award")
            .AsInt64();
    };
    EXPECT_EQ(invite(bob, bob.Uid), 0);
    EXPECT_GT(invite(bob, alice.Uid), 0);
    EXPECT_EQ(invite(bob, alice.Uid), 0);
    EXPECT_EQ(_state->Find(alice.Uid)->Chips, before + 1'000);
}

TEST_F(SocialTest, APartnerCodeIsTakenOnceAndItsHashIsChecked)
{
    const auto alice = SignIn("alice");
    const auto partners =
        GameGet("partner/channels", {{"client_os", "android"}, {"client_app_version", "120"}}, alice.Token).Json();
    const auto target = At(At(partners, "partners").AsArray().at(0), "target_url").AsString();
    const auto uid = std::to_string(alice.Uid);
    // The typed code's hash holds a moment a little before the server's own.
    const auto earlier = std::to_string(_clock.UtcNow().ToUnixSeconds() - 3);
    auto redeem = [&](const std::string& code, const std::string& hash) {
        return GamePost(
                   target,
                   {{"client_os", "android"}, {"client_app_version", "120"}, {"fizzo_ticket", code}, {"hash", hash}},
                   alice.Token)
            .Json();
    };
    const auto before = _state->Find(alice.Uid)->Chips;
    EXPECT_EQ(At(redeem("ABCD1234", Md5(uid + earlier + "wrong")), "error_code").AsInt64(), 705);
    EXPECT_EQ(At(redeem("short", Md5(uid + earlier + PartnerSalt)), "error_code").AsInt64(), 705);
    EXPECT_EQ(At(redeem("ABCD1234", Md5(uid + earlier + PartnerSalt)), "status").AsInt64(), 1);
    EXPECT_EQ(At(redeem("ABCD1234", Md5(uid + earlier + PartnerSalt)), "error_code").AsInt64(), 704);
    EXPECT_EQ(_state->Find(alice.Uid)->Chips, before + 10'000);

    // A code from a link says its time.
    const auto now = std::to_string(_clock.UtcNow().ToUnixSeconds());
    const auto linked = GamePost(target,
                                 {{"hash", Md5(uid + now + PartnerSalt)},
                                  {"client_os", "android"},
                                  {"client_app_version", "120"},
                                  {"timestamp", now},
                                  {"fizzo_ticket", "LINK5678"},
                                  {"request_version", "2"}},
                                 alice.Token)
                            .Json();
    EXPECT_EQ(At(linked, "status").AsInt64(), 1);
}

} // namespace
