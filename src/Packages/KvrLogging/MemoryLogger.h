#pragma once

#include "Packages/KvrLogging/LogMessage.h"
#include "Packages/KvrLogging/LoggerBase.h"

namespace Kvr::Logging {

/// Keeps every line in memory, without limit.
class MemoryLogger final : public LoggerBase
{
public:
    using LoggerBase::LoggerBase;

    void WriteMessage(const LogMessage& message) override;
    std::string GetLogs() override;

private:
    std::mutex _mutex;
};

} // namespace Kvr::Logging
