#pragma once

#include "Platform/Net/Http.h"
#include "Platform/Net/HttpTransfer.h"

#include <memory>

namespace Platform {

/// HTTP and HTTPS, on the main thread. Certificates are always checked.
class IHttpClient : public virtual Object
{
public:
    virtual std::shared_ptr<HttpTransfer> Send(HttpRequest request) = 0;
};

} // namespace Platform
