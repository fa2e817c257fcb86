#pragma once

#include "Core/Remote/Web/WebRequest.h"
#include "Runtime/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

class FriendGiftChipStatusRequest final : public GetRequest
{
public:
    FriendGiftChipStatusRequest() : GetRequest("gift/friend_gift_chip/status") {}
};

class FriendGiftChipSendRequest final : public FormRequest
{
public:
    explicit FriendGiftChipSendRequest(std::string friendUid) : FormRequest("gift/friend_gift_chip/send")
    {
        AddParameter("send_to_list", std::move(friendUid));
    }
};

class FriendGiftChipCollectRequest final : public FormRequest
{
public:
    explicit FriendGiftChipCollectRequest(std::string friendUid) : FormRequest("gift/friend_gift_chip/collect")
    {
        AddParameter("receive_from_list", std::move(friendUid));
    }
};

/// Collects the gift of a link. The link's token is a credential of the gift: the request stays out of the log.
class CheckGiftByLinkRequest final : public FormRequest
{
public:
    /// "hash" is the digest of the salt, the uid and the event id.
    CheckGiftByLinkRequest(const std::string& uid, const std::string& eventId, const std::string& token,
                           const std::string& salt);
    bool ShouldLogRequest() const override { return false; }
};

class InvitationByLinkRequest final : public FormRequest
{
public:
    explicit InvitationByLinkRequest(std::string inviterVyid) : FormRequest("invitation")
    {
        AddParameter("inviter_vyid", std::move(inviterVyid));
    }
};

class PartnerCheckRequest final : public GetRequest
{
public:
    PartnerCheckRequest(std::string clientOs, std::int32_t buildNumber) : GetRequest("partner/channels")
    {
        AddParameter("client_os", std::move(clientOs));
        AddParameter("client_app_version", buildNumber);
    }
};

/// Redeems a partner code at the partner's path. The code is a credential: the request stays out of the log.
class CheckPartnerTicketRequest final : public FormRequest
{
public:
    explicit CheckPartnerTicketRequest(std::string targetUrl) : FormRequest(std::move(targetUrl)) {}
    bool ShouldLogRequest() const override { return false; }

    /// Adds the code with its digest over the user id, the time and the partner salt; the time is not sent.
    void SetTicket(const std::string& clientOs, std::int32_t buildNumber, const std::string& code,
                   const std::string& userId, std::int64_t unixSeconds, const std::string& salt);
    /// The same code from a link: the time goes along, with the version of the link's request.
    void SetDeepLinkTicket(const std::string& clientOs, std::int32_t buildNumber, const std::string& code,
                           const std::string& userId, std::int64_t unixSeconds, const std::string& salt);
};

struct FriendGiftChipStatusResponse
{
    std::int32_t RemainingSendCount = 0;
    std::int32_t RemainingCollectCount = 0;
    std::vector<std::int64_t> NotAvailableUidListToSend;
    std::vector<std::int64_t> CollectChipFromList;
    std::int64_t ChipsToSendPerFriend = 0;
    std::int64_t CollectableChipsPerFriend = 0;
    void MapJson(Platform::JsonFields& json);
};

struct FriendGiftChipSendResponse
{
    std::int32_t Status = 0;
    void MapJson(Platform::JsonFields& json);
};

struct FriendGiftChipCollectResponse
{
    std::int32_t Status = 0;
    std::int64_t Chip = 0;
    void MapJson(Platform::JsonFields& json);
};

struct CheckGiftByLinkResponse
{
    enum class ErrorCodes {
        GenericError = 0,
        Success = 1,
        EventExpired = 104,
        AlreadyTaken = 105,
        NoGiftsLeft = 106,
        EventNotStarted = 107
    };

    std::int32_t ErrorCode = 0;
    std::string Error;
    std::int64_t Prize = 0;
    std::int32_t UserCount = 0;
    std::int32_t Won = 0;

    ErrorCodes Status() const;
    std::string ToString() const;
    void MapJson(Platform::JsonFields& json);
};
QUADREL_ENUM(CheckGiftByLinkResponse::ErrorCodes, GenericError, Success, EventExpired, AlreadyTaken, NoGiftsLeft,
             EventNotStarted)

struct InvitationByLinkResponse
{
    std::string Error;
    std::int64_t Award = 0;
    void MapJson(Platform::JsonFields& json);
};

enum class PartnerType { Fizzo = 0, Velmora = 1 };
QUADREL_ENUM(PartnerType, Fizzo, Velmora)

struct PartnerWebData
{
    std::string Partner;
    std::string TargetUrl;
    std::string Type;
    std::int64_t Amount = 0;
    bool IsShown = false;

    /// The partner, whatever the case of its name; none for a name that is no partner.
    std::optional<PartnerType> GetPartnerType() const;
    bool IsChip() const { return Type == "chip"; }
    void MapJson(Platform::JsonFields& json);
};

struct PartnerCheckResponse
{
    /// Absent when the reply holds no list, which is no answer.
    std::optional<std::vector<PartnerWebData>> Partners;
    bool ShowFriendGiftChipPage = false;
    void MapJson(Platform::JsonFields& json);
};

enum class VerificationStatus {
    GenericError = -1,
    Success = 0,
    FizzoUnexpectedError = 701,
    FizzoBottleInvalidCode = 702,
    VelmorasInvalidCode = 703,
    FizzoRedeemedCode = 704,
    FizzoInvalidCode = 705,
    FizzoManyInvalidAttemptsCode = 706,
    FizzoApplicationNotSupportedCode = 707,
    FizzoOnlyMobileAppErrorCode = 708,
    VelmorasOnlyMobileAppErrorCode = 709,
    VelmorasMonthlyErrorCode = 710,
    VelmorasDailyErrorCode = 711,
    FizzoMonthlyErrorCode = 712,
    FizzoMaintenanceCode = 713,
};
QUADREL_ENUM(VerificationStatus, GenericError, Success, FizzoUnexpectedError, FizzoBottleInvalidCode,
             VelmorasInvalidCode, FizzoRedeemedCode, FizzoInvalidCode, FizzoManyInvalidAttemptsCode,
             FizzoApplicationNotSupportedCode, FizzoOnlyMobileAppErrorCode, VelmorasOnlyMobileAppErrorCode,
             VelmorasMonthlyErrorCode, VelmorasDailyErrorCode, FizzoMonthlyErrorCode, FizzoMaintenanceCode)

struct CheckPartnerTicketResponse
{
    std::int32_t Status = 0;
    std::string Message;
    std::int32_t ErrorCode = 0;

    bool Success() const { return Status == 1; }
    VerificationStatus GetStatus() const;
    /// The localisation key shown for a refused code; "generic_error" for a code without one.
    static std::string_view MessageKey(VerificationStatus status);
    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
