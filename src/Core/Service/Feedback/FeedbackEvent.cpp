/*
 * Sends the user's message to support and, once it is accepted, uploads a diagnostic text and a
 * screenshot to the addresses in the reply. Execute starts a numbered run, the reply decides how
 * many uploads follow, and the last upload to succeed or the first to fail ends the run. Callbacks
 * carry their run number, so a late answer cannot disturb a newer run. Finish resets the shared
 * model before listeners hear the outcome.
 */
#include "Core/Service/Feedback/FeedbackEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Device/DeviceTypeExtensions.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/Feedback/FeedbackRequest.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/Feedback/AwsUploadEvent.h"
#include "Core/Service/Feedback/FeedbackServices.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

std::int64_t NowUnixSeconds()
{
    return DateTime::UtcNow().ToUnixSeconds();
}

} // namespace

FeedbackEvent::FeedbackEvent(FeedbackServices services, bool authenticated, bool skipLoading) :
    _s(std::move(services)), _authenticated(authenticated), _skipLoading(skipLoading)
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
    // Without authentication, or when the user has no id yet, the form carries "-1".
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
    // Copied so that the callbacks compare their own run with the current one; reading _run inside
    // them would always match.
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
    // Finish comes before the event is raised: a listener may start the next run, and a later
    // Finish would mark that run as finished.
    Finish();
    OnEventFailed(std::make_shared<WebError>(error));
}

void FeedbackEvent::OnFeedbackSent(const FeedbackResponse& reply)
{
    if (reply.Status != 1) {
        Logger::Info("Feedback Failure!");
        Finish();
        // The feedback limit keeps its own error type so listeners can tell it apart; other
        // refusals become a default WebError.
        OnEventFailed(reply.ErrorCode == FeedbackResponse::FeedbackLimitReached
                          ? std::make_shared<WebError>(ErrorType::FeedbackLimitReached)
                          : std::make_shared<WebError>());
        return;
    }
    Logger::Info("Feedback Success");
    const std::uint64_t run = _run;
    // A copy, because an upload that fails at once reaches Finish, which clears the model before
    // the screenshot is sent.
    const std::optional<std::string> screenshot = _s.Model->ScreenShotBytes;
    const bool log = !reply.LogUploadUrl.empty();
    const bool image = screenshot && !reply.ScreenshotUploadUrl.empty();
    // Counted before either upload starts. If the log finished at once with the count at 1, the
    // run would end before the screenshot began. Both addresses and a screenshot give 2; a log
    // address alone gives 1.
    _uploadsUnderWay = (log ? 1 : 0) + (image ? 1 : 0);
    if (_uploadsUnderWay == 0) {
        Finish();
        OnEventSucceeded();
        return;
    }
    if (log)
        StartUpload(run, reply.LogUploadUrl, UploadFileType::Log, DiagnosticText(_s.Model->Message));
    if (image)
        StartUpload(run, reply.ScreenshotUploadUrl, UploadFileType::Image, *screenshot);
}

void FeedbackEvent::StartUpload(std::uint64_t run, const std::string& url, UploadFileType type, std::string data)
{
    const auto self = Runtime::Self(this);
    New<AwsUploadEvent>(_s.Web, url, type, std::move(data), [self, run](bool success) {
        self->OnUploadCompleted(run, success);
    })->Execute();
}

void FeedbackEvent::OnUploadCompleted(std::uint64_t run, bool success)
{
    // Gives a run at most one outcome. If the log fails and the screenshot then succeeds, the
    // failure has set _finished and the success is dropped.
    if (run != _run || _finished)
        return;
    if (!success) {
        Finish();
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, "upload file failed."));
        return;
    }
    // With two uploads the first success leaves 1 and waits; the second reaches 0 and ends the
    // run.
    if (--_uploadsUnderWay > 0)
        return;
    Finish();
    OnEventSucceeded();
}

void FeedbackEvent::Finish()
{
    _finished = true;
    _uploadsUnderWay = 0;
    _s.Model->Clear();
    // Same condition as in Execute, so a run that showed no loading screen hides none.
    if (!_skipLoading && _s.Loading)
        _s.Loading->Hide();
}

std::string FeedbackEvent::DiagnosticText(const std::string& message) const
{
    std::string text;
    // The device is optional: without it the text starts at the app version, and the screen size
    // is left out too.
    if (_s.Device) {
        text += "\n\nDevice Name: " + _s.Device->DeviceName() + " - " + _s.Device->Manufacturer() + " - " +
                _s.Device->DeviceModel();
        text += "\nSystem Version: " + _s.Device->OperatingSystem();
    }
    text += Format("\nApp Version: v{0}({1})", _s.AppVersion, _s.BuildNumber);
    if (_s.Device)
        text += Format("\nScreen Width/Height : {0}/{1}", _s.Device->ScreenWidth(), _s.Device->ScreenHeight());
    text += "\n" + message + "\n\n\n";
    // Logs go last, after the message; a missing reader or an empty result adds nothing.
    if (_s.ReadLogs)
        text += _s.ReadLogs().value_or("");
    return text;
}

} // namespace Quadrel::Core
