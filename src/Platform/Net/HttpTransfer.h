#pragma once

#include "Platform/Net/Http.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Task.h"
#include "Runtime/TimeSpan.h"

#include <optional>

namespace Platform {

/// One request under way, which runs to its end whether or not anybody keeps it. Poll it or await `Completion`.
class HttpTransfer : public virtual Object
{
public:
    explicit HttpTransfer(TimeSpan timeout);

    /// Completes on the main thread, never inside `Send`, and never faults.
    Task<HttpResponse> Completion() const { return _completion.GetTask(); }
    bool IsDone() const { return _response.has_value(); }
    /// Throws until the transfer is done.
    const HttpResponse& Response() const { return _response.value(); }
    /// Ends the transfer with `Aborted`, unless it is done.
    void Abort();

    /// For clients: the first outcome wins.
    void Complete(HttpResponse response);

    /// From 0 to 1.
    float UploadProgress = 0;
    float DownloadProgress = 0;

private:
    TaskCompletionSource<HttpResponse> _completion;
    std::optional<HttpResponse> _response;
    TimerId _timeout = TimerId::None;
};

} // namespace Platform
