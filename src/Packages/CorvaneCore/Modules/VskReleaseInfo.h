#pragma once

#include "Packages/CorvaneCore/Modules/PackageDataManager.h"
#include "Packages/CorvaneCore/Modules/ReleaseInfo.h"
#include "Packages/CorvaneCore/Util/Version.h"

namespace Corvane::Core {

/// Assembles the release information from the descriptors that the packages linked into the program registered.
class VskReleaseInfo
{
public:
    static constexpr Version CurrentVskVersion{2025, 1, 0, -1};

    /// Called once by each package, at start-up, before `GetInfo`.
    static void RegisterPackage(PackageDescriptor descriptor);

    /// Lists each registered package that has an identifier and a valid version; the kit's version is the highest
    /// release version among them, or `CurrentVskVersion` when none gives one.
    static ReleaseInfo GetInfo();
};

} // namespace Corvane::Core
