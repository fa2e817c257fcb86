#include "Packages/CorvaneCore/Dependency/DependencyUnionExpected.h"
#include "Runtime/Exception.h"

#include <ranges>

namespace Corvane::Core {

namespace {

std::pair<std::string, std::string> SplitFullName(std::string_view fullName)
{
    const auto point = fullName.rfind('.');
    if (point == std::string_view::npos)
        throw ArgumentException("A dependency class full name needs a package and a class: " + std::string(fullName));
    return {std::string(fullName.substr(0, point)), std::string(fullName.substr(point + 1))};
}

} // namespace

DependencyUnionExpected::DependencyUnionExpected(std::string_view ifPresentDependencyClassFullName,
                                                 std::string_view thenRequiredDependencyClassFullName, bool required) :
    IsRequired(required)
{
    std::tie(IfPresentPackageName, IfPresentDependencyClassName) = SplitFullName(ifPresentDependencyClassFullName);
    std::tie(ThenRequiredPackageName, ThenRequiredDependencyClassName) =
        SplitFullName(thenRequiredDependencyClassFullName);
}

} // namespace Corvane::Core
