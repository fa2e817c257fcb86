/*
 * Keeps earned rewards in storage and offers each one repeatedly until it is acknowledged or its
 * tries run out. AddCredit saves a credit and offers it at once, while Start offers what storage
 * still holds and arms a timer that repeats the pass. Each notification hands over the queue
 * itself, through which the receiver can call ValidateCredit and then ProcessedCredit. The queue
 * must be owned by a shared_ptr before Start or AddCredit, because timer and notifications obtain
 * their references from it.
 */
#include "Packages/CorvaneAds/Managed/IncentivizedCreditQueue.h"

#include "Packages/CorvaneAds/Managed/CompleteActivityRequest.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Platform/Host/Services.h"
#include "Platform/Storage/PlayerPreferences.h"

namespace Corvane::Ads::Managed {
IncentivizedCreditQueue::~IncentivizedCreditQueue()
{
    Runtime::MainLoop::Unschedule(_pendingCreditsTask);
}

void IncentivizedCreditQueue::Start()
{
    ProcessPendingCredits();
    OnPendingCreditsScheduler();
}

void IncentivizedCreditQueue::Destroy()
{
    // Clears the handle along with the timer, so a later Start or the destructor does not act on
    // an old id. Pending credits stay in storage.
    Runtime::MainLoop::Unschedule(std::exchange(_pendingCreditsTask, Runtime::TimerId::None));
}

void IncentivizedCreditQueue::OnPendingCreditsScheduler()
{
    // Dropping any earlier timer first keeps a repeated Start from running two retry chains.
    Runtime::MainLoop::Unschedule(_pendingCreditsTask);
    _pendingCreditsTask = Runtime::MainLoop::Schedule(Runtime::TimeSpan::FromSeconds(_incentivizedCreditRetryInterval),
                                                      [queue = weak_from_this()] {
                                                          // The weak reference lets the queue be destroyed
                                                          // while a timer waits; the lock then keeps it alive
                                                          // for the whole pass.
                                                          if (const auto self = queue.lock()) {
                                                              self->_pendingCreditsTask = Runtime::TimerId::None;
                                                              self->ProcessPendingCredits();
                                                              // Re-arming after the pass makes the interval run
                                                              // from its end, not its beginning.
                                                              self->OnPendingCreditsScheduler();
                                                          }
                                                      });
}

void IncentivizedCreditQueue::AddCredit(const std::shared_ptr<UniZuvaCredit>& credit)
{
    if (!credit || !credit->IsValid())
        return;
    credit->ValidationInProgress = true;
    // Saved before notifying, because the receiver may call ProcessedCredit during the
    // notification; saving afterwards would bring back a finished credit.
    _pendingCreditStorage.SaveCredit(credit);
    SendNotification(credit);
}

void IncentivizedCreditQueue::ProcessedCredit(const std::shared_ptr<UniZuvaCredit>& credit)
{
    if (!credit) {
        AdLogger::Error("IncentivizedCreditQueue ProcessedCredit: Credit is null");
        return;
    }
    if (_reportService)
        _reportService->ReportIncentivizedCreditProcessed(
            credit->SlotName.value_or(""), credit->ImpressionId.value_or(""), credit->SurfaceName.value_or(""));
    _pendingCreditStorage.RemoveCredit(credit);
}

void IncentivizedCreditQueue::SendNotification(const std::shared_ptr<UniZuvaCredit>& credit)
{
    if (!credit) {
        AdLogger::Error("IncentivizedCreditQueue SendNotification: Credit is null");
        return;
    }
    const std::int32_t count = credit->NotificationCount;
    if (count < _incentivizedCreditRetryLimit) {
        // Raised before the call out, so code that reenters the queue sees this try already
        // counted.
        credit->NotificationCount = count + 1;
        if (_reportService)
            _reportService->ReportIncentivizedCreditNotify(credit->SlotName.value_or(""), count + 1, false, true);
        credit->InvokeCreditAvailable(shared_from_this());
        return;
    }
    if (_reportService)
        _reportService->ReportIncentivizedCreditNotify(credit->SlotName.value_or(""), count, true, true);
    // Reached on the call after the last permitted try: with a limit of 3, the fourth call removes
    // the credit without notifying.
    _pendingCreditStorage.RemoveCredit(credit);
}

void IncentivizedCreditQueue::ProcessPendingCredits()
{
    // Iterates over a copy, since a notification or a spent limit can remove credits from storage
    // during the loop.
    const auto snapshot = _pendingCreditStorage.GetPendingCredits();
    for (const auto& [claim, credit] : snapshot)
        SendNotification(credit);
}

void IncentivizedCreditQueue::ValidateCredit(const std::shared_ptr<UniZuvaCredit>& credit,
                                             Credit::SuccessHandler validationSuccess,
                                             Credit::FailureHandler validationFailure)
{
    const std::string slotName = credit ? credit->SlotName.value_or("") : "";
    const std::string impressionId = credit ? credit->ImpressionId.value_or("") : "";
    const auto report = _reportService;
    // Shared by every failing path, so each reports the failure before calling the handler. It
    // captures copies and not the queue.
    const auto failed = [report, slotName, impressionId, validationFailure](const std::string& code,
                                                                            const std::string& message) {
        if (report)
            report->ReportActivityRewardValidationFailed(slotName, impressionId);
        if (validationFailure)
            validationFailure(code, message);
    };
    const auto request = std::make_shared<CompleteActivityRequest>(_endpoint);
    request->Execute(
        credit, _reportService,
        [report, slotName, impressionId, validationSuccess,
         failed](const std::optional<CompleteActivityResponse>& response) {
            // A completed request can still fail validation: without a response or a reward, the
            // failure handler runs instead.
            if (!response) {
                failed(ERROR_CODE_UNKNOWN, "Null reponse for complete activity");
                return;
            }
            if (!response->reward) {
                failed(ERROR_CODE_UNKNOWN, "No reward available in reponse for " + impressionId);
                return;
            }
            if (report)
                report->ReportActivityRewardValidationSuccess(slotName, impressionId);
            if (validationSuccess)
                validationSuccess(Reward{response->reward->type, response->reward->value, response->reward->validity,
                                         response->reward->validitySignature});
        },
        [failed](const std::optional<std::string>& error, const std::optional<CompleteActivityResponse>& last) {
            // The engine's own refusal carries the code that tells a final answer from a passing failure.
            if (last && !last->errors.empty()) {
                // Only the first error is passed on, its number turned into text, so 17 becomes
                // "17".
                failed(std::to_string(last->errors.front().code), last->errors.front().description);
                return;
            }
            failed(ERROR_CODE_UNKNOWN, error.value_or(""));
        },
        5);
}

} // namespace Corvane::Ads::Managed
