#pragma once

#include "Runtime/Object.h"

#include <string>

namespace Platform {

/// The system clipboard, as plain text.
class IClipboard : public virtual Object
{
public:
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace Platform
