/*
 * Exercises UserModel and the login type texts through a fixture that subscribes to four events
 * and appends one text per event to a shared log. A test can thus compare which events were raised
 * and in what order. The chips and tickets handlers read the model back while they run, so the log
 * shows what was stored at the moment of the event. Authentication goes through one helper that
 * fixes every argument except the age of the account.
 */
#include "Core/Model/LoginType.h"
#include "Core/Model/UserModel.h"
#include "Runtime/Format.h"
#include "Support/LoopTest.h"

using namespace Quadrel::Core;

namespace {

class UserModelTest : public LoopTest
{
protected:
    UserModelTest()
    {
        _user->OnChipsUpdated.AddForEventLifetime([this] { _log.push_back(Format("chips {0}", _user->Chips())); });
        _user->OnTicketsUpdated.AddForEventLifetime(
            [this] { _log.push_back(Format("tickets {0}", _user->Tickets())); });
        _user->OnCurrencyUpdate.AddForEventLifetime(
            [this](PurchaseCurrency currency) { _log.push_back(EnumName(currency)); });
        _user->OnAuthResult.AddForEventLifetime(
            [this](std::int32_t code) { _log.push_back(Format("auth {0}", code)); });
    }

    // Counts the creation time back from the fixture's clock and passes it in Unix milliseconds.
    // The literals are what later expectations rest on: 1500 chips, 3 tickets, permanent gift
    // 11007 and 2000 required experience.
    void AuthenticateCreatedAgo(TimeSpan age)
    {
        const auto created = (_clock->UtcNow() - age).ToUnixMilliseconds();
        _user->Authenticate("ayse", 10, 0, 120, 1500, 7, "Usta", 900, 40, 3, 11007, 42, created, 2000);
    }

    // Created by its initializer before the constructor body runs, which is why that body can
    // already subscribe to it.
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::vector<std::string> _log;
};

TEST_F(UserModelTest, SettersStoreBeforeRaisingEvenWithoutChange)
{
    // The value goes in before the events go out: a handler that ran too early would log the old
    // number of tickets instead of 4. Each setter raises its own event first and the currency
    // event second.
    _user->SetChips(0);
    _user->SetTickets(4);
    EXPECT_EQ(_log, (std::vector<std::string>{"chips 0", "Chip", "tickets 4", "Ticket"}));
}

TEST_F(UserModelTest, AuthenticateRaisesTicketsThenResultAndNeverChips)
{
    AuthenticateCreatedAgo(TimeSpan::FromDays(10) + TimeSpan::FromHours(2));
    EXPECT_EQ(_log, (std::vector<std::string>{"tickets 3", "Ticket", "auth 0"}));
    // The chips were stored although no chips event was logged, so a listener that shows them
    // after signing in has to react to the auth result.
    EXPECT_EQ(_user->Chips(), 1500);
    EXPECT_EQ(_user->PermanentGiftId, 11007);
    EXPECT_EQ(_user->CreateDate.Kind(), DateTimeKind::Utc);
}

TEST_F(UserModelTest, GenusCountsWholeDaysSinceCreation)
{
    // The fourth field of the text is the age in days, cut off and not rounded: 10 days and 2
    // hours give 10, and 23 hours give 0 further down.
    AuthenticateCreatedAgo(TimeSpan::FromDays(10) + TimeSpan::FromHours(2));
    EXPECT_EQ(_user->Genus(), "1500:3:7:10:42:0");
    // The sum goes into the text only: 1500 + 500 gives 2000 here, while the next line shows 1500
    // chips again.
    EXPECT_EQ(_user->GenusByAddingChip(500), "2000:3:7:10:42:0");
    EXPECT_EQ(_user->GenusByAddingTicket(2), "1500:5:7:10:42:0");
    AuthenticateCreatedAgo(TimeSpan::FromHours(23));
    EXPECT_EQ(_user->Genus(), "1500:3:7:0:42:0");
}

TEST_F(UserModelTest, DerivedValues)
{
    // A negative requirement marks the highest level; 0 is still an ordinary value.
    _user->RequiredExperience = -1;
    EXPECT_TRUE(_user->HasUserReachedMaxLevel());
    _user->RequiredExperience = 0;
    EXPECT_FALSE(_user->HasUserReachedMaxLevel());

    // Only an id that reads as a number above zero counts as a Facebook user. Text that is no
    // number, like an absent id, gives false and does not throw.
    for (const auto& [id, social] : std::vector<std::pair<std::optional<std::string>, bool>>{
             {"0", false}, {"-3", false}, {"12", true}, {std::nullopt, false}, {"x1", false}}) {
        _user->UserId = id;
        EXPECT_EQ(_user->IsFacebookUser(), social) << id.value_or("absent");
    }

    _user->Username = "ayse";
    _user->LastName = "Kaya";
    // A last name alone is not used, so the username stands in. With a first name and no last name
    // the separating space remains at the end.
    EXPECT_EQ(_user->GetName(), "ayse");
    _user->FirstName = "Ayşe";
    _user->LastName.reset();
    EXPECT_EQ(_user->GetName(), "Ayşe ");
}

TEST_F(UserModelTest, SeatRecordNeedsANumericId)
{
    // A new model has no user id, so there is nothing to convert and the result is empty.
    EXPECT_FALSE(_user->ConvertToTablePlayer());
    AuthenticateCreatedAgo(TimeSpan::FromDays(1));
    _user->UserId = "77";
    _user->HasVedozoCrown = true;
    const auto seat = _user->ConvertToTablePlayer();
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->UserId, 77);
    EXPECT_EQ(seat->UserName, "ayse");
    EXPECT_EQ(seat->Position, 0);
    EXPECT_EQ(seat->Chips, 1500);
    EXPECT_EQ(seat->RequiredExperience, 2000);
    EXPECT_TRUE(seat->HasVedozoCrown);
}

TEST_F(UserModelTest, ClearForgetsTheUserButKeepsTheRunsValues)
{
    AuthenticateCreatedAgo(TimeSpan::FromDays(1));
    _user->UserId = "77";
    _user->FirstName = "Ayşe";
    _user->CurrentVipPoint = 30;
    _user->LastGameStatus = UserModel::LastGameResult::Won;
    _user->Source = "settings";
    _user->SessionId = "s1";
    _user->IpAddress = "10.0.0.1";
    // Drops what authentication logged, so that the check after Clear sees only events raised by
    // Clear itself.
    _log.clear();
    _user->Clear();
    EXPECT_TRUE(_log.empty());
    EXPECT_FALSE(_user->Username);
    EXPECT_FALSE(_user->UserId);
    EXPECT_FALSE(_user->FirstName);
    EXPECT_EQ(_user->Chips(), 0);
    EXPECT_EQ(_user->Tickets(), 0);
    EXPECT_EQ(_user->Level, 0);
    EXPECT_EQ(_user->CurrentVipPoint, 0);
    EXPECT_EQ(_user->PermanentGiftId, 0);
    EXPECT_EQ(_user->LastGameStatus, UserModel::LastGameResult::None);
    EXPECT_EQ(_user->PrevContext, ContextType::Menu);
    EXPECT_EQ(_user->CurrentContext, ContextType::Login);
    // Source, session and address belong to the run of the program and not to the account, so they
    // outlive Clear.
    EXPECT_EQ(_user->Source, "settings");
    EXPECT_EQ(_user->SessionId, "s1");
    EXPECT_EQ(_user->IpAddress, "10.0.0.1");
}

TEST(LoginTypeTest, WebLoginTexts)
{
    EXPECT_EQ(LoginTypeExtensions::Value(LoginType::Guest), "guest");
    // Several login types share one text, so the type cannot be recovered from it.
    EXPECT_EQ(LoginTypeExtensions::Value(LoginType::FacebookDown), "facebook");
    EXPECT_EQ(LoginTypeExtensions::Value(LoginType::TestUser), "facebook");
    EXPECT_EQ(LoginTypeExtensions::Value(LoginType::Apple), "apple");
    EXPECT_EQ(LoginTypeExtensions::Value(LoginType::Email), "");
    EXPECT_EQ(LoginTypeExtensions::Value(LoginType::None), "");
}

} // namespace
