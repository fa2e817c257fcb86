/*
 * Sends one web request as a series of attempts and turns the last outcome into a WebResult. Send
 * checks its preconditions, lets the rewrite hook change the request, then loops: each turn builds
 * a fresh wrapper, gives it the time still left, waits for it, and either repeats after a
 * low-level network error or returns. GetResult combines the HTTP status with the kind that
 * GetWebError reads from the error text. The attempt in progress is shared through _wrapper, so
 * that Dispose, the progress getters and SetHoldCompletion can reach it while Send is suspended. A
 * request can be sent once.
 */
#include "Packages/CorvaneCore/Net/NovumWebRequest.h"

#include "Packages/CorvaneCore/Net/BasicWebResponse.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Net/WebResult.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"

#include "Platform/Crypto/Encoding.h"
#include "Platform/Net/Uri.h"

#include "Runtime/Strings.h"

#include <regex>

namespace Corvane::Core {

namespace {

/// The iOS URL-loading error codes, read from the front of an error text ("-1009, The Internet connection...").
enum NSURLError : int {
    // The codes are negative, so in a range test the code named later is the lower bound: the SSL
    // group is code >= -1205 and code <= -1200. The value -1 also serves as the parser's answer
    // for a text without a code.
    NSURLErrorUnknown = -1,
    NSURLErrorCancelled = -999,
    NSURLErrorBadURL = -1000,
    NSURLErrorTimedOut = -1001,
    NSURLErrorUnsupportedURL = -1002,
    NSURLErrorCannotFindHost = -1003,
    NSURLErrorCannotConnectToHost = -1004,
    NSURLErrorNetworkConnectionLost = -1005,
    NSURLErrorDNSLookupFailed = -1006,
    NSURLErrorHTTPTooManyRedirects = -1007,
    NSURLErrorResourceUnavailable = -1008,
    NSURLErrorNotConnectedToInternet = -1009,
    NSURLErrorRedirectToNonExistentLocation = -1010,
    NSURLErrorBadServerResponse = -1011,
    NSURLErrorUserCancelledAuthentication = -1012,
    NSURLErrorUserAuthenticationRequired = -1013,
    NSURLErrorZeroByteResource = -1014,
    NSURLErrorFileDoesNotExist = -1100,
    NSURLErrorFileIsDirectory = -1101,
    NSURLErrorNoPermissionsToReadFile = -1102,
    NSURLErrorSecureConnectionFailed = -1200,
    NSURLErrorServerCertificateHasBadDate = -1201,
    NSURLErrorServerCertificateUntrusted = -1202,
    NSURLErrorServerCertificateHasUnknownRoot = -1203,
    NSURLErrorServerCertificateNotYetValid = -1204,
    NSURLErrorClientCertificateRejected = -1205,
    NSURLErrorCannotLoadFromNetwork = -2000,
    NSURLErrorCannotCreateFile = -3000,
    NSURLErrorCannotOpenFile = -3001,
    NSURLErrorCannotCloseFile = -3002,
    NSURLErrorCannotWriteToFile = -3003,
    NSURLErrorCannotRemoveFile = -3004,
    NSURLErrorCannotMoveFile = -3005,
    NSURLErrorDownloadDecodingFailedMidStream = -3006,
    NSURLErrorDownloadDecodingFailedToComplete = -3007,
};

// The error texts of the engine and the operating systems that the mapping recognises.
constexpr std::string_view ClientTimeout = "Request timeout";
constexpr std::string_view ClientTimeoutWindows = "timeout exceeded";
// Texts that end in a colon are compared as prefixes, because details follow them. The others are
// compared whole, down to the final full stop, except SslHandshakeErrorAndroid2, which is a prefix
// too.
constexpr std::string_view ClientTimeoutAndroid = "java.net.SocketTimeoutException:";
constexpr std::string_view NoInternet = "No internet connection found.";
constexpr std::string_view NoInternet2 = "The Internet connection appears to be offline.";
constexpr std::string_view NoInternet3 = "Network is unreachable";
constexpr std::string_view NoInternet4 = "Cannot resolve destination host";
constexpr std::string_view NoInternetAndroid = "java.net.NoRouteToHostException:";
constexpr std::string_view NoDnsPre = "Could not resolve host:";
constexpr std::string_view NoDns = "A server with the specified hostname could not be found.";
constexpr std::string_view DnsTimeoutPre = "Resolving host timed out:";
constexpr std::string_view DnsAndroidPre = "java.net.UnknownHostException:";
constexpr std::string_view ConnectionLost = "The network connection was lost.";
constexpr std::string_view SslHandshakeErrorIos =
    "An SSL error has occurred and a secure connection to the server cannot be made.";
constexpr std::string_view SslHandshakeErrorAndroid1 = "javax.net.ssl.SSLHandshakeException:";
constexpr std::string_view SslHandshakeErrorAndroid2 = "javax.net.ssl.SSLException: SSL handshake";
constexpr std::string_view CannotConnectDestinationHost = "Cannot connect to destination host.";
// Known texts that decide nothing: a corrupt or refused response is judged by its status, not by its text.
[[maybe_unused]] constexpr std::string_view CorruptResponse = "corrupt response";
[[maybe_unused]] constexpr std::string_view ApiError = "api error";

/// Header values that carry credentials and never appear in a text form.
bool IsSecretHeader(std::string_view name)
{
    // The comparison ignores case, so "authorization" is masked by ToString as well.
    return EqualsIgnoreCase(name, "Authorization") || EqualsIgnoreCase(name, "token");
}

std::string SecondsText(TimeSpan span)
{
    return ToText(span.TotalSeconds());
}

std::optional<int> StatusFrom(std::string_view text)
{
    return ParseInt32(text);
}

} // namespace

// The two time-outs are set in the body because they belong to the base class, and an initializer
// list can name only a class's own members and direct bases.
NovumWebRequest::NovumWebRequest(RewriteHook rewriteHook, const NetSettings& settings,
                                 std::shared_ptr<ThreadDispatcherBase> threadDispatcher,
                                 NovumWebRequestProxyFactory createNovumWebRequestProxy) :
    _rewriteHook(std::move(rewriteHook)), _threadDispatcher(std::move(threadDispatcher)),
    _maxRetries(settings.MaxInternalErrorRetries()), _createNovumWebRequestProxy(std::move(createNovumWebRequestProxy))
{
    _timeout = settings.DefaultTimeoutTimeSpan();
    _progressTimeout = settings.DefaultProgressTimeoutTimeSpan();
}

// Send sets _sentTime after the rewrite hook has run, so time spent in the hook does not count.
// Before that it is 0 and the age is simply the current clock reading.
TimeSpan NovumWebRequest::AgeTimeSpan() const
{
    return TimeSpan::FromSeconds(TimeUtil::CurrentTime() - _sentTime);
}

// Bytes() reads the same field but goes on answering after disposal, whereas this returns nothing
// then.
std::optional<std::string> NovumWebRequest::Text() const
{
    if (!Preconditions::False(_disposed, "disposed") || !_bytes)
        return std::nullopt;
    return _bytes;
}

// Writes the same field as SetBytes, but is ignored once the request is disposed. A change made
// between attempts goes out with the next one, because Send reads _bytes again for each wrapper.
void NovumWebRequest::SetText(std::optional<std::string> text)
{
    if (!_disposed)
        _bytes = std::move(text);
}

bool NovumWebRequest::HoldCompletion() const
{
    return !_disposed && _holdCompletion;
}

// The flag is kept here as well as in the wrapper, because a wrapper lasts for one attempt: Send
// copies the flag into each new one, and a change made during an attempt is passed on at once.
void NovumWebRequest::SetHoldCompletion(bool hold)
{
    if (_disposed)
        return;
    _holdCompletion = hold;
    if (_wrapper)
        _wrapper->SetHoldCompletion(hold);
}

// Reads the current attempt only, so the value falls back when a failed attempt is repeated.
float NovumWebRequest::Progress() const
{
    return _disposed || !_wrapper ? 0 : _wrapper->DownloadProgress();
}

float NovumWebRequest::UploadProgress() const
{
    return _disposed || !_wrapper ? 0 : _wrapper->UploadProgress();
}

// Works out how much of the overall limit is left for the next attempt. With a limit of 30 seconds
// and 12 seconds gone since sending, it gives 18 and false; after 30 seconds it gives zero or less
// and true. A zero limit means none and cannot time out. When preparation is excluded, the age is
// not consulted and each attempt gets the full limit.
NovumWebRequest::Remaining NovumWebRequest::CheckTaskTimedOut() const
{
    if (_timeoutExcludesPreparation)
        return {_timeout, false};
    if (_timeout == TimeSpan::Zero())
        return {TimeSpan::Zero(), false};
    const TimeSpan remaining = _timeout - AgeTimeSpan();
    return {remaining, remaining <= TimeSpan::Zero()};
}

// Builds a result without a response, for outcomes decided here and not by a server. It is marked
// retryable unless the caller says otherwise.
WebResult NovumWebRequest::Failure(WebError error, std::string message, bool retryable)
{
    return WebResult(Self(this), nullptr, retryable, error, std::move(message));
}

std::string NovumWebRequest::TimedOutMessage() const
{
    return "Request timed out after " + SecondsText(_timeout) + " seconds.";
}

// Raises either OnSuccess or OnError for a result, and builds the event arguments only when
// someone listens.
void NovumWebRequest::Report(const WebResult& result)
{
    WebRequestEvent& event = result.PeekSuccessful() ? OnSuccess : OnError;
    if (event.HasListeners())
        event.Raise(WebRequestEventArgs{Self(this), result});
}

// The returned task carries the outcome as a value: failures become WebResults, and a
// CanceledException from the attempt is turned into one too. Failed preconditions and an invalid
// URL return before an event is raised.
Task<WebResult> NovumWebRequest::Send()
{
    // The checks are collected, so the message can name more than one broken condition.
    MultiPreconditions checks;
    checks.False(_disposed, "disposed");
    checks.False(_sent, "sent");
    checks.NotNullOrEmpty(_url, "No URL specified for web request.");
    if (!checks.IsSuccessful())
        co_return Failure(WebError::UnknownError, checks.ErrorMessage());

    // Set before the hook runs, so a hook that calls Send again is turned away by the check above.
    _sent = true;
    // The hook must run before the URL is parsed and the first wrapper is built, because address,
    // headers and body are read from the request only after this point.
    if (_rewriteHook)
        _rewriteHook(*this);
    _sentTime = TimeUtil::CurrentTime();

    // Parsed once, after the hook. Repeats reuse this address but read headers and body anew.
    const auto uri = Platform::Uri::TryParse(_url);
    if (!uri)
        co_return Failure(WebError::UnknownError,
                          Format("The URL given was not valid: {0}.  Exception: {1}", _url, "not an absolute URI"));

    OnRequestStarted.Raise(WebRequestEventArgs{Self(this), std::nullopt});

    // The loop has no condition of its own and is left through a co_return. With _maxRetries of 2
    // there are at most three attempts.
    for (int retries = _maxRetries;;) {
        // A wrapper stands for a single engine request and cannot be started again, hence a new
        // one for each attempt. The local pointer keeps it alive across the co_await.
        const auto wrapper =
            New<NovumWebRequestWrapper>(uri->ToString(), _method, _headers, _bytes, _createNovumWebRequestProxy);
        wrapper->SetHoldCompletion(_holdCompletion);
        _wrapper = wrapper;

        // Asked again for every attempt, since earlier attempts have used up part of the overall
        // limit. The rounding up below matters: 0.4 seconds left becomes 1, while rounding down
        // would give 0, which means no limit.
        const Remaining remaining = CheckTaskTimedOut();
        if (remaining.TimedOut)
            co_return Failure(WebError::Timeout, TimedOutMessage());
        // The request is given its time limit in whole seconds, rounded up.
        wrapper->SetRequestTimeout(static_cast<int>(std::max<std::int64_t>(remaining.Time.CeilSeconds(), 0)));
        wrapper->ProgressTimeout = static_cast<float>(_progressTimeout.TotalSeconds());

        bool finished = false;
        bool canceled = false;
        try {
            finished = co_await wrapper->Run();
        } catch (const CanceledException&) {
            canceled = true;
        }

        // The order of these tests decides the kind. A time-out comes first because a timed-out
        // attempt may also count as finished. Disposal comes next, since a disposed wrapper no
        // longer gives an answer to map. What remains is a finished attempt or, failing that, one
        // that made no progress.
        std::optional<WebResult> result;
        // The host's client ends the request at the time-out it was given, a moment before the proxy would call it
        // timed out itself: the same time-out.
        if (wrapper->IsWebRequestTimedOut() || (finished && wrapper->Error() == ClientTimeout)) {
            result = Failure(WebError::Timeout, TimedOutMessage());
        } else if (canceled || _disposed) {
            // Disposed during the attempt: nothing timed out, the owner gave up on the request.
            result = Failure(WebError::Canceled, "Request canceled.");
        } else if (finished) {
            const std::optional<std::string> error = wrapper->Error();
            // A true answer implies a non-empty error text, so *error can be read below without
            // another check.
            if (IsRetryableLowLevelNetworkError(error, wrapper->RequestError())) {
                // Raised before the count drops, so WillRetry matches the decision that follows.
                // With two retries and three failures, listeners see true, true, false.
                if (OnInternalWebError.HasListeners())
                    OnInternalWebError.Raise(InternalWebErrorEventArgs{
                        std::static_pointer_cast<NovumWebRequest>(Self(this)), *error, retries > 0});
                // The next attempt starts without a pause, but it first passes the overall time
                // check at the top of the loop.
                if (retries > 0) {
                    wrapper->Dispose();
                    _wrapper = nullptr;
                    --retries;
                    continue;
                }
                // With no retries left, the kind still comes from the error text: "-1009, ..."
                // ends as NoInternet.
                const WebResult gaveUp =
                    Failure(GetWebError(error), "Gave up retrying after low-level network error: " + *error);
                Report(gaveUp);
                co_return gaveUp;
            }
            // Must run before the wrapper is disposed, because a disposed wrapper answers with
            // status 0 and without headers, error or text.
            result = GetResult(*wrapper);
        } else {
            result = Failure(WebError::ProgressTimeout, "Request made no progress for " +
                                                            SecondsText(_progressTimeout) + " seconds and timed out.");
        }
        // The attempt is released before the result is reported, so a handler that looks at
        // WrappedRequest finds null.
        wrapper->Dispose();
        _wrapper = nullptr;
        Report(*result);
        co_return *result;
    }
}

// Builds the result of an attempt that finished with an answer or an error not worth repeating.
// The status is settled first, because it decides whether the body is kept, can override the kind
// taken from the error text, and takes part in the retry flag.
WebResult NovumWebRequest::GetResult(const NovumWebRequestWrapper& wrapper)
{
    const std::optional<std::string> error = wrapper.Error();
    const WebHeaders headers = wrapper.ResponseHeaders();
    int status = wrapper.ResponseCode();
    // Without a status from the engine, it is looked for in a "STATUS" header and, if there is
    // none, at the front of the error text.
    if (status <= 0) {
        static const std::regex statusRegex("HTTP.* ([0-9]+)");
        if (const std::string* line = headers.Find("STATUS")) {
            std::smatch match;
            // From "HTTP/1.1 404 Not Found" the pattern captures "404". A line that does not match
            // is parsed whole, which covers a header holding just the number.
            const std::string text =
                std::regex_search(*line, match, statusRegex) && match[1].matched ? match[1].str() : *line;
            if (const auto parsed = StatusFrom(text))
                status = *parsed;
        } else if (error && error->size() >= 5 && (*error)[3] == ':') {
            // Handles error texts such as "404: Not Found", where three characters stand before
            // the colon. If they are not a number, the status stays as it was.
            if (const auto parsed = StatusFrom(std::string_view(*error).substr(0, 3)))
                status = *parsed;
        }
    }

    std::optional<std::string> text;
    // The body is kept for error statuses, where it may explain the failure, and for answers
    // without an error. With status 200 and an error text it is dropped.
    if (status > 399 || !error)
        text = wrapper.DownloadedText();

    WebError kind = GetWebError(error);
    const HtmlStatus htmlStatus = HtmlStatusUtils::ToHtmlStatus(std::max(status, 0));
    const HtmlStatusCategory category = HtmlStatusUtils::ToHtmlStatusCategory(htmlStatus);
    // The status has a say when the text was not understood or when the status itself is a client
    // or server error. A 404 without an error text thus changes from None to Status, while a
    // recognised kind such as NoDns stays if the status is no such error.
    if (kind == WebError::UnknownError || category == HtmlStatusCategory::ClientError ||
        category == HtmlStatusCategory::ServerError) {
        // Without a telling status, an unexplained error is put down to the overall limit if that
        // has run out by now.
        if (htmlStatus != HtmlStatus::Ok && htmlStatus != HtmlStatus::Empty)
            kind = WebError::Status;
        else if (kind == WebError::UnknownError && CheckTaskTimedOut().TimedOut)
            kind = WebError::Timeout;
    }
    // Either the status or the kind is enough to make the result retryable. An SslError or
    // BadRequest is not retryable by its kind.
    const bool retryable = HtmlStatusUtils::IsRetryable(htmlStatus) || kind == WebError::NoInternet ||
                           kind == WebError::NoDns || kind == WebError::Timeout || kind == WebError::ProgressTimeout ||
                           kind == WebError::NetworkingError;
    const auto response = New<BasicWebResponse>(std::max(status, 0), text, text, headers);
    if (kind == WebError::None)
        return WebResult(Self(this), response);
    return WebResult(Self(this), response, retryable, kind, error);
}

// Takes the number before the first comma: "-1009, The Internet connection..." gives -1009. A text
// without a comma, or with something other than a number before it, gives -1.
int NovumWebRequest::ParseiOSErrorCodeFromErrorString(std::string_view error)
{
    const std::size_t comma = error.find(',');
    if (comma == std::string_view::npos)
        return -1;
    return ParseInt32(error.substr(0, comma)).value_or(-1);
}

// If the text starts with a code, that code alone decides: "-1202, ..." is repeated, "-1001, ..."
// is not. The texts and the engine's own error value are consulted only when no code was found.
bool NovumWebRequest::IsRetryableLowLevelNetworkError(const std::optional<std::string>& error,
                                                      NovumWebRequestError code)
{
    if (!error || error->empty())
        return false;
    const int iosCode = ParseiOSErrorCodeFromErrorString(*error);
    if (iosCode != NSURLErrorUnknown) {
        return (iosCode >= NSURLErrorClientCertificateRejected && iosCode <= NSURLErrorSecureConnectionFailed) ||
               iosCode == NSURLErrorUserAuthenticationRequired || iosCode == NSURLErrorUserCancelledAuthentication ||
               iosCode == NSURLErrorNotConnectedToInternet || iosCode == NSURLErrorResourceUnavailable ||
               iosCode == NSURLErrorDNSLookupFailed || iosCode == NSURLErrorNetworkConnectionLost ||
               iosCode == NSURLErrorCannotConnectToHost || iosCode == NSURLErrorCannotFindHost;
    }
    // Android SSL errors carry details after the exception name, so they are matched by prefix.
    return *error == ConnectionLost || *error == SslHandshakeErrorIos || *error == CannotConnectDestinationHost ||
           error->starts_with(SslHandshakeErrorAndroid1) || error->starts_with(SslHandshakeErrorAndroid2) ||
           code == NovumWebRequestError::CannotConnectToHost || code == NovumWebRequestError::SSLCannotConnect;
}

// Maps an error text to a kind, first by its leading code and then by known wording. A missing or
// empty text means no error. The order matters, because the catch-all for negative codes must
// follow the specific ones.
WebError NovumWebRequest::GetWebError(const std::optional<std::string>& error)
{
    if (!error || error->empty())
        return WebError::None;
    const int code = ParseiOSErrorCodeFromErrorString(*error);
    // This covers every code from -2000 down, so "-3001, ..." is unknown without a test of its
    // own.
    if (code <= NSURLErrorCannotLoadFromNetwork)
        return WebError::UnknownError;
    if (code >= NSURLErrorClientCertificateRejected && code <= NSURLErrorSecureConnectionFailed)
        return WebError::SslError;
    // The two ranges are -1102 to -1100 and -1014 to -1010.
    if ((code >= NSURLErrorNoPermissionsToReadFile && code <= NSURLErrorFileDoesNotExist) ||
        (code >= NSURLErrorZeroByteResource && code <= NSURLErrorRedirectToNonExistentLocation) ||
        code == NSURLErrorResourceUnavailable || code == NSURLErrorHTTPTooManyRedirects || code == NSURLErrorCancelled)
        return WebError::UnknownError;
    if (code == NSURLErrorNotConnectedToInternet || code == NSURLErrorNetworkConnectionLost ||
        code == NSURLErrorCannotConnectToHost)
        return WebError::NoInternet;
    if (code == NSURLErrorDNSLookupFailed || code == NSURLErrorCannotFindHost)
        return WebError::NoDns;
    if (code == NSURLErrorUnsupportedURL || code == NSURLErrorBadURL)
        return WebError::BadRequest;
    if (code == NSURLErrorTimedOut)
        return WebError::Timeout;
    // -1 is also what the parse gives when the text carries no code, so it never decides.
    if (code < 0 && code != NSURLErrorUnknown)
        return WebError::UnknownError;

    // Reached with -1 or with a code that is not negative, so here only the wording can tell the
    // kind.
    const std::string& text = *error;
    if (text == NoDns || text.starts_with(NoDnsPre) || text.starts_with(DnsTimeoutPre) ||
        text.starts_with(DnsAndroidPre))
        return WebError::NoDns;
    if (text == NoInternet || text == NoInternet2 || text == NoInternet3 || text == NoInternet4 ||
        text.starts_with(NoInternetAndroid))
        return WebError::NoInternet;
    if (text == ClientTimeoutWindows || text == ClientTimeout || text.starts_with(ClientTimeoutAndroid))
        return WebError::Timeout;
    // Depends on the form of the error: this wording alone gives NetworkingError, while the same
    // failure with its code, -1005, has already given NoInternet above.
    if (text == ConnectionLost)
        return WebError::NetworkingError;
    return WebError::UnknownError;
}

// The flag is set before the wrapper is disposed, so that Send, once resumed, finds it and returns
// Canceled. The listeners are cleared, so that result reaches the awaiting caller and not the
// events. A second call does nothing.
void NovumWebRequest::Dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    if (_wrapper)
        _wrapper->Dispose();
    OnRequestStarted.Clear();
    OnError.Clear();
    OnSuccess.Clear();
    OnInternalWebError.Clear();
}

std::string NovumWebRequest::ToString() const
{
    std::string text;
    if (_bytes) {
        // An encoded body may hold bytes that are not text, so it is written as Base64.
        if (_headers.Contains("Content-Encoding"))
            text = Format("{0} {1}  Encoded Payload: {2}\n", _method, _url, Platform::ToBase64(*_bytes));
        else
            text = Format("{0} {1}  Payload: {2}\n", _method, _url, *_bytes);
    } else {
        text = Format("{0} {1}\n", _method, _url);
    }
    for (const auto& [name, value] : _headers)
        text += Format("request.header: {0} = {1}\n", name, IsSecretHeader(name) ? std::string("***") : value);
    return text;
}

} // namespace Corvane::Core
