/*
 * Asks the "announcement" endpoint with a GET for the given app version and client OS, both sent
 * as text and fixed at construction.
 */
#pragma once

#include "Core/Remote/Web/GetRequest.h"

#include <string>

namespace Quadrel::Core {

class AnnouncementWebRequest final : public GetRequest
{
public:
    AnnouncementWebRequest(std::string clientAppVersion, std::string clientOs) : GetRequest("announcement")
    {
        AddParameter("client_app_version", std::move(clientAppVersion));
        AddParameter("client_os", std::move(clientOs));
    }
};

} // namespace Quadrel::Core
