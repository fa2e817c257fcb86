#include "Platform/Host/Services.h"

#include "Runtime/Exception.h"

namespace Platform::Detail {

void ThrowNotProvided(const std::type_info& facility)
{
    throw InvalidOperationException("The host provides no " + TypeNameOf(facility) + ".");
}

} // namespace Platform::Detail
