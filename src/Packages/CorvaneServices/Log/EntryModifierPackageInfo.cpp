#include "Packages/CorvaneServices/Log/EntryModifierPackageInfo.h"

#include "Packages/CorvaneServices/Log/LogNameToPackageInfoCache.h"

#include "Platform/Host/Services.h"

namespace Corvane::Services {

using Core::Variant;
using Core::VariantMap;

void EntryModifierPackageInfo::Modify(VariantMap& entry)
{
    const Variant* name = entry.Find("logName");
    if (!name || !name->AsString() || name->AsString()->empty())
        return;
    const auto [package, version] = LogNameToPackageInfoCache::GetInfo(*name->AsString());
    if (package.empty())
        return;
    entry.Set("PackageName", package);
    if (!version.empty())
        entry.Set("PackageVersion", version);
}

} // namespace Corvane::Services
