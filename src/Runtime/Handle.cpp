/*
 * Keeps the throw for an empty `Handle` out of the template, whose header then needs no exception
 * types.
 */
#include "Runtime/Handle.h"

#include "Runtime/Exception.h"
#include "Runtime/Strings.h"

namespace Runtime::Detail {

// Takes the pointer's type and drops the "*" from its name for the message.
void ThrowGone(const std::type_info& pointerType)
{
    throw NullReferenceException("No " + Replace(TypeNameOf(pointerType), "*", "") + " behind this handle");
}

} // namespace Runtime::Detail
