/*
 * Reports a push notification click to analytics: the code is read from the link, sent as one
 * event, and the link event then ends as failed or succeeded.
 */
#include "Core/Remote/Events/DeepLink/DeepLinkNotificationKeyEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Events/DeepLink/DeepLinkParameter.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/Tracking/ITrackService.h"

namespace Quadrel::Core {

DeepLinkNotificationKeyEvent::DeepLinkNotificationKeyEvent(const std::string& url, std::shared_ptr<ITrackService> track,
                                                           std::shared_ptr<UserModel> user) :
    DeepLinkEvent(url), _track(std::move(track)), _user(std::move(user))
{}

void DeepLinkNotificationKeyEvent::Execute()
{
    const auto code = DeepLinkParameter(*this, DeepLinkParamKeyCode);
    // Only an absent code fails here; a code that is present but empty is still tracked.
    if (!code) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, "code field missing on notificationKey"));
        return;
    }
    // Tracking is optional: without a track service the event still succeeds, and without a user
    // the genus is sent empty.
    if (_track) {
        _track->Track(AnalyticsEvent{
            .Counter = "MobileNotif", .Kingdom = "click", .Class = *code, .Genus = _user ? _user->Genus() : ""});
    }
    OnEventSucceeded();
}

} // namespace Quadrel::Core
