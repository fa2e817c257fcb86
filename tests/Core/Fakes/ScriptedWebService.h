#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/UploadFileRequest.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quadrel::Core::Testing {

/// A web service whose calls the test answers one by one, in the order they were sent.
class ScriptedWebService final : public IWebService
{
public:
    struct Call
    {
        Request Sent;
        ReplyReader Read;
        FailureCallback OnFailure;
    };

    void Send(Request request, ReplyReader read, FailureCallback onFailure) override
    {
        Calls.push_back({std::move(request), std::move(read), std::move(onFailure)});
    }
    void UploadFileAsync(std::shared_ptr<UploadFileRequest> request, std::function<void(bool)> onSuccess,
                         FailureCallback onFailure) override
    {
        Uploads.push_back({std::move(request), std::move(onSuccess), std::move(onFailure)});
    }
    void SetWebToken(std::string token) override { WebToken = std::move(token); }
    std::string GetHttpHost() const override { return "http://127.0.0.1"; }
    void SetExperimentsInfo(const std::optional<ExperimentVariants>& experiments) override
    {
        Experiments = experiments;
    }

    /// Answers the oldest open call with `body`.
    void Answer(const std::string& body)
    {
        const Call call = Take();
        call.Read(body)();
    }
    /// Answers the oldest open call with an accepted empty reply.
    void AnswerEmpty()
    {
        const Call call = Take();
        call.Read(std::nullopt)();
    }
    void Fail(WebError error)
    {
        const Call call = Take();
        call.OnFailure(std::move(error));
    }
    std::string Parameter(std::size_t call, const std::string& name) const
    {
        const auto parameters = Calls.at(call).Sent->GetParameters();
        const auto* value = parameters.Find(name);
        return value ? *value : "<absent>";
    }

    /// Answers the oldest open upload: accepted or refused, or failed when `failed`.
    void AnswerUpload(bool accepted, bool failed = false)
    {
        Upload& upload = Uploads.at(UploadsAnswered++);
        auto onSuccess = std::exchange(upload.OnSuccess, {});
        auto onFailure = std::exchange(upload.OnFailure, {});
        if (failed)
            onFailure(WebError());
        else
            onSuccess(accepted);
    }

    struct Upload
    {
        std::shared_ptr<UploadFileRequest> Sent;
        std::function<void(bool)> OnSuccess;
        FailureCallback OnFailure;
    };

    std::vector<Call> Calls;
    std::vector<Upload> Uploads;
    std::size_t UploadsAnswered = 0;
    std::size_t Answered = 0;
    std::string WebToken;
    std::optional<ExperimentVariants> Experiments;

private:
    /// The answered call lets go of its callbacks, which hold the caller.
    Call Take()
    {
        Call& call = Calls.at(Answered++);
        Call taken{call.Sent, std::exchange(call.Read, {}), std::exchange(call.OnFailure, {})};
        return taken;
    }
};

} // namespace Quadrel::Core::Testing
