/*
 * Holds the signed-in player's state and announces changes to it. Authenticate fills most of it
 * from the sign-in reply and raises OnAuthResult at the end, while the ticket events fire partway
 * through. Later balance changes go through the setters, which raise the balance's own event and
 * then the shared currency event. Clear resets the state for the next user by writing the fields
 * directly, so it raises nothing.
 */
#include "Core/Model/UserModel.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Runtime/IClock.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

void UserModel::SetChips(std::int64_t value)
{
    // Logged before the assignment, while the old balance is still there to report.
    Logger::Info("UserModel: User chips has updated to {0} from {1}", value, _chips);
    _chips = value;
    OnChipsUpdated.RaiseGuarded();
    OnCurrencyUpdate.RaiseGuarded(PurchaseCurrency::Chip);
}

void UserModel::SetTickets(std::int64_t value)
{
    Logger::Info("UserModel: User tickets has updated to {0} from {1}", value, _tickets);
    _tickets = value;
    OnTicketsUpdated.RaiseGuarded();
    OnCurrencyUpdate.RaiseGuarded(PurchaseCurrency::Ticket);
}

bool UserModel::IsFacebookUser() const
{
    // A missing id and one that is no number both end up as nullopt, so they give false, as 0 and
    // negative ids do.
    const auto id = UserId ? ParseInt64(*UserId) : std::nullopt;
    return id && *id > 0;
}

std::string UserModel::Genus() const
{
    return GenusOf(_chips, _tickets);
}

std::string UserModel::GenusByAddingChip(std::int64_t added) const
{
    // The sum goes only into the text; the stored balance is unchanged and no event is raised.
    return GenusOf(_chips + added, _tickets);
}

std::string UserModel::GenusByAddingTicket(std::int64_t added) const
{
    return GenusOf(_chips, _tickets + added);
}

std::string UserModel::GenusOf(std::int64_t chips, std::int64_t tickets) const
{
    // Whole days since the account was created, measured in UTC to match CreateDate. An account
    // made 36 hours ago counts as 1 day, giving for example "500:3:7:1:42:0".
    const int days = (Clock::Current().UtcNow() - CreateDate).Days();
    return Format("{0}:{1}:{2}:{3}:{4}:{5}", chips, tickets, Level, days, GameCount, CurrentVipPoint);
}

std::optional<TablePlayer> UserModel::ConvertToTablePlayer() const
{
    // The seat record needs a numeric id, so this is settled before anything is copied.
    const auto id = UserId ? ParseInt64(*UserId) : std::nullopt;
    if (!id)
        return std::nullopt;
    TablePlayer player;
    player.UserId = *id;
    player.UserName = Username;
    player.Position = 0;
    player.Chips = _chips;
    player.Level = Level;
    player.Experience = Exp;
    player.IsGoingDouble = false;
    player.RequiredExperience = RequiredExperience;
    player.LeaderboardReward = LeaderBoardReward;
    player.HasVedozoCrown = HasVedozoCrown;
    player.TotalExperience = TotalExperience;
    player.IsLevelUp = false;
    player.TotalExpBeforeLevelUp = 0;
    return player;
}

void UserModel::Authenticate(std::string username, std::int64_t boughtChips, std::int32_t statusCode, std::int32_t exp,
                             std::int64_t chip, std::int32_t level, std::string levelName, std::int32_t totalExperience,
                             std::int32_t percentage, std::int64_t ticket, std::int32_t permanentGiftId,
                             std::int32_t gameCount, std::int64_t createDateTime, std::int64_t requiredExperience)
{
    Username = std::move(username);
    BoughtChips = boughtChips;
    // Written past SetChips, so a sign-in raises neither OnChipsUpdated nor the currency event for
    // chips.
    _chips = chip;
    Status = statusCode;
    Level = level;
    Exp = exp;
    LevelName = std::move(levelName);
    TotalExperience = totalExperience;
    Percentage = percentage;
    // Ticket listeners run before the rest is stored; they read only the balances.
    SetTickets(ticket);
    PermanentGiftId = permanentGiftId;
    GameCount = gameCount;
    RequiredExperience = requiredExperience;
    CreateDate = DateTime::FromUnixMilliseconds(createDateTime).ToUniversalTime();
    // Must stay last: listeners may read any field stored above. UserId is not among them, as this
    // method does not set it.
    OnAuthResult.RaiseGuarded(ResultCode::Ok);
}

std::string UserModel::GetLevelInfo() const
{
    return Format("Level: {0}, Percentage: {1}, Experience: {2}, Name: {3}", Level, Percentage, Exp, LevelName);
}

std::string UserModel::GetName() const
{
    // An empty first name counts as missing, and then the last name is ignored too. The result is
    // empty when there is no user name either.
    if (FirstName && !FirstName->empty())
        return *FirstName + " " + LastName.value_or("");
    return Username.value_or("");
}

void UserModel::Clear()
{
    Username.reset();
    // The balances bypass their setters, so signing out does not notify the balance listeners.
    _chips = 0;
    _tickets = 0;
    BoughtChips = 0;
    UserId.reset();
    FirstName.reset();
    Email.reset();
    LastName.reset();
    Currency.reset();
    LevelName.reset();
    TotalExperience = 0;
    Level = 0;
    Percentage = 0;
    PermanentGiftId = 0;
    Status = 0;
    Exp = 0;
    LastGameStatus = LastGameResult::None;
    CurrentVipPoint = 0;
    // The contexts are set to fixed values, as if the player had just gone from the menu to the
    // login screen.
    PrevContext = ContextType::Menu;
    CurrentContext = ContextType::Login;
}

} // namespace Quadrel::Core
