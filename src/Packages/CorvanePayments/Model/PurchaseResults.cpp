/*
 * Writes result records as text, extracts messages from stored exceptions and reorders product ids
 * for tracking. The text forms replace absent ids with empty text and enum values with their
 * names.
 */
#include "Packages/CorvanePayments/Model/PurchaseResults.h"

namespace Corvane::Payments::IAP {

std::string FetchProductsSuccess::ToString() const
{
    return "[PurchasableItems=" + std::to_string(PurchasableItems.size()) +
           ", InvalidProductIds=" + JoinForText(std::optional(InvalidProductIds)) +
           ", Status=" + Runtime::EnumName(Status) + "]";
}

std::string TransactionHistory::ToString() const
{
    return "[TransactionId=" + TransactionId.value_or("") + ", ProductId=" + ProductId.value_or("") +
           ", Status=" + Runtime::EnumName(Status) + ", Date=" + TransactionDateTimeOffset.ToString("o") + "]";
}

std::string TransactionHistoryRequest::ToString() const
{
    return "[Page=" + std::to_string(Page) + ", PerPage=" + std::to_string(PerPage) +
           ", TransactionStatus=" + Runtime::EnumName(Status) + ", GameSku=" + GameSku + "]";
}

std::string UnconsumedProducts::ToString() const
{
    return "[UnconsumedProductIds=" + JoinForText(std::optional(UnconsumedProductIds)) + "]";
}

std::string DiagnosticInfo::ToString() const
{
    return "ActiveStoreName: " + ActiveStoreName +
           ", IsActiveStoreMobile: " + (IsActiveStoreMobile ? "True" : "False") +
           ", IsStoreInitialized: " + (IsStoreInitialized ? "True" : "False") +
           ", PendingSave: " + std::to_string(PendingSave) + ", PendingComplete: " + std::to_string(PendingComplete);
}

std::string ExceptionMessage(const std::exception_ptr& error)
{
    try {
        // Rethrowing a null exception_ptr is undefined behaviour, so a null one skips to the empty
        // result. Otherwise rethrowing is the way to reach the stored exception's type and its
        // message.
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
    }
    return {};
}

std::string GetSanitizedProductId(const std::string& productId)
{
    // The views point into productId, which outlives them here, so the parts are not copied.
    std::vector<std::string_view> parts;
    std::string_view rest = productId;
    // "com.game.gems" gives "com", then "game", then "gems" when no dot is left. An empty id gives
    // one empty part, and the result is empty too.
    for (;;) {
        const auto dot = rest.find('.');
        parts.push_back(rest.substr(0, dot));
        if (dot == std::string_view::npos)
            break;
        rest.remove_prefix(dot + 1);
    }
    std::string sanitized;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        // Puts a dot before every part but the first one written, even if that one was empty:
        // "com.game." becomes ".game.com".
        if (!sanitized.empty() || part != parts.rbegin())
            sanitized += ".";
        sanitized += *part;
    }
    // An id of 45 characters passes whole and one of 50 loses its last 5. The cut falls on what
    // were the leading parts of the original id.
    if (sanitized.size() >= 46)
        sanitized.resize(45);
    return sanitized;
}

std::optional<std::string> GetSanitizedProductId(const std::optional<std::string>& productId)
{
    if (!productId)
        return std::nullopt;
    // Dereferencing gives a std::string, which selects the overload above rather than calling this
    // one again.
    return GetSanitizedProductId(*productId);
}

} // namespace Corvane::Payments::IAP
