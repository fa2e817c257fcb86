/*
 * Pairs each kind of account token with the endpoint that receives it.
 */
#include "Core/Remote/Web/Login/FPTRequest.h"

namespace Quadrel::Core {

void FPTRequest::SetAccessToken(std::string value)
{
    AddParameter("access_token", std::move(value));
    _endPoint = "fpt/token/facebook";
}

// Called after SetAccessToken, this changes the path but does not remove "access_token", so set
// one kind of token per request.
void FPTRequest::SetAuthToken(std::string value)
{
    AddParameter("auth_token", std::move(value));
    _endPoint = "fpt/token/facebook-limited";
}

void FPTRequest::SetEmailToken(std::string value)
{
    AddParameter("email_token", std::move(value));
    _endPoint = "fpt/token/email";
}

} // namespace Quadrel::Core
