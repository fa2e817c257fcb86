#pragma once

#include "Core/Utils/Events/QueueableEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

class IWebService;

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

} // namespace Quadrel::Core
