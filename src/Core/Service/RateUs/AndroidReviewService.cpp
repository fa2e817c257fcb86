/*
 * Requests a review flow from the review SDK and then launches it with the info that came back.
 * The two steps are nested callbacks, so the outcome is known only in the innermost one. Every
 * failing branch logs its reason, opens the store page once and returns.
 */
#include "Core/Service/RateUs/AndroidReviewService.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/UrlUtils.h"
#include "Platform/Sdks/IStoreReview.h"

namespace Quadrel::Core {

AndroidReviewService::AndroidReviewService(std::shared_ptr<Platform::IStoreReview> review,
                                           std::function<void()> openStorePage) :
    _review(std::move(review)), _openStorePage(std::move(openStorePage))
{
    // Calling an empty std::function throws, so the default is set here and the later calls need
    // no check.
    if (!_openStorePage)
        _openStorePage = [] { UrlUtils::OpenUrl(Constants::AndroidStoreUrl()); };
}

void AndroidReviewService::ShowReview()
{
    if (!_review) {
        Logger::Warn("[AndroidReviewService] Failed to preload review prompt. Navigating to Google Play. {0}",
                     "NoReviewService");
        _openStorePage();
        return;
    }
    // The callbacks hold their own copies of the review pointer and the opener instead of this, so
    // they still work if the service is destroyed before the SDK answers.
    _review->RequestReviewFlow([review = _review, openStorePage = _openStorePage](
                                   std::optional<std::string> error,
                                   std::optional<Platform::IStoreReview::ReviewInfo> info) {
        if (error) {
            Logger::Warn("[AndroidReviewService] Failed to preload review prompt. Navigating to Google Play. {0}",
                         *error);
            openStorePage();
            return;
        }
        if (!info) {
            Logger::Warn("[AndroidReviewService] Failed to display review prompt - Play Review Info is null. "
                         "Navigating to Google Play.");
            openStorePage();
            return;
        }
        review->LaunchReviewFlow(*info, [openStorePage](std::optional<std::string> launchError) {
            if (launchError) {
                Logger::Warn("[AndroidReviewService] Failed to display review prompt. Navigating to Google Play. {0}",
                             *launchError);
                openStorePage();
                return;
            }
            Logger::Info("[AndroidReviewService] Display Review Prompt Succeed!");
        });
    });
}

} // namespace Quadrel::Core
