/*
 * Checks a complaint about a message, sends it and turns the reply into the event's success or
 * failure. The same code fills a queue event with complaints and ordinary reports, one child event
 * for each item.
 */
#include "Core/Service/Feedback/DSAReportEvent.h"

#include "Core/Remote/Web/Feedback/FeedbackResponses.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/Feedback/FeedbackServices.h"
#include "Core/Service/Feedback/MultipleReportsEvent.h"
#include "Core/Service/Feedback/ReportEvent.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

DSAReportEvent::DSAReportEvent(std::shared_ptr<IWebService> web, Complaint complaint) :
    _web(std::move(web)), _complaint(std::move(complaint))
{}

void DSAReportEvent::Execute()
{
    const DSAReportData& data = _complaint.Data;
    // The checks run in order and the first that fails ends the event before anything is sent. An
    // address that is not mandatory is not checked at all, so an empty or malformed one passes
    // here.
    if (_complaint.IsEmailMandatory && (data.Email.empty() || !Util::ValidateEmail(data.Email))) {
        OnEventFailed(std::make_shared<Error>(ErrorType::InvalidMail, "Given mail is empty or not valid"));
        return;
    }
    if (data.Data.empty()) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, "Message Id is null"));
        return;
    }
    if (data.UserComplaint.empty()) {
        OnEventFailed(std::make_shared<Error>(ErrorType::EmptyMessage, "Complaint message can not be null."));
        return;
    }
    auto request = std::make_shared<DSAReportRequest>();
    request->SetParameters(data);
    const auto self = Runtime::Self(this);
    _web->SendRequest<DSAReportResponse>(
        std::move(request),
        [self](const DSAReportResponse& reply) {
            // A reply that arrives can still be a refusal; it fails with RestError, while a
            // transport error is passed on as its own copy.
            if (reply.IsSuccess)
                self->OnEventSucceeded();
            else
                self->OnEventFailed(std::make_shared<Error>(ErrorType::RestError, "Sending DSA report is not success"));
        },
        [self](const WebError& error) { self->OnEventFailed(std::make_shared<WebError>(error)); });
}

MultipleReportsEvent::MultipleReportsEvent(const FeedbackServices& services,
                                           std::optional<std::vector<ReportData>> reports,
                                           std::optional<std::vector<DSAReportEvent::Complaint>> complaints)
{
    // Complaints are queued ahead of reports. An absent or empty list adds nothing, and items are
    // moved out of the constructor's own copies.
    if (complaints) {
        for (auto& complaint : *complaints)
            Enqueue(New<DSAReportEvent>(services.Web, std::move(complaint)));
    }
    if (reports) {
        for (auto& report : *reports)
            Enqueue(New<ReportEvent>(services, std::move(report)));
    }
}

} // namespace Quadrel::Core
