#pragma once

#include "Packages/CorvanePayments/Catalog/JsonCatalogSerializerCommon.h"

#include <optional>

namespace Corvane::Payments::IAP {

/// The cached catalogue in a file; its folder is made when missing.
class FileCatalogSerializer final : public JsonCatalogSerializerCommon
{
public:
    /// An empty path keeps no file: no catalogue is found, and one saved is not kept.
    explicit FileCatalogSerializer(std::string filePath) : _filePath(std::move(filePath)) {}

protected:
    bool IsCatalogPresent() override;
    std::optional<std::string> ReadCatalog() override;
    void WriteCatalog(const std::string& contents) override;

private:
    std::string _filePath;
};

} // namespace Corvane::Payments::IAP
