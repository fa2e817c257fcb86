#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"
#include "Runtime/Event.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

enum class BanType {
    Chat = 0,
    Temporary = 1,
    Permanent = 2,
    Dsa = 3,
    RestrictedDevice = 4,
    FacebookLoginLimitRestrictedDevice = 5
};
QUADREL_ENUM(BanType, Chat, Temporary, Permanent, Dsa, RestrictedDevice, FacebookLoginLimitRestrictedDevice)

/// The player's ban as the game server or the web login reports it, and the message that the ban notice shows.
class UserBannedData : public virtual Object
{
public:
    Event<BanType, std::string> OnBanDataReceived;

    /// `tillDateTimeStamp` is in Unix milliseconds. Status 70 to 79 bans chat, 80 to 89 is temporary, 90 and
    /// above permanent; below 70 the type stays.
    void SetBan(std::int32_t banStatus, std::int64_t tillDateTimeStamp, bool isDsaBan);
    void SetRestrictedDeviceBan();
    void SetFacebookLoginLimitRestrictedDeviceBan();

    BanType Type() const { return _banType; }
    /// Local time.
    DateTime BanEnd() const { return _banEnd; }
    std::int32_t BanStatus() const { return _banStatus; }
    /// Localised.
    std::string Message() const;

private:
    void Raise() { OnBanDataReceived.RaiseGuarded(_banType, Message()); }

    BanType _banType = BanType::Chat;
    DateTime _banEnd;
    std::int32_t _banStatus = 0;
};

} // namespace Quadrel::Core
