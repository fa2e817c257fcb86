/*
 * Runs the Facebook sign-in as a chain of nested callbacks: initialise the SDK, log in, fetch the
 * profile, fetch the friends. Each stage starts only after the one before it has reported back,
 * and progress moves through 5, 15 and 25 on the way. A failed login or profile fetch ends the
 * event with the service's error. The user model is filled before the friends are requested.
 */
#include "Core/Service/Login/FacebookLoginEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Facebook/IFacebookService.h"

namespace Quadrel::Core {

FacebookLoginEvent::FacebookLoginEvent(std::shared_ptr<IFacebookService> facebook, std::shared_ptr<UserModel> user) :
    _facebook(std::move(facebook)), _user(std::move(user))
{}

void FacebookLoginEvent::Execute()
{
    // Each nested callback copies this reference, so the event and the services it holds last
    // until the final stage has answered.
    const auto self = Runtime::Self(this);
    const auto fail = [self](ErrorPtr error) { self->OnEventFailed(std::move(error)); };
    Logger::Info("[FacebookLoginEvent] Initializing Facebook SDK");
    _facebook->Init([self, fail] {
        Logger::Info("[FacebookLoginEvent] Initialized Facebook SDK. Login started ...");
        self->UpdateProgress(5);
        self->_facebook->Login(
            [self, fail] {
                Logger::Info("[FacebookLoginEvent] Fetching User Profile ...");
                self->UpdateProgress(15);
                self->_facebook->FetchUserProfile(
                    [self](FacebookUser profile) {
                        self->UpdateProgress(25);
                        // The numeric id is kept as text; FPTEvent and LoginEvent read it from the
                        // model to fill their requests.
                        self->_user->UserId = std::to_string(profile.UserId());
                        self->_user->Username = profile.Name();
                        self->_user->Email = profile.Email();
                        self->_user->FirstName = profile.FirstName();
                        self->_user->LastName = profile.LastName();
                        self->_user->Currency = profile.Currency();
                        Logger::Info("[FacebookLoginEvent] Facebook User Profile retrieved successfully");
                        Logger::Info("[FacebookLoginEvent] Fetching User Friends ...");
                        self->_facebook->FetchUserFriends([self] { self->OnEventSucceeded(); },
                                                          [self](const ErrorPtr&) { self->OnEventSucceeded(); });
                    },
                    fail);
            },
            fail);
    });
}

} // namespace Quadrel::Core
