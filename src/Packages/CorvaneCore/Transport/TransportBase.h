#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/Transport/TransportReadResult.h"
#include "Runtime/IDisposable.h"

#include "Runtime/Task.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// A connected byte stream whose operations report their outcome as results and never throw. No framing, time-outs,
/// buffering or reconnection: each operation is one operation of the stream, and the caller owns buffers and timing.
/// One read and one write may be outstanding at a time.
class TransportBase : public IDisposable
{
public:
    virtual bool Connected() const = 0;
    virtual bool IsDisposed() const = 0;
    virtual Task<Result<>> Connect(std::string host, int port) = 0;
    /// Reads at most `size` bytes into `readBuffer` from `offset` (the buffer grows to fit).
    virtual Task<TransportReadResult> Read(std::shared_ptr<std::string> readBuffer, std::size_t offset,
                                           std::size_t size) = 0;
    virtual Task<Result<>> Write(std::string_view bytes, std::size_t offset, std::size_t size) = 0;
    /// The text's UTF-8 bytes, all of them.
    Task<Result<>> Write(std::string_view message) { return Write(message, 0, message.size()); }
};

} // namespace Corvane::Core
