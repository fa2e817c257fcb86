#pragma once

#include "Packages/CorvaneServices/Log/IEntryModifier.h"

#include "Packages/CorvaneCore/Json/Variant.h"

namespace Corvane::Services {

/// Adds "PackageName" and "PackageVersion" of the entry's logger.
class EntryModifierPackageInfo final : public IEntryModifier
{
public:
    void Modify(Core::VariantMap& entry) override;
};

} // namespace Corvane::Services
