#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Log/LogEntry.h"
#include "Packages/CorvaneServices/Storage/IJobSerializer.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include <string>
#include <string_view>

namespace Corvane::Services {

/// A log entry's stored line: its JSON, a comma and its level.
class LogJobSerializer final : public IJobSerializer<LogEntry>
{
public:
    std::string Serialize(const LogEntry& entry) override { return entry.SerializeData(); }
    LogEntry Deserialize(std::string_view data, std::string_view additional) override
    {
        return LogEntry::FromStored(data, additional);
    }
};

} // namespace Corvane::Services
