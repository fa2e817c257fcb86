#pragma once

#include "Runtime/Enum.h"
#include "Runtime/OrderedMap.h"

#include <string>

namespace Corvane::Core {

enum class WebMethod { Get = 0, Post = 1, Put = 2, Delete = 3, Patch = 4 };
QUADREL_ENUM(WebMethod, Get, Post, Put, Delete, Patch)

/// "GET", "POST" and so on.
std::string WireName(WebMethod method);

/// How an HTTP exchange failed. `None` is 1, as in every error enumeration of the kit; -5 names nothing.
enum class WebError {
    None = 1,
    UnknownError = -1,
    NoInternet = -2,
    NoDns = -3,
    Timeout = -4,
    Status = -6,
    ProgressTimeout = -7,
    BadRequest = -8,
    SslError = -9,
    NetworkingError = -10,
    Canceled = -11,
};
QUADREL_ENUM(WebError, None, UnknownError, NoInternet, NoDns, Timeout, Status, ProgressTimeout, BadRequest, SslError,
             NetworkingError, Canceled)

enum class HtmlStatusCategory {
    Undefined = -1,
    Empty = 0,
    Info = 100,
    Success = 200,
    Redirect = 300,
    ClientError = 400,
    ServerError = 500,
};
QUADREL_ENUM(HtmlStatusCategory, Undefined, Empty, Info, Success, Redirect, ClientError, ServerError)

/// The HTTP status codes that the kit names. A code that is none of them reads as `Undefined`.
enum class HtmlStatus {
    Undefined = -1,
    Empty = 0,
    Continue = 100,
    SwitchingProtocols = 101,
    Processing = 102,
    EarlyHints = 103,
    Ok = 200,
    Created = 201,
    Accepted = 202,
    NonAuthoritativeInfo = 203,
    NoContent = 204,
    ResetContent = 205,
    PartialContent = 206,
    MultiStatus = 207,
    AlreadyReported = 208,
    ImUsed = 226,
    MultipleChoices = 300,
    MovedPermanently = 301,
    Found = 302,
    SeeOther = 303,
    NotModified = 304,
    UseProxy = 305,
    SwitchProxy = 306,
    TemporaryRedirect = 307,
    PermanentRedirect = 308,
    BadRequest = 400,
    Unauthorized = 401,
    PaymentRequired = 402,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    NotAcceptible = 406,
    ProxyAuthoriztionRequired = 407,
    RequestTimeout = 408,
    Conflict = 409,
    Gone = 410,
    LengthRequired = 411,
    PreconditionFailed = 412,
    PayloadTooLarge = 413,
    UriTooLong = 414,
    UnsupportedMediaType = 415,
    RangeNotSatisfiable = 416,
    ExpectationFailed = 417,
    ImATeapot = 418,
    MisdirectionReport = 421,
    UnprocessaableEntity = 422,
    Locked = 423,
    FailedDependency = 424,
    TooEarly = 425,
    UpgradeRequired = 426,
    PreconditionRequired = 428,
    TooManyRequests = 429,
    RequestHeaderFieldsTooLarge = 431,
    UnavailableForLegalReasons = 451,
    InternalServiceError = 500,
    NotImplemented = 501,
    BadGateway = 502,
    ServiceUnavailable = 503,
    GatewayTimeout = 504,
    HttpVersionNotSupported = 505,
    VariantAlsoNegotiates = 506,
    InsufficientStorage = 507,
    LoopDetected = 508,
    NotExtended = 510,
    NetworkAuthenticationRequired = 511,
};
QUADREL_ENUM(HtmlStatus, Undefined, Empty, Continue, SwitchingProtocols, Processing, EarlyHints, Ok, Created, Accepted,
             NonAuthoritativeInfo, NoContent, ResetContent, PartialContent, MultiStatus, AlreadyReported, ImUsed,
             MultipleChoices, MovedPermanently, Found, SeeOther, NotModified, UseProxy, SwitchProxy, TemporaryRedirect,
             PermanentRedirect, BadRequest, Unauthorized, PaymentRequired, Forbidden, NotFound, MethodNotAllowed,
             NotAcceptible, ProxyAuthoriztionRequired, RequestTimeout, Conflict, Gone, LengthRequired,
             PreconditionFailed, PayloadTooLarge, UriTooLong, UnsupportedMediaType, RangeNotSatisfiable,
             ExpectationFailed, ImATeapot, MisdirectionReport, UnprocessaableEntity, Locked, FailedDependency, TooEarly,
             UpgradeRequired, PreconditionRequired, TooManyRequests, RequestHeaderFieldsTooLarge,
             UnavailableForLegalReasons, InternalServiceError, NotImplemented, BadGateway, ServiceUnavailable,
             GatewayTimeout, HttpVersionNotSupported, VariantAlsoNegotiates, InsufficientStorage, LoopDetected,
             NotExtended, NetworkAuthenticationRequired)

struct HtmlStatusUtils
{
    static HtmlStatus ToHtmlStatus(int code);
    /// By hundreds: 1 to 99 and 600 upwards are `Undefined`.
    static HtmlStatusCategory ToHtmlStatusCategory(int code);
    static HtmlStatusCategory ToHtmlStatusCategory(HtmlStatus status);
    /// 502, 503 and 504: repeating the request may help.
    static bool IsRetryable(HtmlStatus status);
};

/// Header names and values, in the order in which they were set.
using WebHeaders = OrderedMap<std::string, std::string>;

} // namespace Corvane::Core
