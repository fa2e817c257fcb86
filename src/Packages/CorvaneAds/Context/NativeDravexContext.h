/*
 * Declares a Dravex context whose changes and key lookups are overridden to act on an SDK object,
 * reached through a handle.
 */
#pragma once

#include "Packages/CorvaneAds/Context/DravexContext.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Runtime/Object.h"

namespace Corvane::Ads {

class NativeDravexContext : public DravexContext
{
public:
    NativeDravexContext();
    explicit NativeDravexContext(const DravexContext& source);

    const NativeHandle& Handle() const { return _handle; }

    void AddAttribute(const std::string& key, const std::string& value) override;
    void RemoveAttribute(const std::string& key) override;
    bool KeyExists(const std::string& key) const override;

private:
    // Filled by the default constructor, to which the copying one delegates.
    NativeHandle _handle;
};

} // namespace Corvane::Ads
