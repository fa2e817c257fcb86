#pragma once

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Runtime/Object.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Ads {

/// The player's experiment attributes, which the ads API requests send as "custom." entries.
class DravexContext : public virtual Object
{
public:
    Implementation GetImplementation() const { return _implementation; }
    virtual void SetImplementation(Implementation implementation);
    DravexContext* RawImplementation() const;
    bool IsNative() const;

    /// In the order of first addition.
    const std::vector<std::pair<std::string, std::string>>& Attributes() const { return _attributes; }
    virtual void AddAttribute(const std::string& key, const std::string& value);
    virtual void RemoveAttribute(const std::string& key);
    /// The SDK's answer once native, else this record's own.
    virtual bool KeyExists(const std::string& key) const;

private:
    std::vector<std::pair<std::string, std::string>> _attributes;
    Implementation _implementation = Implementation::Native;
    std::shared_ptr<DravexContext> _twin;
    bool _isOwnTwin = false;
};

} // namespace Corvane::Ads
