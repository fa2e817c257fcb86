/*
 * Gives the transaction records their text forms, their fill-once ids and their step to the
 * completed state. A transaction shares its purchase object with the copies made from it, so an id
 * filled in through one shows in the others. The text forms nest: the transaction prints its
 * failure and its purchase, which in turn prints the store parts.
 */
#include "Packages/CorvanePayments/Transactions/TransactionData.h"

#include "Packages/CorvanePayments/Model/PurchaseResults.h"
#include "Runtime/Exception.h"

namespace Corvane::Payments::IAP {

namespace {

template <class T> std::string OptionalText(const std::optional<T>& part)
{
    return part ? part->ToString() : std::string();
}

} // namespace

PurchaseErrorType FailedData::EventArgErrorType(TransactionErrorType error)
{
    // The cast below carries the number over unchanged, so both enumerations must keep the same
    // values.
    if (!Runtime::IsDefined(error))
        throw Runtime::ArgumentOutOfRangeException("No purchase error has the value " +
                                                   std::to_string(Runtime::ToUnderlying(error)));
    return static_cast<PurchaseErrorType>(Runtime::ToUnderlying(error));
}

std::string FailedData::ToString() const
{
    return "Error: " + Runtime::EnumName(Error) + ", ErrorMessage: " + ErrorMessage;
}

std::string AmazonData::ToString() const
{
    return "UserId: " + UserId + ", Sandbox: " + (Sandbox ? "True" : "False");
}

std::string GooglePlayData::ToString() const
{
    return "Signature: " + std::string(MaskedSecret) + ", PackageName: " + PackageName +
           ", PurchaseTime: " + std::to_string(PurchaseTime) + ", PurchaseToken: " + std::string(MaskedSecret);
}

std::string SimulatorData::ToString() const
{
    return "DelayedUntil: " + DelayedUntil.ToString("yyyy-MM-dd'T'HH:mm:ss'Z'");
}

bool PurchaseData::SetTransactionId(const std::string& transactionId)
{
    // With no id yet, "A1" is stored and the answer is true; a later "B2" answers false and "A1"
    // stays.
    if (!TransactionId.empty())
        return false;
    TransactionId = transactionId;
    return true;
}

std::string PurchaseData::ToString() const
{
    return "TransactionId: " + TransactionId + ", ReceiptData: " + std::string(MaskedSecret) + ", Date: " + Date +
           ", Amazon: " + OptionalText(Amazon) + ", GooglePlay: " + OptionalText(GooglePlay) +
           ", Simulator: " + OptionalText(Simulator);
}

const std::string& TransactionData::SanitizedProductId() const
{
    // Computed on first use and then kept, so ProductId should not change afterwards.
    if (!_sanitizedProductId)
        _sanitizedProductId = GetSanitizedProductId(ProductId);
    return *_sanitizedProductId;
}

TransactionPtr TransactionData::ToCompleted(const TransactionPtr& self) const
{
    // The caller passes the pointer that owns this object, since it is what comes back when no
    // copy is needed.
    if (State == TransactionState::Completed || !Purchase)
        return self;
    auto completed = std::make_shared<TransactionData>(ProductId, TransactionState::Completed, Failed, Purchase);
    // The constructor takes no request, so it is carried over by hand.
    completed->Request = Request;
    return completed;
}

bool TransactionData::SetTransactionId(const std::string& transactionId)
{
    return Purchase && Purchase->SetTransactionId(transactionId);
}

bool TransactionData::operator==(const TransactionData& other) const
{
    return ProductId == other.ProductId && State == other.State && Failed == other.Failed && Purchase == other.Purchase;
}

std::string TransactionData::ToString() const
{
    return "SanitizedProductId: " + _sanitizedProductId.value_or("") + ", ProductId: " + ProductId +
           ", State: " + Runtime::EnumName(State) + ", Failed: " + (Failed ? Failed->ToString() : std::string()) +
           ", Complete: " + (Purchase ? Purchase->ToString() : std::string()) +
           ", SanitizedProductId: " + SanitizedProductId();
}

} // namespace Corvane::Payments::IAP
