/*
 * Prepares one feedback operation at construction, then answers each reply by writing fixed texts
 * into the feedback model and running that operation; nothing in the reply is read.
 */
#include "Core/Remote/Game/Response/AutoFeedbackResponseCommand.h"

#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Feedback/FeedbackEvent.h"
#include "Core/Service/Feedback/FeedbackServices.h"

namespace Quadrel::Core {

AutoFeedbackResponseCommand::AutoFeedbackResponseCommand(const ServiceLocatorPtr& locator) :
    _feedback(RequireService<FeedbackModel>(locator, "the feedback model"))
{
    FeedbackServices services = FeedbackServices::FromLocator(*locator);
    // Tested before the services are moved into the operation, since the local copy cannot be
    // relied on afterwards.
    if (!services.Web)
        throw MissingServiceException("A reply handler needs the web service.");
    _feedbackEvent = New<FeedbackEvent>(std::move(services), true, true);
}

void AutoFeedbackResponseCommand::ExecuteCommand(AutoFeedbackResponse&)
{
    _feedback->Origin = Origin;
    _feedback->SetEmailAndMessage(std::string(Text), std::string(Text), true);
    _feedbackEvent->Execute();
}

} // namespace Quadrel::Core
