#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/UploadFileRequest.h"
#include "Core/Remote/Web/WebTypes.h"
#include "Runtime/TimeSpan.h"

#include <memory>
#include <string>

namespace Corvane::Core {
class WebClientBase;
class WebResult;
} // namespace Corvane::Core

namespace Quadrel::Core {

/// Turns web requests into HTTP exchanges on the kit's client: the common query, the "token" and "dravex" headers,
/// the encodings, reading replies into records, and the request log, which never holds a credential. Main thread.
class WebService final : public IWebService
{
public:
    static constexpr Runtime::TimeSpan UploadTimeout = Runtime::TimeSpan::FromSeconds(15);
    static constexpr std::string_view NoInternetMessage = "no_internet_connection";
    /// Stands for the web token in the request log.
    static constexpr std::string_view HiddenValue = "<hidden>";

    /// `baseUrl` is the whole base address of the environment, checked by `EnvironmentExtension`.
    WebService(std::shared_ptr<Corvane::Core::WebClientBase> httpClient, WebClientInfo client, std::string baseUrl);

    void Send(Request request, ReplyReader read, FailureCallback onFailure) override;
    void UploadFileAsync(std::shared_ptr<UploadFileRequest> request, std::function<void(bool)> onSuccess,
                         FailureCallback onFailure) override;
    void SetWebToken(std::string token) override { _webToken = std::move(token); }
    std::string GetHttpHost() const override { return _baseUrl; }
    void SetExperimentsInfo(const std::optional<ExperimentVariants>& experimentVariants) override;

    Environment GetEnvironment() const { return _client.Environment; }
    const std::string& WebToken() const { return _webToken; }
    const std::string& ExperimentsHeader() const { return _experiments; }

private:
    void Complete(const Request& request, const std::string& url, const ReplyReader& read,
                  const FailureCallback& onFailure, const Corvane::Core::WebResult& result);
    void CompleteUpload(const Request& request, const std::string& url, const std::function<void(bool)>& onSuccess,
                        const FailureCallback& onFailure, const Corvane::Core::WebResult& result);
    void LogRequest(HttpMethod method, const std::string& url, const WebRequest& request,
                    const Runtime::OrderedMap<std::string, std::string>& headers);
    void LogResponse(const std::string& url, const Corvane::Core::WebResult& result);
    bool IsAcceptedUploadUrl(const std::string& url) const;

    std::shared_ptr<Corvane::Core::WebClientBase> _httpClient;
    WebClientInfo _client;
    std::string _baseUrl;
    std::string _webToken;
    std::string _experiments;
    std::string _logBuffer;
};

} // namespace Quadrel::Core
