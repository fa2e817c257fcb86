/*
 * Posts to "invitation" with the inviter's vyid, which is moved into the one parameter added here.
 */
#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <string>

namespace Quadrel::Core {

class InvitationByLinkRequest final : public FormRequest
{
public:
    explicit InvitationByLinkRequest(std::string inviterVyid) : FormRequest("invitation")
    {
        AddParameter("inviter_vyid", std::move(inviterVyid));
    }
};

} // namespace Quadrel::Core
