/*
 * Appends log text to the open descriptor, one newline after each message, and reads back the
 * files matching the configured prefix as one string.
 */
#include "Packages/KvrLogging/PlainFileWriter.h"

#include "Packages/KvrLogging/LogFileUtil.h"

#include "Platform/Storage/Files.h"

#include <cerrno>
#include <unistd.h>

namespace Kvr::Logging {

namespace fs = std::filesystem;

namespace {

void Append(int descriptor, std::string_view bytes, const fs::path& file)
{
    // One call may take only part of the bytes: if 4 of 10 are written, the view drops those 4 and
    // the loop goes on with the other 6.
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw Runtime::IoException(ErrnoText("Cannot write", file));
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

void PlainFileWriter::WriteToStream(std::string_view message)
{
    if (StreamDescriptor() < 0)
        throw Runtime::IoException("The log file " + LogFilePath().string() + " is not open");
    std::string text(message);
    text += '\n';
    Append(StreamDescriptor(), text, LogFilePath());
}

std::string PlainFileWriter::ReadDayRotationStrategyLogs()
{
    std::string logs;
    // A file that yields no content adds nothing instead of failing the whole read.
    for (const auto& file : FilesWithPrefix(Config().Path, Config().LogPrefix))
        logs += Platform::TryReadFile(file).value_or(std::string{});
    return logs;
}

} // namespace Kvr::Logging
