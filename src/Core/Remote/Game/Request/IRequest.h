/*
 * Gives a request's message id without exposing how it is stored.
 */
#pragma once

namespace Quadrel::Core {

class IRequest
{
public:
    virtual ~IRequest() = default;
    virtual int Command() const = 0;
};

} // namespace Quadrel::Core
