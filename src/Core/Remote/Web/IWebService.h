#pragma once

#include "Core/Remote/Web/UploadFileRequest.h"
#include "Core/Remote/Web/WebError.h"
#include "Core/Remote/Web/WebRequest.h"
#include "Platform/Json/Json.h"
#include "Runtime/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quadrel::Core {

/// The client of the game's web API. Every call reports exactly one of its two callbacks on the main thread; either
/// may be absent.
class IWebService : public virtual Object
{
public:
    using Request = std::shared_ptr<WebRequest>;
    using Error = WebError;
    using FailureCallback = std::function<void(WebError)>;
    /// Reads a reply body (absent for an accepted empty reply) and gives what hands the record on; throws when the
    /// body cannot be read.
    using ReplyReader = std::function<std::function<void()>(const std::optional<std::string>& body)>;
    using ExperimentVariants = std::vector<std::pair<std::string, std::string>>;

    /// Reads the reply into `T` by its field table; an accepted empty reply gives a default `T`.
    template <class T>
    void SendRequest(Request request, std::function<void(T)> onSuccess, FailureCallback onFailure = {})
    {
        Send(
            std::move(request),
            [onSuccess = std::move(onSuccess)](const std::optional<std::string>& body) -> std::function<void()> {
                auto record = std::make_shared<T>(body ? Platform::FromJson<T>(*body) : T());
                return [onSuccess, record] {
                    if (onSuccess)
                        onSuccess(std::move(*record));
                };
            },
            std::move(onFailure));
    }

    virtual void Send(Request request, ReplyReader read, FailureCallback onFailure) = 0;
    /// Sends the payload whole to the request's absolute URL, without the game's headers. Only https is accepted, and
    /// http only while the game's own base address is http.
    virtual void UploadFileAsync(std::shared_ptr<UploadFileRequest> request, std::function<void(bool)> onSuccess,
                                 FailureCallback onFailure) = 0;
    /// Sent as the "token" header of every later call to the game's API.
    virtual void SetWebToken(std::string token) = 0;
    /// The base address of the build's environment.
    virtual std::string GetHttpHost() const = 0;
    /// Absent or empty clears the experiments header.
    virtual void SetExperimentsInfo(const std::optional<ExperimentVariants>& experimentVariants) = 0;
};

} // namespace Quadrel::Core
