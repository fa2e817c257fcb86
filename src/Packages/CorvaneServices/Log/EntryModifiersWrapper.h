#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Log/IEntryModifier.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include "Runtime/Object.h"

#include <memory>
#include <vector>

namespace Corvane::Services {

/// The modifiers that the container hands to the appender, in the order added.
class EntryModifiersWrapper : public virtual Object
{
public:
    void Add(std::shared_ptr<IEntryModifier> modifier) { Modifiers.push_back(std::move(modifier)); }
    std::vector<std::shared_ptr<IEntryModifier>> Modifiers;
};

} // namespace Corvane::Services
