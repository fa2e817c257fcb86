/*
 * Carries a credit from the SDK's announcement through validation to its outcome. An announcement
 * is parsed into a credit and raised to the listeners of CreditAvailable. Validate then files the
 * credit by impression id and asks the SDK, whose answer arrives as a separate message, finds the
 * credit by that id and runs its success or failure handlers. RegisterCallbacks has to run first,
 * since both kinds of message come in through the dispatchers it sets.
 */
#include "Packages/CorvaneAds/Formats/NativeCredit.h"

#include "Packages/CorvaneAds/Formats/Credit.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Runtime/Format.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads {

using namespace JsonFields;

namespace {

struct NativeCreditState
{
    /// Answers of the SDK may in principle come from another thread; everything else runs on the main thread.
    std::mutex Lock;
    // Holds strong references, so a credit under validation lives until its answer even if the
    // caller lets go of it. Touch it only under Lock.
    std::map<std::string, std::shared_ptr<Credit>> ProcessingCredits;
};

NativeCreditState& State()
{
    return RunScoped<NativeCreditState>();
}

constexpr std::string_view WithParameter = "RaiseEventWithParameterForNativeMessage";

} // namespace

void NativeCredit::Validate(SuccessHandler validationSuccess, FailureHandler validationFailure)
{
    // Filed before the SDK is asked, because the answer carries only the impression id and is
    // matched through this map.
    if (!AddCredit(Self(this))) {
        AdLogger::Info(Format("ZUVA: method={0} msg=impressionId is null or empty", "Validate"));
        return;
    }
    // Attached before the SDK is asked, so that no answer can come before its handlers.
    _success.push_back(std::move(validationSuccess));
    _failure.push_back(std::move(validationFailure));
    NativeInterface::ValidateCredit(ImpressionId);
}

void NativeCredit::NotifyGranted()
{
    AdLogger::Info(Format("ZUVA: method={0} msg=impressionId={1}", "NotifyGranted", ImpressionId.value_or("")));
    NativeInterface::NotifyCreditGranted(ImpressionId);
}

bool NativeCredit::AddCredit(const std::shared_ptr<Credit>& credit)
{
    if (!credit || !credit->ImpressionId || credit->ImpressionId->empty())
        return false;
    NativeCreditState& state = State();
    const std::scoped_lock lock(state.Lock);
    // With a credit already filed under "a1", a second one with that id takes its place, and the
    // next answer for "a1" goes to the newer.
    state.ProcessingCredits[*credit->ImpressionId] = credit;
    return true;
}

// Returns its own reference and releases the lock on return, so handlers run unlocked and may call
// Validate, which takes the same lock. An unknown id gives null.
std::shared_ptr<Credit> NativeCredit::RetrieveCredit(const OptionalText& impressionId)
{
    if (!impressionId)
        return nullptr;
    NativeCreditState& state = State();
    const std::scoped_lock lock(state.Lock);
    const auto found = state.ProcessingCredits.find(*impressionId);
    return found == state.ProcessingCredits.end() ? nullptr : found->second;
}

void NativeCredit::RemoveCredit(const std::string& impressionId)
{
    NativeCreditState& state = State();
    const std::scoped_lock lock(state.Lock);
    // Erasing an id that is not filed does nothing.
    state.ProcessingCredits.erase(impressionId);
}

std::shared_ptr<NativeCredit> NativeCredit::CreateFromJson(const OptionalText& json)
{
    if (!json)
        return nullptr;
    // Parsing errors are not caught here; RaiseEventForNativeMessage logs those that are standard
    // exceptions. A credit without an impression id is still built and is turned down only by
    // Validate.
    const Core::VariantMap object = ParseObject(*json);
    auto credit = New<NativeCredit>();
    credit->ImpressionId = Text(object, "impressionId");
    credit->ProviderPayload = Text(object, "providerPayload");
    credit->ProviderPayloadSignature = Text(object, "providerPayloadSignature");
    credit->RewardClaim = Text(object, "rewardClaim");
    credit->RewardClaimSignature = Text(object, "rewardClaimSignature");
    credit->SlotName = Text(object, "slotName");
    credit->SurfaceName = Text(object, "surfaceName");
    return credit;
}

void NativeCredit::RegisterCallbacks()
{
    // Announcements come in the Text form and validation answers in the WithParameter form, so
    // each handler accepts only its own types.
    NativeMessageReceiver::SetAdDispatcher(NativeAdClass::Credit, NativeMessageForm::Text, &RaiseEventForNativeMessage);
    NativeMessageReceiver::SetAdDispatcher(NativeAdClass::Credit, NativeMessageForm::WithParameter,
                                           &RaiseEventWithParameterForNativeMessage);
}

void NativeCredit::RaiseEventForNativeMessage(const OptionalText& message, int type)
{
    constexpr std::string_view method = "RaiseEventForNativeMessage";
    // Types 1 and 2 are answers to a validation and are logged as unknown in this form.
    if (static_cast<NativeMessageType>(type) != NativeMessageType::CreditAvailable) {
        AdLogger::Info(Format("ZUVA: method={0} message=Unknown Type", method));
        return;
    }
    // The block also spans the listeners, so a standard exception that leaves them is logged here
    // instead of passing into the message dispatch.
    try {
        const std::shared_ptr<NativeCredit> credit = CreateFromJson(message);
        if (!credit) {
            AdLogger::Info(Format("ZUVA: method={0} msg=Credit Not Found", method));
            return;
        }
        const std::string impressionId = credit->ImpressionId.value_or("");
        // With no listener the credit is logged and dropped; nothing files it for a later one.
        if (!IsCreditAvailableSet()) {
            AdLogger::Info(Format("ZUVA: method={0}, msg=msgType={1} impressionId={2} Credit.CreditAvailable is null",
                                  method, "CreditAvailable", impressionId));
            return;
        }
        AdLogger::Info(
            Format("ZUVA: method={0}, msg=msgType={1} impressionId={2}", method, "CreditAvailable", impressionId));
        InvokeCreditAvailable(credit);
    } catch (const std::exception& error) {
        AdLogger::Info(
            Format("ZUVA: method={0} msg=Failed to parse credit, ex={1}", method, std::string(error.what())));
    }
}

void NativeCredit::RaiseEventWithParameterForNativeMessage(const OptionalText& message, int type)
{
    const std::string text = message.value_or("");
    switch (static_cast<NativeMessageType>(type)) {
    case NativeMessageType::ValidationFailure: {
        const std::optional<RewardErrorMsg> error = RewardErrorMsg::CreateFromJson(message);
        if (!error) {
            AdLogger::Error(Format("ZUVA: method={0} msg=Failed to parse RewardError({1})", WithParameter, text));
            return;
        }
        // An empty id is turned away here as well as a missing one, since AddCredit files neither.
        if (!error->impressionId || error->impressionId->empty()) {
            AdLogger::Error(Format("ZUVA: method={0} msg=RewardError.impressionId is empty, RewardError=({1})",
                                   WithParameter, text));
            return;
        }
        AdLogger::Error(Format("ZUVA: method={0} msg=credit validation fails, impressionId={1}, errorCode={2} "
                               "errorMessage={3}",
                               WithParameter, *error->impressionId, error->errorCode.value_or(""),
                               error->errorMsg.value_or("")));
        // For an answer with id "a1", this finds the credit that Validate filed under "a1". Once a
        // failure has been handled the entry is gone, so a repeated failure for "a1" ends in the
        // null branch below.
        const std::shared_ptr<Credit> credit = RetrieveCredit(error->impressionId);
        if (!credit) {
            AdLogger::Error(Format("ZUVA: method={0} msg=CreditValidationFailure: credit is null, impressionId={1}",
                                   WithParameter, *error->impressionId));
            return;
        }
        credit->InvokeValidationFailure(error->errorCode, error->errorMsg);
        credit->ResetValidationFailure();
        // The local pointer still holds the credit, so dropping the map's reference cannot destroy
        // it in the middle of this case.
        RemoveCredit(*error->impressionId);
        return;
    }
    case NativeMessageType::ValidationSuccess: {
        const std::optional<RewardMsg> answer = RewardMsg::CreateFromJson(message);
        // Only a missing id stops here; an empty one passes, but finds no credit below because
        // none is ever filed under it.
        if (!answer || !answer->impressionId) {
            AdLogger::Info(Format("ZUVA: method={0} msg={1}", WithParameter, "impressionId is null"));
            return;
        }
        const std::shared_ptr<Credit> credit = RetrieveCredit(answer->impressionId);
        // A repeated success also ends here: the credit may still be filed, but its success list
        // was emptied after the first answer.
        if (!credit || !credit->IsValidationSuccessSet()) {
            AdLogger::Info(
                Format("ZUVA: method={0} msg=Credit or Credit.ValidationSuccess is null with ImpressionId={1}",
                       WithParameter, *answer->impressionId));
            return;
        }
        AdLogger::Info(Format("ZUVA: method={0} msg=Invoking credit.ValidationSuccess with impressionId({1})",
                              WithParameter, *answer->impressionId));
        // Dropped once run: a second answer for this credit grants nothing.
        credit->InvokeValidationSuccess(answer->reward);
        credit->ResetValidationSuccess();
        return;
    }
    default: AdLogger::Info(Format("ZUVA: method={0} msg=payload={1} type=Unknown", WithParameter, text)); return;
    }
}

} // namespace Corvane::Ads
