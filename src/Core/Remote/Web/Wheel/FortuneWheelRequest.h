/*
 * Prepares the request to "wheel", whose one parameter of its own is the caller's client OS.
 */
#pragma once

#include "Core/Remote/Web/GetRequest.h"

#include <string>

namespace Quadrel::Core {

class FortuneWheelRequest final : public GetRequest
{
public:
    explicit FortuneWheelRequest(std::string clientOs) : GetRequest("wheel")
    {
        AddParameter("client_os", std::move(clientOs));
    }
};

} // namespace Quadrel::Core
