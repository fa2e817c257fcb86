#pragma once

#include "Packages/CorvanePayments/Records/IOServiceBase.h"
#include "Runtime/Object.h"

#include <string>

namespace Corvane::Payments::IAP {

/// Texts as files of a folder under the persistent data folder. A text is written beside its file and renamed over
/// it, so that a failed write leaves the earlier content in place.
class FileIOService final : public IOServiceBase
{
public:
    /// The purchaser keeps its records in the preferences, whatever the platform.
    static constexpr bool IsSupported = false;

    /// `folder` is the folder itself; the caller joins it to the persistent data folder.
    explicit FileIOService(std::string folder) : _folder(std::move(folder)) {}

    bool SaveString(const std::string& id, const std::string& text, const std::string& extension) override;
    bool Exists(const std::string& id, const std::string& extension) override;
    void Delete(const std::string& id, const std::string& extension) override;
    LoadStringResult LoadString(const std::string& id, const std::string& extension) override;
    std::string GenerateStorageId(const std::string& id, const std::string& extension) const override;

private:
    std::string _folder;
};

} // namespace Corvane::Payments::IAP
