#include "Core/Remote/Web/Feedback/DSAReportRequest.h"

namespace Quadrel::Core {

void DSAReportRequest::SetParameters(const DSAReportData& data)
{
    std::string categories;
    for (const auto id : data.CategoryIds)
        categories += (categories.empty() ? "" : ",") + std::to_string(id);
    AddParameter("email", data.Email);
    AddParameter("report_type", data.ReportType);
    AddParameter("category_ids", categories);
    AddParameter("user_complaint", data.UserComplaint);
    AddParameter("data", data.Data);
}

} // namespace Quadrel::Core
