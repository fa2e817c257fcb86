#pragma once

#include "Packages/CorvaneCore/Profiling/TransferCollector.h"

#include <string>

namespace Corvane::Core {

/// Marks a named region of code for a collector while it lives: the transfers this thread registers meanwhile also
/// count for the region. Regions nest; leaving one makes the enclosing one current again. An inactive scope does
/// nothing.
class TransferScope
{
public:
    TransferScope(TransferCollector& collector, const std::string& name, bool active);
    ~TransferScope();
    TransferScope(const TransferScope&) = delete;
    TransferScope& operator=(const TransferScope&) = delete;

private:
    TransferCollector* _collector;
    std::string _parent;
};

} // namespace Corvane::Core
