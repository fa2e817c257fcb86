#pragma once

#include "Core/Contexts/ContextType.h"
#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

/// The signed-in user. Here: which screen the user came from and is on, as the transition manager records them, and
/// how the current session began.
class UserModel : public virtual Object
{
public:
    /// 0 before the first switch.
    ContextType PrevContext = ContextType{};
    ContextType CurrentContext = ContextType{};
    /// "reconnect" while a dropped connection is being signed in again.
    std::string Source;
};

} // namespace Quadrel::Core
