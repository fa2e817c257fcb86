#pragma once

#include "Core/Remote/Web/Feedback/DSAReportRequest.h"
#include "Core/Remote/Web/Feedback/FeedbackResponses.h"
#include "Core/Remote/Web/Feedback/ReportRequest.h"
#include "Core/Utils/Events/ChainEvent.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Core {
class DeviceInfoBase;
}
namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class FeedbackModel;
class ILoadingController;
class IWebService;
class UserModel;

/// What the messages from the user to the operators are built from.
struct FeedbackServices
{
    std::shared_ptr<IWebService> Web;
    /// None: no overlay.
    std::shared_ptr<ILoadingController> Loading;
    std::shared_ptr<FeedbackModel> Model;
    std::shared_ptr<UserModel> User;
    /// None: the diagnostic text names no device.
    std::shared_ptr<Corvane::Core::DeviceInfoBase> Device;
    std::string FeedbackSalt;
    std::string ReportSalt;
    std::string AppVersion;
    int BuildNumber = 0;
    std::string DeviceType;
    /// The text of the app's log files, when there are any.
    std::function<std::optional<std::string>()> ReadLogs;

    /// From the master context and the packaged settings.
    static FeedbackServices FromLocator(const Pellacor::ServiceLocating::IServiceLocator& locator);
};

enum class UploadFileType : std::int32_t { Image = 0, Log = 1 };

/// One file PUT to an address that the feedback reply handed out, tried up to `RetryCount` times at once after
/// each refusal or failure. The outcome comes only through the completion callback.
class AwsUploadEvent final : public QueueableEvent<>
{
public:
    static constexpr int RetryCount = 3;

    AwsUploadEvent(std::shared_ptr<IWebService> web, std::string uploadUrl, UploadFileType fileType, std::string data,
                   std::function<void(bool)> onComplete);

    void Execute() override;

    static std::string ContentTypeOf(UploadFileType fileType);

private:
    void Attempt();

    std::shared_ptr<IWebService> _web;
    std::string _uploadUrl;
    UploadFileType _fileType;
    std::string _data;
    std::function<void(bool)> _onComplete;
    int _attempts = 0;
};

/// The user's message to support, then the upload of a diagnostic text with the app's logs and of the screenshot
/// when there is one. Reusable: each run reads the signed-in user and ignores the uploads of an earlier run.
class FeedbackEvent final : public QueueableEvent<>
{
public:
    FeedbackEvent(FeedbackServices services, bool authenticated, bool skipLoading);
    FeedbackEvent(const Pellacor::ServiceLocating::IServiceLocator& locator, bool authenticated, bool skipLoading);

    void Execute() override;

    /// The text uploaded with every accepted feedback.
    std::string DiagnosticText(const std::string& message) const;

private:
    void OnFeedbackSent(const FeedbackResponse& reply);
    void OnFeedbackFailed(const WebError& error);
    void OnUploadCompleted(std::uint64_t run, bool success);
    void StartUpload(std::uint64_t run, const std::string& url, UploadFileType type, std::string data);
    void Finish();

    FeedbackServices _s;
    bool _authenticated;
    bool _skipLoading;
    int _uploadsUnderWay = 0;
    /// Tells the uploads of this run from those of an earlier one.
    std::uint64_t _run = 0;
    bool _finished = true;
};

/// A report of another player.
class ReportEvent final : public QueueableEvent<>
{
public:
    static constexpr std::string_view ResultSuccess = "1";

    ReportEvent(FeedbackServices services, ReportData data);

    void Execute() override;

private:
    FeedbackServices _s;
    ReportData _data;
};

/// A legal complaint about a chat message, checked before it is sent.
class DSAReportEvent final : public QueueableEvent<>
{
public:
    struct Complaint
    {
        DSAReportData Data;
        bool IsEmailMandatory = false;
    };

    DSAReportEvent(std::shared_ptr<IWebService> web, Complaint complaint);

    void Execute() override;

private:
    std::shared_ptr<IWebService> _web;
    Complaint _complaint;
};

/// The complaints, then the reports of one report form, one after another; the first failure ends the chain.
class MultipleReportsEvent final : public ChainEvent
{
public:
    MultipleReportsEvent(const FeedbackServices& services, std::optional<std::vector<ReportData>> reports,
                         std::optional<std::vector<DSAReportEvent::Complaint>> complaints);
};

} // namespace Quadrel::Core
