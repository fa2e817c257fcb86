#pragma once

#include "Core/Remote/Web/BasicWebRequest.h"
#include "Core/Remote/Web/UploadFileRequest.h"

#include <string>

namespace Quadrel::Core {

/// A file uploaded whole to an address that the feedback reply gave out.
class AwsUploadRequest final : public UploadFileRequest
{
public:
    static constexpr std::string_view ScreenshotContentType = "image/jpeg";
    static constexpr std::string_view LogContentType = "text/plain; charset=utf-8";

    AwsUploadRequest(std::string endPoint, std::string fileData, std::string contentType) :
        _endPoint(std::move(endPoint)), _fileData(std::move(fileData)), _contentType(std::move(contentType))
    {}

    HttpMethod Method() const override { return HttpMethod::Put; }
    ParameterEncoding Encoding() const override { return ParameterEncoding::UrlEncode; }
    std::string EndPoint() const override { return _endPoint; }
    bool ShouldLogRequest() const override { return false; }
    bool ShouldLogResponse() const override { return false; }
    bool UsesGameBaseUrl() const override { return false; }
    std::string ContentType() const override { return _contentType; }
    std::string Payload() const override { return _fileData; }

private:
    std::string _endPoint;
    std::string _fileData;
    std::string _contentType;
};

} // namespace Quadrel::Core
