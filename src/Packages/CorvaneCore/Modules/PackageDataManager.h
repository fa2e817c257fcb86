#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Core {

/// What a package tells of itself: the full name of its descriptor class and its version texts.
struct PackageDescriptor
{
    std::string ClassFullName;
    std::optional<std::string> PackageVersion;
    std::optional<std::string> ReleaseVersion;
};

/// The two-letter identifiers of the maker's packages, by descriptor class.
class PackageDataManager
{
public:
    static std::optional<std::string> GetPackageId(std::string_view className);
    static std::vector<std::pair<std::string, std::string>> GetPackageNamesAndIds();
};

} // namespace Corvane::Core
