#pragma once

#include "Packages/CorvaneCore/Net/WebResult.h"
#include "Packages/CorvaneCore/Net/WebTypes.h"
#include "Runtime/IDisposable.h"

#include "Runtime/Event.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Core {

class WebRequestBase;

struct WebRequestEventArgs
{
    std::shared_ptr<WebRequestBase> Request;
    /// Absent for the start of a request.
    std::optional<WebResult> Result;
};

using WebRequestEvent = Event<const WebRequestEventArgs&>;

/// One HTTP request: configured, sent once, completed once with a `WebResult` (never an exception), then disposed
/// by its owner. `OnRequestStarted` is raised when it starts, and exactly one of `OnSuccess` and `OnError` when it
/// has an outcome.
class WebRequestBase : public IDisposable
{
public:
    WebRequestEvent OnRequestStarted;
    WebRequestEvent OnError;
    WebRequestEvent OnSuccess;

    virtual void SetUrl(std::string url) = 0;
    virtual std::string Url() const = 0;
    virtual void SetMethod(WebMethod method) = 0;
    virtual WebMethod Method() const = 0;
    virtual WebHeaders& Headers() = 0;
    virtual const WebHeaders& Headers() const = 0;

    /// The form parameters the request was made from, when a client set them.
    std::optional<WebHeaders> Parameters;

    /// Time since the request was sent.
    virtual TimeSpan AgeTimeSpan() const = 0;
    /// Zero means none.
    virtual TimeSpan TimeoutTimeSpan() const = 0;
    virtual void SetTimeoutTimeSpan(TimeSpan timeout) = 0;
    virtual TimeSpan ProgressTimeoutTimeSpan() const = 0;
    virtual void SetProgressTimeoutTimeSpan(TimeSpan timeout) = 0;
    /// When true every attempt gets the whole time-out instead of what remains since sending.
    virtual bool TimeoutExcludesPreparationTasks() const = 0;
    virtual void SetTimeoutExcludesPreparationTasks(bool excludes) = 0;

    virtual std::optional<std::string> Bytes() const = 0;
    virtual void SetBytes(std::optional<std::string> bytes) = 0;
    virtual std::optional<std::string> Text() const = 0;
    virtual void SetText(std::optional<std::string> text) = 0;

    /// While true, a finished request is not reported as finished.
    virtual bool HoldCompletion() const = 0;
    virtual void SetHoldCompletion(bool hold) = 0;

    virtual Task<WebResult> Send() = 0;
    virtual bool HasSent() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    virtual float UploadProgress() const = 0;
};

} // namespace Corvane::Core
