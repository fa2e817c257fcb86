#include "Packages/CorvaneCore/ErrorHandling/Unit.h"

#include "Runtime/Exception.h"

namespace Corvane::Core {

int Unit::CompareTo(const std::any& other) const
{
    if (!other.has_value())
        return 1;
    if (other.type() == typeid(Unit))
        return 0;
    throw ArgumentException("Argument other must be a Unit\nParameter name: other");
}

} // namespace Corvane::Core
