#include "Platform/Host/Services.h"

#include "Runtime/Exception.h"

#include <boost/core/demangle.hpp>

namespace Platform::Detail {

void ThrowNotProvided(const std::type_info& facility) {
    throw Runtime::InvalidOperationException("The host provides no " + boost::core::demangle(facility.name()) + ".");
}

} // namespace Platform::Detail
