/*
 * Holds the replies of the friend gift, gift link, invitation and partner calls, with the enums
 * that name their codes. MapJson binds the raw numbers and text; the const methods then interpret
 * them without changing anything, so the raw value stays at hand even when an enum falls back to
 * GenericError. A partner ticket reply is judged in two steps: Success looks at Status, and
 * GetStatus with MessageKey explains the error code.
 */
#pragma once

#include "Runtime/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

struct FriendGiftChipStatusResponse
{
    std::int32_t RemainingSendCount = 0;
    std::int32_t RemainingCollectCount = 0;
    // Uids are numbers here, whereas the send and collect requests take a friend's uid as text.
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
        // Two ways lead here in Status: Won equal to 1, or ErrorCode equal to 1.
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
// Lists the enumerators again, so a code added to the enum needs adding here too.
QUADREL_ENUM(CheckGiftByLinkResponse::ErrorCodes, GenericError, Success, EventExpired, AlreadyTaken, NoGiftsLeft,
             EventNotStarted)

struct InvitationByLinkResponse
{
    std::string Error;
    std::int64_t Award = 0;
    void MapJson(Platform::JsonFields& json);
};

// The names matter as well as the values, since GetPartnerType compares them with the reply's
// text.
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
    // Case counts here, unlike in the partner name: "Chip" is not a match.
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
    // Lies at -1 because 0 is taken by Success; the gift link codes use 0 for their generic error
    // instead.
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
    // The default 0 reads as VerificationStatus::Success in GetStatus, whatever Status holds;
    // acceptance is read from Success().
    std::int32_t ErrorCode = 0;

    bool Success() const { return Status == 1; }
    VerificationStatus GetStatus() const;
    /// The localisation key shown for a refused code; "generic_error" for a code without one.
    static std::string_view MessageKey(VerificationStatus status);
    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
