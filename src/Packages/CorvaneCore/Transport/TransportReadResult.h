#pragma once

#include "Packages/CorvaneCore/ErrorHandling/ErrorInfo.h"
#include "Packages/CorvaneCore/ErrorHandling/Result.h"

namespace Corvane::Core {

/// The outcome of one read: the number of bytes read (0 once the peer has closed the stream), or a failure.
class TransportReadResult : public Result<>
{
public:
    explicit TransportReadResult(int bytesRead) : _bytesRead(bytesRead) {}
    explicit TransportReadResult(ErrorInfoPtr error) : Result<>(std::move(error)) {}

    int BytesRead() const { return _bytesRead; }

private:
    int _bytesRead = 0;
};

} // namespace Corvane::Core
