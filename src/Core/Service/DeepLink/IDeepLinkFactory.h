#pragma once

#include "Runtime/Object.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class DeepLinkEvent;

/// Turns the text of a link into the operation it asks for.
class IDeepLinkFactory : public virtual Object
{
public:
    /// None for a link of no known form. May throw for a link whose operation cannot be made.
    virtual std::shared_ptr<DeepLinkEvent> Create(const std::string& url) = 0;
};

} // namespace Quadrel::Core
