#pragma once

#include "Packages/KvrLogging/FileWriterBase.h"

#include <string>
#include <string_view>

namespace Kvr::Logging {

/// Log files of UTF-8 text; batches are separated by an empty line.
class PlainFileWriter final : public FileWriterBase
{
public:
    using FileWriterBase::FileWriterBase;

protected:
    void WriteToStream(std::string_view message) override;
    std::string ReadDayRotationStrategyLogs() override;
};

} // namespace Kvr::Logging
