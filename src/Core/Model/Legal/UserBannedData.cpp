/*
 * Stores a ban and at once raises one event with its type and the finished message. The setters
 * write their fields first, because the message is built from the stored type, status and end at
 * the moment of raising. In the status the last digit picks the cause, and the rest picks the kind
 * of ban.
 */
#include "Core/Model/Legal/UserBannedData.h"

#include "Core/Utils/Util.h"

namespace Quadrel::Core {

void UserBannedData::SetBan(std::int32_t banStatus, std::int64_t tillDateTimeStamp, bool isDsaBan)
{
    _banStatus = banStatus;
    _banEnd = DateTime::FromUnixMilliseconds(tillDateTimeStamp).ToLocalTime();
    // The DSA flag wins over the status. The thresholds run from the highest down, so 85 fails 90
    // and ends as Temporary.
    if (isDsaBan)
        _banType = BanType::Dsa;
    else if (banStatus >= 90)
        _banType = BanType::Permanent;
    else if (banStatus >= 80)
        _banType = BanType::Temporary;
    else if (banStatus >= 70)
        _banType = BanType::Chat;
    Raise();
}

void UserBannedData::SetRestrictedDeviceBan()
{
    _banType = BanType::RestrictedDevice;
    Raise();
}

void UserBannedData::SetFacebookLoginLimitRestrictedDeviceBan()
{
    _banType = BanType::FacebookLoginLimitRestrictedDevice;
    Raise();
}

std::string UserBannedData::Message() const
{
    // Status 83 gives cause 3 and the key banned_cause_3.
    const int cause = _banStatus % 10;
    const auto causeText = [cause] { return Util::Localized(Format("banned_cause_{0}", cause)); };
    switch (_banType) {
    case BanType::Chat:
    case BanType::Temporary:
        return Util::LocalizedFormat("banned_suspended_message", causeText(), _banEnd.ToString("dd-MM-yyyy"));
    case BanType::Permanent: {
        std::string text = causeText();
        // From 100 up the digit's own text is replaced: 101 takes banned_cause_8, 102 the default
        // cause.
        if (_banStatus >= 100)
            text = Util::Localized(cause == 1 ? "banned_cause_8" : "banned_cause_default");
        return Util::LocalizedFormat("banned_permanent_message", text);
    }
    case BanType::Dsa: return Util::Localized("banned_message_dsa_ban");
    case BanType::RestrictedDevice: return Util::Localized("banned_restricted_device");
    case BanType::FacebookLoginLimitRestrictedDevice:
        return Util::Localized("login_error_device_login_count_restricted");
    }
    return Util::Localized("banned");
}

} // namespace Quadrel::Core
