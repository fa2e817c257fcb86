#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Keeps secrets unreadable at rest: `Get<ProtectedStore>()`. It seals a value with AES-256-GCM under a key that is
/// made once per install and lives in an owner-only file; the caller stores the sealed text wherever it likes.
/// Thread-safe.
class ProtectedStore
{
public:
    explicit ProtectedStore(std::filesystem::path keyFile);

    /// Printable ASCII that differs on every call.
    std::string Protect(std::string_view secret);
    /// Absent when the text is not sealed, was tampered with, or was sealed by another install.
    std::optional<std::string> Unprotect(std::string_view sealed);
    /// Tells a sealed text from one that was stored in the clear.
    static bool IsProtected(std::string_view text);

private:
    const std::string& Key();

    std::filesystem::path _keyFile;
    std::once_flag _keyLoaded;
    std::string _key;
};

} // namespace Platform
