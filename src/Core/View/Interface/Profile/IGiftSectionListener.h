/*
 * Tells the listener which gift was chosen, by its id, and when the section is enabled.
 */
#pragma once

#include "Runtime/Object.h"

#include <cstdint>

namespace Quadrel::Core {

class IGiftSectionListener : public virtual Object
{
public:
    virtual void OnGiftSelected(std::int32_t giftId) = 0;
    virtual void OnGiftSectionEnabled() = 0;
};

} // namespace Quadrel::Core
