#pragma once

#include "Runtime/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Tools {

/// One button of an option panel.
struct DebugOperation
{
    std::string Name;
    std::function<void()> Run;
};

/// A panel of the developer overlay: a title and its operations, each a button. A new panel needs only a class
/// like these and one `GameTester::AddContainer`.
class IDebugOptionContainer : public virtual Runtime::Object
{
public:
    virtual std::string Name() const = 0;
    virtual std::vector<DebugOperation> Operations() = 0;
};

using Locator = Pellacor::ServiceLocating::IServiceLocator;

} // namespace Quadrel::Tools
