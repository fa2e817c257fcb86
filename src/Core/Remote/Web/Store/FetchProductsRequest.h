#pragma once

#include "Core/Remote/Web/GetRequest.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The store's catalogue; each setter adds its parameter in the order of the calls.
class FetchProductsRequest final : public GetRequest
{
public:
    FetchProductsRequest() : GetRequest("product/mobile") {}

    void SetClientOs(std::string value) { AddParameter("client_os", std::move(value)); }
    void SetUserId(std::string value) { AddParameter("uid", std::move(value)); }
    void SetGroupId(std::string value) { AddParameter("group_id", std::move(value)); }
    void SetIsAlmostFreeActive(bool value) { AddParameter("is_almost_free_active", value); }
    void SetStoreLayout(std::int32_t value) { AddParameter("store_layout", value); }
};

} // namespace Quadrel::Core
