#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

struct DSAReportData
{
    std::string Email;
    std::string ReportType;
    std::vector<std::int32_t> CategoryIds;
    std::string UserComplaint;
    std::string Data;
};

class DSAReportRequest final : public FormRequest
{
public:
    DSAReportRequest() : FormRequest("dsa/complaint") {}
    void SetParameters(const DSAReportData& data);
};

} // namespace Quadrel::Core
