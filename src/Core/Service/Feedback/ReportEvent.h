/*
 * Declares the event that sends one player report with the services and data it was given.
 */
#pragma once

#include "Core/Remote/Web/Feedback/ReportRequest.h"
#include "Core/Service/Feedback/FeedbackServices.h"
#include "Core/Utils/Events/QueueableEvent.h"

namespace Quadrel::Core {

/// A report of another player.
class ReportEvent final : public QueueableEvent<>
{
public:
    // Compared with the whole reply text, so `1` succeeds while `0`, `11` or an empty reply fails.
    static constexpr std::string_view ResultSuccess = "1";

    ReportEvent(FeedbackServices services, ReportData data);

    void Execute() override;

private:
    FeedbackServices _s;
    ReportData _data;
};

} // namespace Quadrel::Core
