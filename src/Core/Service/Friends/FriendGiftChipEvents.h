#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Service/Friends/IFriendGiftChipOperations.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// Collects the chips friends sent: reports first, then hands on the chips (0 after a failure).
class FriendGiftChipCollectEvent final : public QueueableWebEvent<FriendGiftChipCollectResponse, IWebService>
{
public:
    FriendGiftChipCollectEvent(std::shared_ptr<IWebService> web, std::string friendUids);

    Event<std::int64_t> OnCompletedWithData;

protected:
    IWebService::Request GenerateRequest() override;
    void OnWebRequestSuccess(FriendGiftChipCollectResponse response) override;
    void OnWebRequestFailure(WebError error) override;

private:
    std::string _friendUids;
};

/// Sends chips to friends: reports first, then hands on the error, or null on success.
class FriendGiftChipSendEvent final : public QueueableWebEvent<FriendGiftChipSendResponse, IWebService>
{
public:
    FriendGiftChipSendEvent(std::shared_ptr<IWebService> web, std::string friendUids);

    Event<ErrorPtr> OnCompletedWithData;

protected:
    IWebService::Request GenerateRequest() override;
    void OnWebRequestSuccess(FriendGiftChipSendResponse response) override;
    void OnWebRequestFailure(WebError error) override;

private:
    std::string _friendUids;
};

/// Today's chip gifts between friends: reports first, then hands on a new model (none after a failure).
class FriendGiftChipStatusEvent final : public QueueableWebEvent<FriendGiftChipStatusResponse, IWebService>
{
public:
    explicit FriendGiftChipStatusEvent(std::shared_ptr<IWebService> web);

    Event<std::optional<FriendGiftChipStatusModel>> OnCompletedWithData;

protected:
    IWebService::Request GenerateRequest() override;
    void OnWebRequestSuccess(FriendGiftChipStatusResponse response) override;
    void OnWebRequestFailure(WebError error) override;
};

/// The friends manager's chip gifts over the three operations, each run once per call.
class FriendGiftChipOperations final : public IFriendGiftChipOperations
{
public:
    explicit FriendGiftChipOperations(std::shared_ptr<IWebService> web) : _web(std::move(web)) {}

    Task<std::optional<FriendGiftChipStatusModel>> FetchStatus() override;
    Task<ErrorPtr> Send(std::string uids) override;
    Task<std::int64_t> Collect(std::string uids) override;

private:
    std::shared_ptr<IWebService> _web;
};

} // namespace Quadrel::Core
