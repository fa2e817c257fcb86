/*
 * Shows the loading overlay, sends one report and turns the reply's text into success or failure
 * of the event. The first callback only reads the body; the function it returns hides the overlay
 * and ends the event. A transport error takes the second callback and ends in failure as well.
 */
#include "Core/Service/Feedback/ReportEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/Feedback/FeedbackServices.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/ServiceLocating/IServiceLocator.h"

namespace Quadrel::Core {

namespace {

std::int64_t NowUnixSeconds()
{
    return DateTime::UtcNow().ToUnixSeconds();
}

/// The report reply is a JSON text: the number 1 and the string "1" both read as "1".
std::string ReportOutcome(const std::optional<std::string>& body)
{
    // No body gives an empty text, which differs from `ResultSuccess` and so counts as a failure.
    if (!body)
        return {};
    try {
        const Platform::JsonValue value = Platform::JsonValue::Parse(*body);
        return value.IsString() ? value.AsString() : value.ToString();
    } catch (const std::exception&) {
        // A body that is not JSON is compared as it came: `OK` ends as a failed report, not as an
        // exception out of the callback.
        return *body;
    }
}

} // namespace

ReportEvent::ReportEvent(FeedbackServices services, ReportData data) : _s(std::move(services)), _data(std::move(data))
{}

void ReportEvent::Execute()
{
    if (_s.Loading)
        _s.Loading->ShowWithTimeout(TimeSpan::FromSeconds(15), {});
    const auto self = Runtime::Self(this);
    _s.Web->Send(
        std::make_shared<ReportRequest>(_data, _s.ReportSalt, NowUnixSeconds()),
        [self](const std::optional<std::string>& body) -> std::function<void()> {
            // The overlay goes before the outcome is raised, so listeners can open something of
            // their own without it being hidden afterwards.
            return [self, text = ReportOutcome(body)] {
                if (self->_s.Loading)
                    self->_s.Loading->Hide();
                if (text == ResultSuccess) {
                    Logger::Info("Report Success");
                    self->OnEventSucceeded();
                } else {
                    Logger::Info("Report Failure!");
                    self->OnEventFailed(std::make_shared<WebError>());
                }
            };
        },
        [self](const WebError& error) {
            if (self->_s.Loading)
                self->_s.Loading->Hide();
            // The cause goes to the log only; listeners get a blank `WebError`, the same as for a
            // refused report.
            Logger::Error("Report Error!\n" + error.ErrorMessage());
            self->OnEventFailed(std::make_shared<WebError>());
        });
}

} // namespace Quadrel::Core
