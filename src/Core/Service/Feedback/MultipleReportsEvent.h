#pragma once

#include "Core/Remote/Web/Feedback/ReportRequest.h"
#include "Core/Service/Feedback/DSAReportEvent.h"
#include "Core/Service/Feedback/FeedbackServices.h"
#include "Core/Utils/Events/ChainEvent.h"

#include <optional>
#include <vector>

namespace Quadrel::Core {

/// The complaints, then the reports of one report form, one after another; the first failure ends the chain.
class MultipleReportsEvent final : public ChainEvent
{
public:
    MultipleReportsEvent(const FeedbackServices& services, std::optional<std::vector<ReportData>> reports,
                         std::optional<std::vector<DSAReportEvent::Complaint>> complaints);
};

} // namespace Quadrel::Core
