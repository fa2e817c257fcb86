#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/ServiceResponses.h"

#include <string_view>

namespace Quadrel::Core {

class FeedbackEvent;
class FeedbackModel;

/// Sends an automatic feedback report with the client's logs, whatever the result code. One operation serves every
/// request of the run; each request sends its own report.
class AutoFeedbackResponseCommand final : public AbstractResponseCommand<AutoFeedbackResponse>
{
public:
    static constexpr std::string_view Origin = "auto";
    static constexpr std::string_view Text = "AutoFeedback";

    explicit AutoFeedbackResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(AutoFeedbackResponse& reply) override;

private:
    std::shared_ptr<FeedbackModel> _feedback;
    std::shared_ptr<FeedbackEvent> _feedbackEvent;
};

} // namespace Quadrel::Core
