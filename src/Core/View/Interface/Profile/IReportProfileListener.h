#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// What the report section's send button reports: the chosen reasons by their place in the list, and the texts.
struct ReportButtonPressedEventArgs
{
    std::vector<std::int32_t> Indices;
    std::string ComplaintMessage;
    std::string Mail;
};

class IReportProfileListener : public virtual Object
{
public:
    virtual void OnReportSendPressed(const ReportButtonPressedEventArgs& args) = 0;
    /// The reason list was closed, or its choice changed.
    virtual void OnDropdownDismissed() = 0;
};

} // namespace Quadrel::Core
