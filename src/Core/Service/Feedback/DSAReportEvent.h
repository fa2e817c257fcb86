#pragma once

#include "Core/Remote/Web/Feedback/DSAReportRequest.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>

namespace Quadrel::Core {

class IWebService;

/// A legal complaint about a chat message, checked before it is sent.
class DSAReportEvent final : public QueueableEvent<>
{
public:
    struct Complaint
    {
        DSAReportData Data;
        bool IsEmailMandatory = false;
    };

    DSAReportEvent(std::shared_ptr<IWebService> web, Complaint complaint);

    void Execute() override;

private:
    std::shared_ptr<IWebService> _web;
    Complaint _complaint;
};

} // namespace Quadrel::Core
