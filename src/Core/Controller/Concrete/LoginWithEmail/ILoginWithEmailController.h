#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The key under which a context registers its e-mail sign-in popup, the way in for a social-network player while the
/// social network cannot be reached.
class ILoginWithEmailController : public virtual Object
{};

/// How the e-mail sign-in popup was reached.
struct LoginWithEmailControllerOpenData
{
    /// True when the player chose the e-mail button; false when the social-network button found no way to sign in.
    bool IsFromButton = false;
};

} // namespace Quadrel::Core
