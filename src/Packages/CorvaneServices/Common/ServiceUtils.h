#pragma once

#include "Packages/CorvaneServices/Common/CorvaneServiceResponse.h"
#include "Packages/CorvaneServices/Common/ServiceClientResult.h"

#include "Packages/CorvaneCore/Json/JsonReader.h"

#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/Task.h"

#include <cstdlib>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

namespace Corvane::Services {

/// One row of a service's table of gateway errors: a text that the reply's "category|message" contains, and the
/// service error it stands for. The first matching row wins, so longer codes come before their prefixes.
template <class TError> using ErrorTable = std::span<const std::pair<std::string_view, TError>>;

/// The conversions with which every service client turns the service client's results into its own typed
/// results. `TError` is the service's error enumeration, whose server codes are negative members.
class ServiceUtils
{
public:
    /// A request or response described for a log line, secrets redacted: "Url", "Method", "Headers", "Body"
    /// (request) or "Status", "Headers", "Body" (response). A body is shown only when it is JSON.
    static Core::VariantMap SanitizedLoggableData(const Core::WebRequestBase& request);
    static Core::VariantMap SanitizedLoggableData(const Core::IWebResponse& response);
    /// Replaces, at any depth and inside arrays, the value of every key that names a secret with "[Redacted]".
    static void Redact(Core::Variant& value);
    static bool IsSecretKey(std::string_view key);
    static constexpr std::string_view Redacted = "[Redacted]";

    /// The two gateway headers joined as category "|" message.
    static std::string ErrorHeaders(const Core::IWebResponse& response);
    static std::string ErrorMessageHeader(const Core::IWebResponse& response);

    /// True when the web layer's failure behind `info` is one of the network problems.
    static bool IsNetworkProblem(const Core::ErrorInfoPtr& info);

    template <class TError> static std::optional<TError> Match(ErrorTable<TError> errors, std::string_view text)
    {
        for (const auto& [key, value] : errors)
            if (text.find(key) != std::string_view::npos)
                return value;
        return std::nullopt;
    }

    /// Classifies a failed content by the gateway headers and the service's table; see the header classification.
    template <class TResult, class T, class TError>
    static TResult ExtractResponse(const ServiceClientResult<T>& content, ErrorTable<TError> errors,
                                   TError unknownError, TError internalError,
                                   const std::function<TResult(const T&)>& successResult,
                                   const std::function<TResult(Core::TypedErrorInfoPtr<TError>)>& errorResult)
    {
        try {
            if (content.IsSuccessful())
                return successResult(content.ResponseValue());
            if (!content.Response())
                return errorResult(MakeError(internalError, "No response.", content.ErrorInfo()));
            const std::string joined = ErrorHeaders(*content.Response());
            const std::string message = ErrorMessageHeader(*content.Response());
            if (!errors.empty()) {
                if (const auto match = Match(errors, joined))
                    return errorResult(MakeError(*match, message));
            }
            if (IsNetworkProblem(content.ErrorInfo()) || joined == "|")
                return errorResult(MakeError(internalError, content.ErrorInfo() ? content.ErrorInfo()->Message() : "",
                                             content.ErrorInfo()));
            return errorResult(MakeError(unknownError, message));
        } catch (...) {
            return errorResult(MakeError(unknownError, "Unexpected response.", nullptr, std::current_exception()));
        }
    }

    /// Success with the converted reply, or the service error that the result's failure stands for.
    template <class TSuccess, class TError, class T>
    static Task<Core::Result<TSuccess, TError>> ExtractResponse(const Task<ServiceClientResult<T>>& task,
                                                                TError unknownError, TError internalError,
                                                                std::function<TSuccess(const T&)> successResult)
    {
        using Out = Core::Result<TSuccess, TError>;
        return task.Callback([=](const Task<ServiceClientResult<T>>& done) -> Out {
            if (done.IsCanceled())
                return Out::Error(internalError, "ExtractResponse antecedent was canceled.");
            if (done.IsFaulted())
                return Out::Error(internalError, "ExtractResponse antecedent was faulted.", nullptr, done.Error());
            const auto& result = done.Result();
            if (!result.IsSuccessful())
                return Out::Error(internalError, "ExtractResponse antecedent was not successful.", result.ErrorInfo());
            try {
                return Out::Success(successResult(result.ResponseValue()));
            } catch (...) {
                return Out::Error(unknownError, "An exception occurred while parsing the response.", nullptr,
                                  std::current_exception());
            }
        });
    }

    /// The same, with a failure classified by the gateway headers and the service's table.
    template <class TSuccess, class TError, class T>
    static Task<Core::Result<TSuccess, TError>>
    ExtractResponse(const Task<ServiceClientResult<T>>& task, ErrorTable<TError> errors, TError unknownError,
                    TError internalError, std::function<TSuccess(const T&)> successResult)
    {
        using Out = Core::Result<TSuccess, TError>;
        return task.Callback([=](const Task<ServiceClientResult<T>>& done) -> Out {
            if (done.IsCanceled())
                return Out::Error(internalError, "ExtractResponse antecedent was canceled.");
            if (done.IsFaulted())
                return Out::Error(internalError, "ExtractResponse antecedent was faulted.", nullptr, done.Error());
            const auto& result = done.Result();
            if (result.IsSuccessful()) {
                try {
                    return Out::Success(successResult(result.ResponseValue()));
                } catch (...) {
                    return Out::Error(unknownError, "An exception occurred while parsing the response.", nullptr,
                                      std::current_exception());
                }
            }
            return Out::Error(ClassifyFailure(result, errors, unknownError, internalError));
        });
    }

    /// Success when the reply carries no gateway error headers; otherwise the error that they stand for. A reply
    /// that succeeded at the HTTP level but carries error headers is a failure.
    template <class TError, class T>
    static Task<Core::Result<TError>> CheckIfResponseSuccessful(const Task<ServiceClientResult<T>>& task,
                                                                ErrorTable<TError> errors, TError unknownError,
                                                                TError internalError)
    {
        using Out = Core::Result<TError>;
        return task.Callback([=](const Task<ServiceClientResult<T>>& done) -> Out {
            if (done.IsCanceled())
                return Out::Error(internalError, "CheckIfResponseSuccessful antecedent was canceled.");
            if (done.IsFaulted())
                return Out::Error(internalError, "CheckIfResponseSuccessful antecedent was faulted.", nullptr,
                                  done.Error());
            const auto& result = done.Result();
            if (result.Response() && ErrorHeaders(*result.Response()) == "|" && result.IsSuccessful())
                return Out::Success();
            return Out::Error(ClassifyFailure(result, errors, unknownError, internalError));
        });
    }

    /// Success when the JSON reply's "status" (else "status_code") is 0; otherwise the error it describes.
    template <class TError>
    static Task<Core::Result<TError>> CheckIfResponseSuccessful(const Task<ServiceJsonResult>& task,
                                                                TError unknownError, TError internalError)
    {
        using Out = Core::Result<TError>;
        return task.Callback([=](const Task<ServiceJsonResult>& done) -> Out {
            if (done.IsCanceled())
                return Out::Error(internalError, "CheckIfResponseSuccessful antecedent was canceled.");
            if (done.IsFaulted())
                return Out::Error(internalError, "CheckIfResponseSuccessful antecedent was faulted.", nullptr,
                                  done.Error());
            const auto& result = done.Result();
            if (!result.IsSuccessful())
                return Out::Error(internalError, std::nullopt, result.ErrorInfo());
            return CheckStatus(result.ResponseValue(), unknownError, internalError);
        });
    }

    /// The status check of a JSON reply on its own, for services that read the reply further.
    template <class TError>
    static Core::Result<TError> CheckStatus(const Core::VariantMap& reply, TError unknownError, TError internalError)
    {
        using Out = Core::Result<TError>;
        const std::optional<std::int64_t> status = StatusOf(reply);
        if (!status)
            return Out::Error(internalError, "Unable to parse status/status_code from response data.");
        if (*status == 0)
            return Out::Success();
        try {
            return Out::Error(GetErrorInfo(reply, unknownError));
        } catch (...) {
            return Out::Error(internalError, "Unable to parse error info", nullptr, std::current_exception());
        }
    }

    static std::optional<std::int64_t> StatusOf(const Core::VariantMap& reply);

    /// The error object "error" (else "error_data") with its required "code" and "message". Throws when they are
    /// missing.
    template <class TError>
        requires std::is_enum_v<TError>
    static Core::TypedErrorInfoPtr<TError> GetErrorInfo(const Core::VariantMap& dictionary, TError unknownError)
    {
        const auto [code, message] = ReadErrorObject(dictionary);
        const std::int64_t negative = -std::llabs(code);
        const auto value = static_cast<TError>(negative);
        if (IsDefined(value))
            return std::make_shared<const Core::ErrorInfo<TError>>(value, message);
        return std::make_shared<const Core::ErrorInfo<TError>>(
            unknownError, Runtime::Format("[Unknown Error Code: {0}] {1}", negative, message));
    }

    /// The result unchanged; after a success its web request is disposed.
    template <class T>
    static Task<ServiceClientResult<T>> CallbackDisposeRequestOnSuccess(Task<ServiceClientResult<T>> task)
    {
        return task.Then([](const ServiceClientResult<T>& result) {
            if (result.PeekSuccessful() && result.Request())
                result.Request()->Dispose();
            return result;
        });
    }

    /// Marks the result's error as checked once the task has run.
    template <class R> static void IgnoreErrors(const Task<R>& task)
    {
        task.Callback([](const Task<R>& done) {
            if (done.IsSucceeded())
                done.Result().PreventUncheckedError();
        });
    }

    /// The envelope read from the text of the result's web response.
    template <class TSuccess, class TError, class T>
    static std::optional<CorvaneServiceResponse<TSuccess, TError>>
    ParseZsr(const ServiceClientResult<T>& result,
             const typename CorvaneServiceResponse<TSuccess, TError>::DataParser& parseData,
             const typename CorvaneServiceResponse<TSuccess, TError>::ErrorParser& parseErrorData)
    {
        const std::string text = result.Response() ? result.Response()->Text().value_or("") : "";
        Core::JsonReader reader(text);
        return CorvaneServiceResponse<TSuccess, TError>::Parse(reader, parseData, parseErrorData);
    }

    template <class TError>
    static Core::TypedErrorInfoPtr<TError> MakeError(TError error, std::optional<std::string> message,
                                                     Core::ErrorInfoPtr inner = nullptr,
                                                     std::exception_ptr exception = nullptr)
    {
        return std::make_shared<const Core::ErrorInfo<TError>>(error, std::move(message), std::move(inner),
                                                               std::move(exception));
    }

private:
    static std::pair<std::int64_t, std::string> ReadErrorObject(const Core::VariantMap& dictionary);

    template <class T, class TError>
    static Core::TypedErrorInfoPtr<TError> ClassifyFailure(const ServiceClientResult<T>& result,
                                                           ErrorTable<TError> errors, TError unknownError,
                                                           TError internalError)
    {
        if (!result.Response())
            return MakeError(internalError, "No response.", result.ErrorInfo());
        const std::string joined = ErrorHeaders(*result.Response());
        if (const auto match = Match(errors, joined))
            return MakeError(*match, ErrorMessageHeader(*result.Response()));
        if (joined != "|")
            return MakeError(unknownError, "Error unrecognized: " + joined, result.ErrorInfo());
        return MakeError(internalError, "Error occurred, but no error headers were provided.", result.ErrorInfo());
    }
};

} // namespace Corvane::Services
