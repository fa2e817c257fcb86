#include "Packages/CorvaneCore/Modules/ReleaseInfo.h"

#include "Runtime/Format.h"

#include <algorithm>

namespace Corvane::Core {

std::string ReleaseInfo::VersionStatString() const
{
    return Format("{0}-{1}-{2}", VskVersion.Major, VskVersion.Minor, VskVersion.Build);
}

std::string ReleaseInfo::PackageStatString()
{
    std::ranges::sort(_packages, {}, &PackageVersionIdentifier::Id);
    std::string text;
    for (const PackageVersionIdentifier& package : _packages) {
        if (!text.empty())
            text += ';';
        text += package.Id + "-" + package.Version.ToString();
    }
    return text;
}

} // namespace Corvane::Core
