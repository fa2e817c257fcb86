/*
 * Brings time-out, abort and the client's outcome together in Complete, where the first to arrive
 * settles the transfer.
 */
#include "Platform/Net/HttpTransfer.h"

#include <utility>

namespace Platform {

HttpTransfer::HttpTransfer(TimeSpan timeout)
{
    // A timeout of zero or less schedules nothing.
    if (timeout > TimeSpan{}) {
        _timeout =
            MainLoop::Schedule(timeout, Weak(this, [this] { Complete(HttpResponse::Failed(HttpError::Timeout)); }));
    }
}

void HttpTransfer::Abort()
{
    Complete(HttpResponse::Failed(HttpError::Aborted));
}

void HttpTransfer::Complete(HttpResponse response)
{
    if (IsDone()) {
        return;
    }
    const auto self = Self(this); // a continuation may drop the last other reference
    MainLoop::Unschedule(_timeout);
    if (response.Status != 0) {
        UploadProgress = DownloadProgress = 1;
    }
    // Stored before the task completes, so that a continuation finds IsDone true and a nested
    // Complete returns early.
    _response = response;
    _completion.TrySetResult(std::move(response));
}

} // namespace Platform
