/*
 * Reports acceptance, the one answer the video-privacy consent takes.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IVppaListener : public virtual Object
{
public:
    virtual void OnAcceptButtonPressed() = 0;
};

} // namespace Quadrel::Core
