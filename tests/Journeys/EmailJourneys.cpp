#include "JourneyTest.h"

#include "sandbox/State/State.h"

#include <QMetaObject>
#include <QQuickItem>

namespace {

using Runtime::TimeSpan;

/// A player of the social network who links an e-mail address, and signs in with it while the network is down.
class EmailJourney : public JourneyTest
{
protected:
    static constexpr std::string_view Address = "ada.linked@example.test";

    /// The keypad key of that digit in the code section on screen.
    QQuickItem* Key(char digit) const
    {
        QQuickItem* section = Shown("enterCodeSection");
        auto* keys = section ? section->property("keyRepeater").value<QQuickItem*>() : nullptr;
        for (int index = 0; keys && index < keys->property("count").toInt(); ++index) {
            QQuickItem* key = nullptr;
            QMetaObject::invokeMethod(keys, "itemAt", Q_RETURN_ARG(QQuickItem*, key), Q_ARG(int, index));
            if (key && key->property("text").toString() == QChar::fromLatin1(digit))
                return key;
        }
        return nullptr;
    }
    /// Taps the code in on the keypad and submits it.
    void EnterCode(const std::string& code)
    {
        for (const char digit : code)
            TapWhenFree([this, digit] { return Key(digit); }, std::string("key ") + digit);
        TapIn("enterCodeSection", "submitButton");
    }
    void ClearCode()
    {
        for (int press = 0; press < 6; ++press)
            TapIn("enterCodeSection", "deleteKey");
    }
    /// The code the sandbox mailed last to the address, once it has.
    std::string MailedCode()
    {
        std::optional<std::string> code;
        EXPECT_TRUE(WaitUntil([&] { return (code = Maker().LastEmailCode(std::string(Address))).has_value(); }));
        return code.value_or("");
    }
    std::size_t CodeChecks() { return Maker().Received().Matching("mellic/v1/app").size(); }
};

TEST_F(EmailJourney, ALinkedAddressSignsTheSameAccountInOnAFreshInstallAndOnlyByARightFreshCode)
{
    WebApi().SetLinkingEmailOffered(true);
    Launch();
    Tap("acceptButton");
    Tap("facebookLoginButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0; })) << Keep("email-social");
    const std::int64_t account = PlayerUid();

    // The main screen offers to link an address.
    TapIn("enterEmailSection", "emailField");
    TypeText(std::string(Address));
    TapIn("enterEmailSection", "connectButton");
    EnterCode(MailedCode());
    ASSERT_TRUE(WaitUntil([&] {
        if (ShownIn("consentSection", "returnButton"))
            TapIn("consentSection", "returnButton");
        const auto linked = Accounts().Find(account);
        return linked && linked->EmailVerified && linked->Email == Address;
    })) << Keep("email-linked");
    Quit();

    // Another install, while the social network is down: the e-mail way in.
    UseInstall("second");
    WebApi().SetSocialNetworkReachable(false);
    Launch();
    Tap("acceptButton");
    Tap("emailLoginButton");
    const auto checksBefore = WebApi().Received().Matching("link_email/check/login").size();
    TapIn("enterEmailSection", "emailField");
    TypeText("ada.linked@example");
    Wait(TimeSpan::FromSeconds(1));
    TapAt(ShownIn("enterEmailSection", "loginButton")->mapToScene(QPointF(180, 48)));
    Wait(TimeSpan::FromSeconds(1));
    EXPECT_EQ(WebApi().Received().Matching("link_email/check/login").size(), checksBefore)
        << "a malformed address is refused before any request";
    EXPECT_FALSE(Maker().LastEmailCode("ada.linked@example"));

    TapIn("enterEmailSection", "emailField");
    TypeText(std::string(Address));
    TapIn("enterEmailSection", "loginButton");
    const std::string code = MailedCode();

    const std::string wrong = code == "111111" ? "222222" : "111111";
    auto checks = CodeChecks();
    EnterCode(wrong);
    ASSERT_TRUE(WaitUntil([&] { return CodeChecks() > checks && ShownIn("enterCodeSection", "wrongCodeMarker"); }))
        << Keep("email-wrong");
    EXPECT_EQ(PlayerUid(), 0) << "a wrong code signs nobody in";

    // Left for longer than the code lives.
    ClearCode();
    Jump(Sandbox::State::EmailCodeLifetime + TimeSpan::FromMinutes(1));
    checks = CodeChecks();
    EnterCode(code);
    ASSERT_TRUE(WaitUntil([&] { return CodeChecks() > checks && ShownIn("enterCodeSection", "wrongCodeMarker"); }))
        << Keep("email-expired");
    Wait(TimeSpan::FromSeconds(2));
    EXPECT_EQ(PlayerUid(), 0) << "an expired code signs nobody in";

    // A new code, and the same account on the game server.
    TapIn("enterCodeSection", "resendButton");
    ASSERT_TRUE(WaitUntil([&] { return Maker().LastEmailCode(std::string(Address)) != code; }));
    ClearCode();
    EnterCode(MailedCode());
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0; })) << Keep("email-signed-in");
    EXPECT_EQ(PlayerUid(), account);
}

} // namespace
