/*
 * Wraps the gift request in a task by turning its success and failure events into true and false.
 */
#include "Core/Controller/Concrete/Announcement/AnnouncementClaim.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/Announcement/ClaimBonusEvent.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/ServiceLocating/IServiceLocator.h"

namespace Quadrel::Core {

AnnouncementClaim ClaimThroughGiftLink(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator)
{
    // The function owns the locator, so it can be called long after it was made.
    return [serviceLocator = std::move(serviceLocator)](const GiftAnnouncementModel& gift) {
        TaskCompletionSource<bool> won;
        const auto claim = New<ClaimBonusEvent>(*serviceLocator, gift.EventId, gift.Token);
        // Both handlers are attached before Execute, so that an answer arriving at once is not
        // missed.
        claim->OnSucceeded.AddForEventLifetime([won] { won.TrySetResult(true); });
        claim->OnFailed.AddForEventLifetime([won](const ErrorPtr&) { won.TrySetResult(false); });
        claim->Execute();
        return won.GetTask();
    };
}

} // namespace Quadrel::Core
