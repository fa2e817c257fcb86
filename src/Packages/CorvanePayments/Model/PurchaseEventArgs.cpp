/*
 * Formats purchase events as text and fills the store-specific parts of a completed purchase. Each
 * derived ToString begins with the base text and appends its own fields. These methods are not
 * virtual, so calling one through a PurchaseEventArgs reference gives the base text alone.
 */
#include "Packages/CorvanePayments/Model/PurchaseEventArgs.h"

#include "Packages/CorvanePayments/Transactions/TransactionData.h"

namespace Corvane::Payments::IAP {

std::string PurchaseEventArgs::ToString() const
{
    return "ProductId: " + ProductId +
           ", PurchaseRequestInfo: " + (RequestInfo ? RequestInfo->ToString() : std::string());
}

std::string PurchaseFailedEventArgs::ToString() const
{
    // The qualified call is needed: a plain ToString() would call this same method without end.
    return PurchaseEventArgs::ToString() + ", Error: " + Runtime::EnumName(Error) + ", ErrorMessage: " + ErrorMessage;
}

std::string PurchaseWarningEventArgs::ToString() const
{
    return PurchaseEventArgs::ToString() + ", WarningMessage: " + WarningMessage;
}

PurchaseCompleteEventArgs::PurchaseCompleteEventArgs(std::string productId,
                                                     std::optional<PurchaseRequestInfo> requestInfo,
                                                     std::string transactionId, std::string receiptData,
                                                     std::string date, const std::string& signature,
                                                     const std::string& vendor) :
    PurchaseEventArgs{std::move(productId), std::move(requestInfo)}, TransactionId(std::move(transactionId)),
    ReceiptData(std::move(receiptData)), Date(std::move(date))
{
    // Empty text means that there is no such data. The two tests are independent, so both records,
    // one or neither may be set.
    if (!signature.empty())
        GooglePlay = GooglePlayEventData{signature};
    if (!vendor.empty())
        DirectPay = DirectPayEventData{vendor};
}

std::string PurchaseCompleteEventArgs::ToString() const
{
    // The mask appears for the signature when GooglePlay is set, so the text still shows whether
    // one was supplied.
    return PurchaseEventArgs::ToString() + ", TransactionId: " + TransactionId +
           ", ReceiptData: " + std::string(MaskedSecret) + ", Date: " + Date +
           ", GooglePlay: " + (GooglePlay ? "Signature: " + std::string(MaskedSecret) : std::string());
}

} // namespace Corvane::Payments::IAP
