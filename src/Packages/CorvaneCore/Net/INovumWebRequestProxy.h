#pragma once

#include "Packages/CorvaneCore/Net/WebTypes.h"
#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Core {

/// The engine's own result codes of a web request; only `CannotConnectToHost` and `SSLCannotConnect` are read.
enum class NovumWebRequestError {
    OK = 0,
    OKCached = 1,
    Unknown = 2,
    SDKError = 3,
    UnsupportedProtocol = 4,
    MalformattedUrl = 5,
    CannotResolveProxy = 6,
    CannotResolveHost = 7,
    CannotConnectToHost = 8,
    AccessDenied = 9,
    GenericHttpError = 10,
    WriteError = 11,
    ReadError = 12,
    OutOfMemory = 13,
    Timeout = 14,
    HTTPPostError = 15,
    SSLCannotConnect = 16,
    Aborted = 17,
    TooManyRedirects = 18,
    ReceivedNoData = 19,
    SSLNotSupported = 20,
    FailedToSendData = 21,
    FailedToReceiveData = 22,
    SSLCertificateError = 23,
    SSLCipherNotAvailable = 24,
    SSLCACertError = 25,
    UnrecognizedContentEncoding = 26,
    LoginFailed = 27,
    SSLShutdownFailed = 28,
    RedirectLimitInvalid = 29,
    InvalidRedirect = 30,
    CannotModifyRequest = 31,
    HeaderNameContainsInvalidCharacters = 32,
    HeaderValueContainsInvalidCharacters = 33,
    CannotOverrideSystemHeaders = 34,
    AlreadySent = 35,
    InvalidMethod = 36,
    NotImplemented = 37,
    NoInternetConnection = 38,
    DataProcessingError = 39,
    InsecureConnectionNotAllowed = 40,
};

/// One engine web request, behind an interface so that tests can stand in for the engine.
class INovumWebRequestProxy
{
public:
    virtual ~INovumWebRequestProxy() = default;

    virtual void InitializeNovumWebRequestProxy(std::string url, std::string method) = 0;
    virtual void SetUploadBytes(std::string bytes) = 0;
    virtual void SetRequestHeader(std::string name, std::string value) = 0;
    /// Whole seconds; 0 means none.
    virtual int Timeout() const = 0;
    virtual void SetTimeout(int seconds) = 0;
    virtual void Send() = 0;
    virtual bool IsDone() const = 0;
    /// Calls `onDone` once the sent request is done, on the main thread and never inside `Send`.
    virtual void WhenDone(std::function<void()> onDone) = 0;
    virtual float UploadProgress() const = 0;
    virtual float DownloadProgress() const = 0;
    /// 0 when no answer came.
    virtual std::int64_t ResponseCode() const = 0;
    /// Empty without an error.
    virtual std::string Error() const = 0;
    virtual NovumWebRequestError RequestError() const = 0;
    virtual WebHeaders GetResponseHeaders() const = 0;
    virtual std::string DownloadedText() const = 0;
    /// The engine reports its own time-out only by the error text, so it is measured on the wall clock as well.
    virtual bool IsTimedOut() const = 0;
    virtual void Dispose() = 0;
};

using NovumWebRequestProxyFactory = std::function<std::unique_ptr<INovumWebRequestProxy>()>;

} // namespace Corvane::Core
