/*
 * Maps the JSON of the social replies onto their structs and turns raw codes and names from those
 * replies into enums. Status, GetPartnerType and GetStatus work on fields that MapJson binds, so
 * they are meaningful once a reply has been read. They look a raw value up among the enumerators
 * and settle unknown input with a fallback, GenericError or no value, rather than casting it.
 * MessageKey leads from such an enum to a localisation key.
 */
#include "Core/Remote/Web/Social/SocialResponses.h"

#include "Core/Remote/Web/FormRequest.h"
#include "Core/Utils/Util.h"
#include "Platform/Json/Json.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

void FriendGiftChipStatusResponse::MapJson(Platform::JsonFields& json)
{
    json("remaining_send_count", RemainingSendCount);
    json("remaining_collect_count", RemainingCollectCount);
    json("not_available_uid_list_to_send", NotAvailableUidListToSend);
    json("collect_chip_from_list", CollectChipFromList);
    json("chips_to_send_per_friend", ChipsToSendPerFriend);
    json("collectable_chips_per_friend", CollectableChipsPerFriend);
}

void FriendGiftChipSendResponse::MapJson(Platform::JsonFields& json)
{
    json("status", Status);
}

void FriendGiftChipCollectResponse::MapJson(Platform::JsonFields& json)
{
    json("status", Status);
    json("chip", Chip);
}

CheckGiftByLinkResponse::ErrorCodes CheckGiftByLinkResponse::Status() const
{
    // The win flag outranks the error code: Won 1 with ErrorCode 105 is still Success.
    if (Won == 1)
        return ErrorCodes::Success;
    // Comparing numbers keeps an unlisted code from becoming an enumerator: 105 gives
    // AlreadyTaken, 0 gives GenericError by its own entry and 42 gives it by the fallback.
    for (const auto code : Runtime::EnumValues<ErrorCodes>()) {
        if (static_cast<int>(code) == ErrorCode)
            return code;
    }
    return ErrorCodes::GenericError;
}

std::string CheckGiftByLinkResponse::ToString() const
{
    return Runtime::Format("CheckGiftByLinkResponse {0} : {1} : {2} : {3} : {4}", ErrorCode, Prize, Won, UserCount,
                           Error);
}

void CheckGiftByLinkResponse::MapJson(Platform::JsonFields& json)
{
    // These keys are partly in camel case, unlike the "error_code" of the partner ticket reply.
    json("errorCode", ErrorCode);
    json("error", Error);
    json("prize", Prize);
    json("userCount", UserCount);
    json("won", Won);
}

void InvitationByLinkResponse::MapJson(Platform::JsonFields& json)
{
    json("error", Error);
    json("award", Award);
}

std::optional<PartnerType> PartnerWebData::GetPartnerType() const
{
    for (const auto type : Runtime::EnumValues<PartnerType>()) {
        // The enumerator's name doubles as the partner name expected in the reply, so renaming an
        // enumerator changes what matches.
        const std::string name = Runtime::EnumName(type);
        // Lengths must agree too: "FIZZO" matches Fizzo, "fizz" does not.
        if (std::ranges::equal(name, Partner, [](char a, char b) {
                // std::tolower is undefined for negative values other than EOF, so a char is made
                // unsigned first.
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return type;
    }
    return std::nullopt;
}

void PartnerWebData::MapJson(Platform::JsonFields& json)
{
    json("partner", Partner);
    json("target_url", TargetUrl);
    json("type", Type);
    json("amount", Amount);
    json("isShown", IsShown);
}

void PartnerCheckResponse::MapJson(Platform::JsonFields& json)
{
    json("partners", Partners);
    json("show_friend_gift_chip_page", ShowFriendGiftChipPage);
}

VerificationStatus CheckPartnerTicketResponse::GetStatus() const
{
    // Depends on ErrorCode alone, not on Status: 0 gives Success, 704 gives FizzoRedeemedCode, 999
    // gives GenericError.
    for (const auto status : Runtime::EnumValues<VerificationStatus>()) {
        if (static_cast<int>(status) == ErrorCode)
            return status;
    }
    return VerificationStatus::GenericError;
}

// Returns a view of a string literal, which stays valid for the whole run.
std::string_view CheckPartnerTicketResponse::MessageKey(VerificationStatus status)
{
    switch (status) {
    case VerificationStatus::FizzoUnexpectedError: return "fizzo_unexpected_error_messages";
    case VerificationStatus::FizzoBottleInvalidCode: return "fizzo_bottle_invalid_error_messages";
    case VerificationStatus::VelmorasInvalidCode: return "velmoras_invalid_error_messages";
    case VerificationStatus::FizzoRedeemedCode: return "fizzo_redeemed_code_messages";
    case VerificationStatus::FizzoInvalidCode: return "fizzo_invalid_error_messages";
    case VerificationStatus::FizzoManyInvalidAttemptsCode: return "fizzo_many_invalid_attempts_error_messages";
    case VerificationStatus::FizzoApplicationNotSupportedCode: return "fizzo_application_not_supported_error_messages";
    case VerificationStatus::FizzoOnlyMobileAppErrorCode: return "fizzo_only_mobile_app_error_messages";
    case VerificationStatus::VelmorasOnlyMobileAppErrorCode: return "velmoras_only_mobile_app_error_messages";
    case VerificationStatus::VelmorasMonthlyErrorCode: return "velmoras_monthly_error_messages";
    case VerificationStatus::VelmorasDailyErrorCode: return "velmoras_daily_error_messages";
    case VerificationStatus::FizzoMonthlyErrorCode: return "fizzo_monthly_error_messages";
    case VerificationStatus::FizzoMaintenanceCode: return "fizzo_maintenance_error_messages";
    // Also taken by Success and GenericError, which have no key of their own.
    default: return "generic_error";
    }
}

void CheckPartnerTicketResponse::MapJson(Platform::JsonFields& json)
{
    json("status", Status);
    json("message", Message);
    json("error_code", ErrorCode);
}

} // namespace Quadrel::Core
