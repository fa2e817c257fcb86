/*
 * Uploads one piece of data through the web service, repeating at once on refusal or error until
 * it succeeds or the attempts run out. The completion callback, if set, then gets true or false.
 */
#include "Core/Service/Feedback/AwsUploadEvent.h"

#include "Core/Remote/Web/Feedback/AwsUploadRequest.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/ServiceLocating/IServiceLocator.h"

namespace Quadrel::Core {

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
    // Reached for a value outside the enum.
    return {};
}

void AwsUploadEvent::Execute()
{
    Attempt();
}

void AwsUploadEvent::Attempt()
{
    // With RetryCount 3, attempts 1 to 3 upload and the fourth entry reports failure. The count is
    // never reset, so a new upload needs a new instance.
    if (++_attempts > RetryCount) {
        if (_onComplete)
            _onComplete(false);
        return;
    }
    const auto self = Runtime::Self(this);
    // The data is passed without a move because a retry sends it again.
    _web->UploadFileAsync(
        std::make_shared<AwsUploadRequest>(_uploadUrl, _data, ContentTypeOf(_fileType)),
        [self](bool accepted) {
            if (!accepted) {
                self->Attempt();
            } else if (self->_onComplete) {
                self->_onComplete(true);
            }
        },
        [self](const WebError&) { self->Attempt(); });
}

} // namespace Quadrel::Core
