#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Corvane::Metrics::Analytics {

/// One package built into the program, as the package-version records name it.
struct PackageVersionDescriptor
{
    std::string_view Name;
    std::string_view Version;
    /// The package's namespace; the maker's begin with "Corvane.".
    std::string_view Namespace;
};

/// The packages whose versions the analytics service reports once per app version.
class PackageVersions
{
public:
    /// The language that the maker's packages are written in, as their records name it.
    static constexpr std::string_view LanguageTag = "cpp";

    static std::span<const PackageVersionDescriptor> Registered();
    /// The engine's version text from the packaged settings, "unknown" without one.
    static std::string EngineVersion();
};

} // namespace Corvane::Metrics::Analytics
