#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/Strings.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

} // namespace Corvane::Authentication::Command
