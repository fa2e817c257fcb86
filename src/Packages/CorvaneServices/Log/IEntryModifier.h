#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"

#include "Runtime/Object.h"

namespace Corvane::Services {

/// Changes a remote log entry before it is queued.
class IEntryModifier : public virtual Object
{
public:
    virtual void Modify(Core::VariantMap& entry) = 0;
};

} // namespace Corvane::Services
