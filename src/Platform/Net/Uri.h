#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// An absolute URI split into its components (RFC 3986). Scheme and host are in lower case. The other components stay
/// percent-encoded, with blanks and non-ASCII bytes escaped; repeated slashes in the path are kept.
struct Uri
{
    std::string Scheme;
    std::string UserInfo;
    /// An IPv6 address keeps its brackets.
    std::string Host;
    /// Absent when the text names none.
    std::optional<int> Port;
    /// At least "/" when there is an authority.
    std::string Path;
    /// Without the leading "?".
    std::string Query;
    /// Without the leading "#".
    std::string Fragment;
    bool HasAuthority = false;

    static std::optional<Uri> TryParse(std::string_view text);
    /// Throws `FormatException` for a text that is not an absolute URI.
    static Uri Parse(std::string_view text);

    /// Percent-encodes every byte except letters, digits and "-._~".
    static std::string EscapeDataString(std::string_view text);
    /// Decodes every well-formed "%XX" and leaves the rest, "+" included, as it is.
    static std::string UnescapeDataString(std::string_view text);

    std::string PathAndQuery() const;
    /// The normalised absolute form.
    std::string ToString() const;

    bool operator==(const Uri&) const = default;
};

} // namespace Platform
