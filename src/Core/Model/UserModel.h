#pragma once

#include "Core/Contexts/ContextType.h"
#include "Core/Model/Store/PurchaseCurrency.h"
#include "Core/Remote/Game/TablePlayer.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/DateTime.h"
#include "Runtime/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// The signed-in player: identity, balances, level and experience, VIP points, account status and the screen context
/// the player is in. Written by the sign-in chain and the game-server handlers; a setter stores first and raises
/// after, even when the value did not change.
class UserModel : public IClearable
{
public:
    enum class LastGameResult { None = 0, Won = 1, Lost = 2 };
    using ContextType = Quadrel::Core::ContextType;

    /// The authentication succeeded and every model has been filled.
    Event<> OnAuthenticated;
    /// 0 once the authentication reply is stored here, otherwise the refusal's code.
    Event<std::int32_t> OnAuthResult;
    Event<> OnChipsUpdated;
    Event<> OnTicketsUpdated;
    /// After either balance's own event.
    Event<PurchaseCurrency> OnCurrencyUpdate;

    std::optional<std::string> IpAddress;
    std::optional<std::string> Username = std::string();
    std::int64_t BoughtChips = 0;
    std::optional<std::string> LeaderBoardReward;
    /// The game's user id in decimal.
    std::optional<std::string> UserId;
    std::optional<std::string> FirstName;
    std::optional<std::string> Email;
    std::optional<std::string> LastName;
    std::optional<std::string> Currency;
    bool HasVedozoCrown = false;
    std::int32_t PermanentGiftId = 0;
    /// 80 and above is a ban.
    std::int32_t Status = 0;
    std::int32_t Level = 0;
    std::int32_t Percentage = 0;
    std::optional<std::string> LevelName;
    std::int64_t Exp = 0;
    std::int64_t TotalExperience = 0;
    /// -1 at the top level.
    std::int64_t RequiredExperience = 0;
    std::int64_t CurrentVipPoint = 0;
    LastGameResult LastGameStatus = LastGameResult::None;
    bool IsRateUsActive = false;
    std::int32_t GameCount = 0;
    /// UTC.
    DateTime CreateDate;
    /// 0 before the first switch.
    ContextType PrevContext = ContextType{};
    ContextType CurrentContext = ContextType{};
    /// Where this sign-in began, for analytics: "intro", "friends_list", "settings" or "reconnect".
    std::string Source = "intro";
    /// "facebook:<id>" or "guest:<id>", as of the last authentication.
    std::optional<std::string> PreviousLoginType;
    std::optional<std::string> SessionId;

    std::int64_t Chips() const { return _chips; }
    void SetChips(std::int64_t value);
    std::int64_t Tickets() const { return _tickets; }
    void SetTickets(std::int64_t value);

    bool HasUserReachedMaxLevel() const { return RequiredExperience == -1; }
    /// Guests have ids below 1; an id that is no number is no social-network user either.
    bool IsFacebookUser() const;

    /// "chips:tickets:level:days since creation:games:VIP points".
    std::string Genus() const;
    std::string GenusByAddingChip(std::int64_t added) const;
    std::string GenusByAddingTicket(std::int64_t added) const;

    /// The player's own seat record; absent while the user id is no number.
    std::optional<TablePlayer> ConvertToTablePlayer() const;

    /// Fills the model from the authentication reply and raises `OnAuthResult(0)`. Only the tickets go through
    /// their setter; `createDateTime` is in Unix milliseconds.
    void Authenticate(std::string username, std::int64_t boughtChips, std::int32_t statusCode, std::int32_t exp,
                      std::int64_t chip, std::int32_t level, std::string levelName, std::int32_t totalExperience,
                      std::int32_t percentage, std::int64_t ticket, std::int32_t permanentGiftId,
                      std::int32_t gameCount, std::int64_t createDateTime, std::int64_t requiredExperience);
    void AuthSuccess() { OnAuthenticated.RaiseGuarded(); }
    void AuthFailed(std::int32_t errorCode) { OnAuthResult.RaiseGuarded(errorCode); }

    std::string GetLevelInfo() const;
    /// The social-network first and last name when there is a first name, otherwise the user name.
    std::string GetName() const;

    /// Forgets the signed-out user. What analytics and the screen path need across sign-ins stays.
    void Clear() override;

private:
    std::string GenusOf(std::int64_t chips, std::int64_t tickets) const;

    std::int64_t _chips = 0;
    std::int64_t _tickets = 0;
};

QUADREL_ENUM(UserModel::LastGameResult, None, Won, Lost)

} // namespace Quadrel::Core
