#pragma once

#include <string>
#include <string_view>
#include <typeindex>

namespace Corvane::Core {

/// "If the first registration class is registered, the second must be too", declared by a third. The names are
/// the classes' full names, package and class joined by a point.
struct DependencyUnionExpected
{
    DependencyUnionExpected(std::string_view ifPresentDependencyClassFullName,
                            std::string_view thenRequiredDependencyClassFullName, bool required);

    std::string IfPresentDependencyClassName;
    std::string IfPresentPackageName;
    std::string ThenRequiredDependencyClassName;
    std::string ThenRequiredPackageName;
    bool IsRequired;
};

} // namespace Corvane::Core
