#pragma once

#include "Runtime/Exception.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A file operation failed; the message names the file and the reason.
QUADREL_EXCEPTION(FileException, IoException);

/// The whole file; throws `FileException`.
std::string ReadFile(const std::filesystem::path& file);
/// The whole file, or absent when it cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& file);

/// Replaces a file so that a crash or power cut leaves the old content or the new, never a mixture. Missing folders are
/// created, and only the owner can read the result. Throws `FileException`.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Removes what writes of `file` left behind when they were killed before their rename: its siblings named as the file
/// and a dot and six letters or digits. Call it before the first write of the run. Failures are ignored.
void RemoveStaleTemporaries(const std::filesystem::path& file);

/// The files of a folder that have the extension (".json"), in name order; none for a missing folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

} // namespace Platform
