/*
 * Runs one Apple sign-in through the login service and turns its two callbacks into the event's
 * success or failure; an exception thrown by the call itself becomes a failure too.
 */
#include "Core/Service/Login/AppleLoginEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/Login/IAppleLoginService.h"
#include "Core/Service/Login/ILoginService.h"
namespace Quadrel::Core {

AppleLoginEvent::AppleLoginEvent(std::shared_ptr<IAppleLoginService> apple) : _apple(std::move(apple)) {}

void AppleLoginEvent::Execute()
{
    // Both callbacks hold this reference, so the event stays alive until the service has let go of
    // them.
    const auto self = Runtime::Self(this);
    Logger::Info("[AppleLoginEvent] Apple Login Started");
    try {
        _apple->Login(
            [self] {
                Logger::Info("[AppleLoginEvent] Apple Login Completed");
                self->OnEventSucceeded();
            },
            [self](ErrorPtr error) {
                // A null error is logged as Default with empty text.
                Logger::Error("[AppleLoginEvent OnError] {0} {1}", error ? error->Type() : ErrorType::Default,
                              error ? error->ErrorMessage() : std::string());
                self->OnEventFailed(std::move(error));
            });
    } catch (const std::exception& error) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, error.what()));
    }
}

} // namespace Quadrel::Core
