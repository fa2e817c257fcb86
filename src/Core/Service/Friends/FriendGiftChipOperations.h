#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/Friends/IFriendGiftChipOperations.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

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
