#include "Packages/CorvaneServices/Storage/JobLines.h"

#include "Packages/CorvaneCore/Storage/IFileSystem.h"

#include <cctype>
#include <cerrno>
#include <system_error>

namespace Corvane::Services {

namespace {

constexpr std::size_t ScannedPrefix = 32;
constexpr int HandleDiskFull = 0x27;
constexpr int DiskFull = 0x70;

} // namespace

std::optional<std::string> JobLines::ValidateSerializedJobTextLine(std::string_view text)
{
    if (text.empty())
        return "Serialized string is null or empty";
    if (text.size() < 3)
        return "Serialized string is too short";
    const std::size_t scanned = std::min(text.size(), ScannedPrefix);
    for (std::size_t i = scanned; i-- > 0;) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::iscntrl(c) && !std::isspace(c))
            return "Serialized string contains wrong char with code " + std::to_string(c) + " at position " +
                   std::to_string(i);
    }
    const std::size_t comma = text.rfind(',');
    if (comma == std::string_view::npos)
        return "Serialized string does not contain 'comma' as separator";
    if (comma == text.size() - 1)
        return "Serialized string ends with 'comma'";
    // A line break inside would split the job in two on the way back.
    if (text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos)
        return "Serialized string contains a line break";
    return std::nullopt;
}

std::pair<std::string_view, std::string_view> JobLines::Split(std::string_view line)
{
    const std::size_t comma = line.rfind(',');
    return {line.substr(0, comma), line.substr(comma + 1)};
}

bool JobLines::IsDiskFull(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Core::DiskFullException&) {
        return true;
    } catch (const std::system_error& e) {
        const int code = e.code().value() & 0xFFFF;
        return e.code() == std::errc::no_space_on_device || e.code().value() == EDQUOT || code == HandleDiskFull ||
               code == DiskFull;
    } catch (...) {
        return false;
    }
}

} // namespace Corvane::Services
