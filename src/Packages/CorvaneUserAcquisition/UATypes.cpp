/*
 * Builds the values that travel with tracked events and checks the texts that arrive with them.
 * The longer `TransactionInfo` constructors delegate down to the three-argument one, so the rule
 * for a missing signature sits in one place. The parsing helpers report unusable text through
 * their return value, and only the user id check also logs it.
 */
#include "Packages/CorvaneUserAcquisition/UATypes.h"

#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Platform/Crypto/Crypto.h"
#include "Runtime/Strings.h"

namespace Corvane::Metrics::UserAcquisition {

std::string EventName(UATrackerEvent event)
{
    // The text is the enum member's own name, so renaming a member changes the reported event
    // name.
    return EnumName(event);
}

// A missing signature becomes empty text, while a missing id or receipt stays absent.
TransactionInfo::TransactionInfo(std::optional<std::string> transactionId, std::optional<std::string> receiptData,
                                 std::optional<std::string> receiptSignature) :
    TransactionId(std::move(transactionId)), ReceiptData(std::move(receiptData)),
    ReceiptSignature(receiptSignature.value_or(std::string()))
{}

TransactionInfo::TransactionInfo(std::optional<std::string> transactionId, std::optional<std::string> receiptData,
                                 std::optional<std::string> receiptSignature, std::optional<std::string> productId,
                                 bool isFree) :
    TransactionInfo(std::move(transactionId), std::move(receiptData), std::move(receiptSignature))
{
    ProductId = std::move(productId);
    IsFree = isFree;
}

// Leaves `ProductId` empty and `IsFree` false; the product is named by `ItemSku` instead.
TransactionInfo::TransactionInfo(std::optional<std::string> transactionId, std::optional<std::string> receiptData,
                                 std::optional<std::string> receiptSignature, std::optional<std::string> itemSku,
                                 std::optional<std::string> developerPayload,
                                 std::optional<std::string> purchaseToken) :
    TransactionInfo(std::move(transactionId), std::move(receiptData), std::move(receiptSignature))
{
    ItemSku = std::move(itemSku);
    DeveloperPayload = std::move(developerPayload);
    PurchaseToken = std::move(purchaseToken);
}

// Stores the number as decimal text, so 42 becomes "42", and passes it to the text overload.
TransactionInfo::TransactionInfo(std::optional<std::string> transactionId, std::optional<std::string> receiptData,
                                 std::optional<std::string> receiptSignature, int itemSku,
                                 std::optional<std::string> developerPayload,
                                 std::optional<std::string> purchaseToken) :
    TransactionInfo(std::move(transactionId), std::move(receiptData), std::move(receiptSignature),
                    std::optional<std::string>(std::to_string(itemSku)), std::move(developerPayload),
                    std::move(purchaseToken))
{}

// Makes a new id only when none is passed; an empty text counts as given. Infos that must share an
// id need it passed in.
UATrackEventInfo::UATrackEventInfo(bool success, std::string eventName, std::optional<std::string> userData,
                                   std::optional<std::string> guid, std::optional<std::string> errorMessage) :
    Success(success), EventName(std::move(eventName)), UserData(std::move(userData)),
    Guid(guid ? std::move(*guid) : Platform::NewGuid()), ErrorMessage(std::move(errorMessage))
{}

std::optional<bool> ParseBoolean(std::string_view text)
{
    // " TRUE " gives true, while "1", "yes" and empty text give no value, which callers must keep
    // apart from false.
    const std::string trimmed = Trim(text);
    if (EqualsIgnoreCase(trimmed, "true"))
        return true;
    if (EqualsIgnoreCase(trimmed, "false"))
        return false;
    return std::nullopt;
}

// A missing id takes the same path as text that is no number: it is logged and refused.
bool IsValidVyid(const std::optional<std::string>& vyid, VyidLogLevel unparsableLevel, std::string_view typeName,
                 std::string_view memberName)
{
    constexpr std::int64_t Block = 10'000'000'000;
    const auto number = vyid ? ParseInt64(*vyid) : std::nullopt;
    if (!number) {
        std::string message = "Invalid VYID. " + vyid.value_or(std::string());
        if (unparsableLevel == VyidLogLevel::Info)
            UALogger::Info(typeName, memberName, std::move(message));
        else
            UALogger::Error(typeName, memberName, std::move(message));
        return false;
    }
    // Integer division drops the last ten digits: 20,000,000,000 gives 2 and passes,
    // 19,999,999,999 gives 1 and fails, and 50,000,000,000 gives 5 and falls in the gap. Negative
    // numbers give zero or less and fail too.
    const std::int64_t quotient = *number / Block;
    return (quotient >= 2 && quotient <= 4) || (quotient >= 7 && quotient <= 9999);
}

} // namespace Corvane::Metrics::UserAcquisition
