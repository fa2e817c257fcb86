/*
 * Passes the rules screen's back press to its registered listener.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IHowToPlayListener : public virtual Object
{
public:
    virtual void OnBackButtonPressed() = 0;
};

} // namespace Quadrel::Core
