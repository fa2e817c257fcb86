#pragma once

#include "Core/Remote/Web/WebRequest.h"

#include <string>

namespace Quadrel::Core {

/// A byte payload sent whole to an absolute URL of another service.
class UploadFileRequest : public WebRequest
{
public:
    virtual std::string ContentType() const = 0;
    virtual std::string Payload() const = 0;
};

} // namespace Quadrel::Core
