#pragma once

#include "Core/Remote/Web/FormRequest.h"
#include "Core/Remote/Web/WebRequest.h"

#include <string>

namespace Quadrel::Core {

class LinkingEmailInitiateRequest final : public FormRequest
{
public:
    explicit LinkingEmailInitiateRequest(std::string email) : FormRequest("link_email/initiate")
    {
        AddParameter("email", std::move(email));
    }
};

} // namespace Quadrel::Core
