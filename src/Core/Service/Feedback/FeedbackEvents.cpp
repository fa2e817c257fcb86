/*
 * Carries the feedback traffic from the game to the web service: support messages with their
 * uploads, player reports, legal complaints and queues of the latter two. Events take their
 * collaborators from FeedbackServices, send a request on Execute and end by raising success or
 * failure. A support message goes through two stages, first the form and then uploads to the
 * addresses in its reply, with a run number and an upload count deciding when it is over. Requests
 * finish later, so the callbacks hold the event itself.
 */
#include "Core/Service/Feedback/FeedbackEvents.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/Feedback/AwsUploadRequest.h"
#include "Core/Remote/Web/Feedback/DSAReportRequest.h"
#include "Core/Remote/Web/Feedback/FeedbackRequest.h"
#include "Core/Remote/Web/Feedback/ReportRequest.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/WebSalts.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Json/JsonValue.h"
#include "Runtime/DateTime.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

std::int64_t NowUnixSeconds()
{
    return DateTime::UtcNow().ToUnixSeconds();
}

/// The report reply is a JSON text: the number 1 and the string "1" both read as "1".
std::string ReportOutcome(const std::optional<std::string>& body)
{
    // No body gives an empty outcome, which is handled like any other text that is compared with
    // the success value.
    if (!body)
        return {};
    try {
        const Platform::JsonValue value = Platform::JsonValue::Parse(*body);
        // A JSON string is taken without its quotes; ToString would be wrong for it, as
        // serialising "1" keeps them.
        return value.IsString() ? value.AsString() : value.ToString();
    } catch (const std::exception&) {
        // A body that is not JSON is compared as it stands, so a malformed reply does not throw
        // out of the reply handler.
        return *body;
    }
}

} // namespace

// Salts, version, build number and device type are copied once here, while the model and user are
// shared objects whose later changes the events see. Logs are read through a function, when the
// diagnostic text is built, so they include what was written up to then.
FeedbackServices FeedbackServices::FromLocator(const Pellacor::ServiceLocating::IServiceLocator& locator)
{
    const WebSalts salts = WebSalts::FromSettings(Platform::Get<Platform::Settings>());
    return {.Web = locator.Get<IWebService>(),
            .Loading = locator.Get<ILoadingController>(),
            .Model = locator.Get<FeedbackModel>(),
            .User = locator.Get<UserModel>(),
            .Device = locator.Get<TarvoDeviceInfo>(),
            .FeedbackSalt = salts.Feedback,
            .ReportSalt = salts.Report,
            .AppVersion = BuildInfo::Version(),
            .BuildNumber = BuildInfo::BuildNumber(),
            .DeviceType = std::string(BuildInfo::DeviceTypeStr()),
            .ReadLogs = [] { return Logger::ReadLogs(); }};
}

AwsUploadEvent::AwsUploadEvent(std::shared_ptr<IWebService> web, std::string uploadUrl, UploadFileType fileType,
                               std::string data, std::function<void(bool)> onComplete) :
    _web(std::move(web)), _uploadUrl(std::move(uploadUrl)), _fileType(fileType), _data(std::move(data)),
    _onComplete(std::move(onComplete))
{}

std::string AwsUploadEvent::ContentTypeOf(UploadFileType fileType)
{
    switch (fileType) {
    case UploadFileType::Image: return std::string(AwsUploadRequest::ScreenshotContentType);
    case UploadFileType::Log: return std::string(AwsUploadRequest::LogContentType);
    }
    // Not reached for the two named types; a value cast from another number gets an empty content
    // type.
    return {};
}

void AwsUploadEvent::Execute()
{
    Attempt();
}

void AwsUploadEvent::Attempt()
{
    // Counts before sending: calls 1, 2 and 3 upload, and call 4 reports false. Since Execute does
    // not reset the count, an instance serves one upload.
    if (++_attempts > RetryCount) {
        if (_onComplete)
            _onComplete(false);
        return;
    }
    // StartUpload keeps no pointer to this event, so the callbacks' hold on it carries it through
    // the retries.
    const auto self = Runtime::Self(this);
    _web->UploadFileAsync(
        std::make_shared<AwsUploadRequest>(_uploadUrl, _data, ContentTypeOf(_fileType)),
        [self](bool accepted) {
            // A refusal and a WebError use up attempts from the same count.
            if (!accepted) {
                self->Attempt();
            } else if (self->_onComplete) {
                self->_onComplete(true);
            }
        },
        [self](const WebError&) { self->Attempt(); });
}

FeedbackEvent::FeedbackEvent(FeedbackServices services, bool authenticated, bool skipLoading) :
    _s(std::move(services)), _authenticated(authenticated), _skipLoading(skipLoading)
{}

// Resolves the services once, at construction; later runs reuse them and do not ask the locator
// again.
FeedbackEvent::FeedbackEvent(const Pellacor::ServiceLocating::IServiceLocator& locator, bool authenticated,
                             bool skipLoading) :
    FeedbackEvent(FeedbackServices::FromLocator(locator), authenticated, skipLoading)
{}

void FeedbackEvent::Execute()
{
    // One instance serves every automatic report of the run: each run starts afresh, under the user signed in now.
    ++_run;
    _finished = false;
    _uploadsUnderWay = 0;
    if (!_skipLoading && _s.Loading)
        _s.Loading->Show();
    Logger::Info("Sending user feedback ...");
    // Looked up on each run, so a reused event follows a change of user. A user without an id is
    // sent as "-1", like an unauthenticated sender.
    const std::string userId = _authenticated ? _s.User->UserId.value_or("-1") : "-1";
    auto request = std::make_shared<FeedbackRequest>(FeedbackRequest::Form{.SupportMessage = _s.Model->Message,
                                                                           .Email = _s.Model->Email,
                                                                           .UserId = userId,
                                                                           .Origin = _s.Model->Origin,
                                                                           .ClientAppVersion = _s.AppVersion,
                                                                           .DeviceType = _s.DeviceType,
                                                                           .UnixSeconds = NowUnixSeconds()},
                                                     _s.FeedbackSalt);
    const auto self = Runtime::Self(this);
    // Fixes the number of this run for both callbacks. If run 1 is answered after run 2 has
    // started, 1 no longer equals _run and the answer is ignored.
    const std::uint64_t run = _run;
    _s.Web->SendRequest<FeedbackResponse>(
        std::move(request),
        [self, run](const FeedbackResponse& reply) {
            if (run == self->_run)
                self->OnFeedbackSent(reply);
        },
        [self, run](const WebError& error) {
            if (run == self->_run)
                self->OnFeedbackFailed(error);
        });
}

void FeedbackEvent::OnFeedbackFailed(const WebError& error)
{
    Logger::Error("Feedback Error!\n" + error.ErrorMessage());
    // The state is reset before listeners are told, so one that calls Execute again from its
    // handler keeps its new run intact.
    Finish();
    OnEventFailed(std::make_shared<WebError>(error));
}

void FeedbackEvent::OnFeedbackSent(const FeedbackResponse& reply)
{
    // A reply with any status but 1 is a refusal and starts no uploads, even if it names upload
    // addresses.
    if (reply.Status != 1) {
        Logger::Info("Feedback Failure!");
        Finish();
        OnEventFailed(reply.ErrorCode == FeedbackResponse::FeedbackLimitReached
                          ? std::make_shared<WebError>(ErrorType::FeedbackLimitReached)
                          : std::make_shared<WebError>());
        return;
    }
    Logger::Info("Feedback Success");
    const std::uint64_t run = _run;
    // Held apart from the model, which Finish clears; a log upload that fails immediately would
    // otherwise take the bytes away before the image is sent.
    const std::optional<std::string> screenshot = _s.Model->ScreenShotBytes;
    const bool log = !reply.LogUploadUrl.empty();
    const bool image = screenshot && !reply.ScreenshotUploadUrl.empty();
    // An upload needs an address, and the image also needs a screenshot. An image address without
    // a screenshot counts 0, so with no log address the run succeeds straight away.
    _uploadsUnderWay = (log ? 1 : 0) + (image ? 1 : 0);
    if (_uploadsUnderWay == 0) {
        Finish();
        OnEventSucceeded();
        return;
    }
    // The count above must be complete by now, since an upload may report back before StartUpload
    // returns. The diagnostic text is built here, while the model still holds the message.
    if (log)
        StartUpload(run, reply.LogUploadUrl, UploadFileType::Log, DiagnosticText(_s.Model->Message));
    if (image)
        StartUpload(run, reply.ScreenshotUploadUrl, UploadFileType::Image, *screenshot);
}

// The run number comes from the caller and not from _run, because a failure reported by the first
// upload may lead a listener to start a new run before the second is begun.
void FeedbackEvent::StartUpload(std::uint64_t run, const std::string& url, UploadFileType type, std::string data)
{
    const auto self = Runtime::Self(this);
    New<AwsUploadEvent>(_s.Web, url, type, std::move(data), [self, run](bool success) {
        self->OnUploadCompleted(run, success);
    })->Execute();
}

void FeedbackEvent::OnUploadCompleted(std::uint64_t run, bool success)
{
    // Drops results of an older run and those arriving after this run has ended. After one upload
    // fails, the other still goes on, but its result changes nothing.
    if (run != _run || _finished)
        return;
    if (!success) {
        Finish();
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, "upload file failed."));
        return;
    }
    // From 2 the first success leaves 1 and returns; from 1 the success leaves 0 and falls through
    // to the end of the run.
    if (--_uploadsUnderWay > 0)
        return;
    Finish();
    OnEventSucceeded();
}

// Common end of a run for success and failure. It raises no event itself: callers do so
// afterwards, once the state is settled.
void FeedbackEvent::Finish()
{
    _finished = true;
    _uploadsUnderWay = 0;
    // Wipes the message and screenshot on failure as well, so they must be set again before
    // another attempt.
    _s.Model->Clear();
    if (!_skipLoading && _s.Loading)
        _s.Loading->Hide();
}

// Builds the text from what is available: device lines need a device, while the version line and
// message are present in any case. Version 1.2 with build 34 reads "App Version: v1.2(34)".
std::string FeedbackEvent::DiagnosticText(const std::string& message) const
{
    std::string text;
    if (_s.Device) {
        text += "\n\nDevice Name: " + _s.Device->DeviceName() + " - " + _s.Device->Manufacturer() + " - " +
                _s.Device->DeviceModel();
        text += "\nSystem Version: " + _s.Device->OperatingSystem();
    }
    text += Format("\nApp Version: v{0}({1})", _s.AppVersion, _s.BuildNumber);
    if (_s.Device)
        text += Format("\nScreen Width/Height : {0}/{1}", _s.Device->ScreenWidth(), _s.Device->ScreenHeight());
    text += "\n" + message + "\n\n\n";
    if (_s.ReadLogs)
        text += _s.ReadLogs().value_or("");
    return text;
}

ReportEvent::ReportEvent(FeedbackServices services, ReportData data) : _s(std::move(services)), _data(std::move(data))
{}

void ReportEvent::Execute()
{
    // Shown with a limit of 15 seconds, unlike the feedback form's loading screen, which stays
    // until Finish hides it.
    if (_s.Loading)
        _s.Loading->ShowWithTimeout(TimeSpan::FromSeconds(15), {});
    const auto self = Runtime::Self(this);
    // The time stamp is taken now, so a report that waited in a queue carries the time it is sent,
    // not the time it was created.
    _s.Web->Send(
        std::make_shared<ReportRequest>(_data, _s.ReportSalt, NowUnixSeconds()),
        [self](const std::optional<std::string>& body) -> std::function<void()> {
            // Works in two steps: the body is parsed as this handler runs, and the returned
            // function then touches the loading screen and raises the event.
            return [self, text = ReportOutcome(body)] {
                if (self->_s.Loading)
                    self->_s.Loading->Hide();
                if (text == ResultSuccess) {
                    Logger::Info("Report Success");
                    self->OnEventSucceeded();
                } else {
                    Logger::Info("Report Failure!");
                    self->OnEventFailed(std::make_shared<WebError>());
                }
            };
        },
        [self](const WebError& error) {
            if (self->_s.Loading)
                self->_s.Loading->Hide();
            Logger::Error("Report Error!\n" + error.ErrorMessage());
            // Listeners get a default WebError; the message of the actual one goes to the log
            // alone.
            self->OnEventFailed(std::make_shared<WebError>());
        });
}

DSAReportEvent::DSAReportEvent(std::shared_ptr<IWebService> web, Complaint complaint) :
    _web(std::move(web)), _complaint(std::move(complaint))
{}

void DSAReportEvent::Execute()
{
    const DSAReportData& data = _complaint.Data;
    // Email is judged first, then the message data, then the complaint text, and listeners hear of
    // the first problem only. A complaint lacking both a mandatory address and a text fails with
    // InvalidMail.
    if (_complaint.IsEmailMandatory && (data.Email.empty() || !Util::ValidateEmail(data.Email))) {
        OnEventFailed(std::make_shared<Error>(ErrorType::InvalidMail, "Given mail is empty or not valid"));
        return;
    }
    if (data.Data.empty()) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, "Message Id is null"));
        return;
    }
    if (data.UserComplaint.empty()) {
        OnEventFailed(std::make_shared<Error>(ErrorType::EmptyMessage, "Complaint message can not be null."));
        return;
    }
    auto request = std::make_shared<DSAReportRequest>();
    request->SetParameters(data);
    const auto self = Runtime::Self(this);
    // Two kinds of failure stay distinct: a reply without success gives RestError, and a failed
    // request passes on a copy of its WebError.
    _web->SendRequest<DSAReportResponse>(
        std::move(request),
        [self](const DSAReportResponse& reply) {
            if (reply.IsSuccess)
                self->OnEventSucceeded();
            else
                self->OnEventFailed(std::make_shared<Error>(ErrorType::RestError, "Sending DSA report is not success"));
        },
        [self](const WebError& error) { self->OnEventFailed(std::make_shared<WebError>(error)); });
}

MultipleReportsEvent::MultipleReportsEvent(const FeedbackServices& services,
                                           std::optional<std::vector<ReportData>> reports,
                                           std::optional<std::vector<DSAReportEvent::Complaint>> complaints)
{
    // Either list may be absent. Complaints enter the queue first and need just the web service,
    // while reports take a copy of the whole set for their salt and loading screen.
    if (complaints) {
        for (auto& complaint : *complaints)
            Enqueue(New<DSAReportEvent>(services.Web, std::move(complaint)));
    }
    if (reports) {
        for (auto& report : *reports)
            Enqueue(New<ReportEvent>(services, std::move(report)));
    }
}

} // namespace Quadrel::Core
