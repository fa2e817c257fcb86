/*
 * Applies attribute changes to an SDK object: adding, removing and looking up a key go straight to
 * NativeInterface with the handle, and the copying constructor replays the source's pairs through
 * the same add call.
 */
#include "Packages/CorvaneAds/Context/NativeDravexContext.h"

#include "Packages/CorvaneAds/Native/NativeInterface.h"

namespace Corvane::Ads {

NativeDravexContext::NativeDravexContext() : _handle(NativeInterface::CreateDravexContext()) {}

NativeDravexContext::NativeDravexContext(const DravexContext& source) : NativeDravexContext()
{
    for (const auto& [key, value] : source.Attributes())
        AddAttribute(key, value);
}

void NativeDravexContext::AddAttribute(const std::string& key, const std::string& value)
{
    NativeInterface::AddAttributeDravexContext(_handle, key, value);
}

void NativeDravexContext::RemoveAttribute(const std::string& key)
{
    NativeInterface::RemoveAttributeDravexContext(_handle, key);
}

// The lookup is answered by the SDK side, not from Attributes().
bool NativeDravexContext::KeyExists(const std::string& key) const
{
    return NativeInterface::KeyExistsDravexContext(_handle, key);
}

} // namespace Corvane::Ads
