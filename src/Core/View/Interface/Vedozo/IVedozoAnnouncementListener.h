/*
 * Reports the two ways to answer the race invitation popup: close or play.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IVedozoAnnouncementListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    virtual void OnPlayNowButtonPressed() = 0;
};

} // namespace Quadrel::Core
