#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

struct ReportData
{
    std::string MyUserId;
    std::string UserId;
    std::int32_t CategoryId = 0;
    std::string MessageTxt;
    std::string ChatStr;
};

/// A report of another player, signed with the report salt.
class ReportRequest final : public FormRequest
{
public:
    ReportRequest(const ReportData& data, const std::string& salt, std::int64_t unixSeconds);
};

} // namespace Quadrel::Core
