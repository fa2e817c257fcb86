#pragma once

#include "Core/Remote/Web/Feedback/FeedbackResponses.h"
#include "Core/Service/Feedback/AwsUploadEvent.h"
#include "Core/Service/Feedback/FeedbackServices.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <cstdint>
#include <string>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
} // namespace Pellacor::ServiceLocating

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
