#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The file chores that every log file writer shares.
namespace Kvr::Logging {

/// The description of the exception being handled.
std::string FailureText();
/// The operation, the file and the system's reason for the last failed call.
std::string ErrnoText(std::string_view operation, const std::filesystem::path& file);
/// The size of the open file; throws `IoException` when it cannot be measured.
std::int64_t FileSize(int descriptor, const std::filesystem::path& file);
/// The files of the folder whose names start with the prefix, in name order: oldest first.
std::vector<std::filesystem::path> FilesWithPrefix(const std::filesystem::path& folder, std::string_view prefix);

} // namespace Kvr::Logging
