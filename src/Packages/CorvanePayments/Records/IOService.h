#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Runtime/Object.h"

#include <memory>
#include <string>

namespace Corvane::Core {
class PreferencesBase;
}

namespace Corvane::Payments::IAP {

struct StoredText
{
    std::string Text;
    const std::string& ToString() const { return Text; }
};

using LoadStringResult = Core::Result<StoredText, Core::ErrorCode>;

/// A store of named texts, on which the records of purchases in flight and the risk-screen cache live.
class IOServiceBase : public IDisposable
{
public:
    void Dispose() override {}

    /// False for an empty id or text and for any failure.
    virtual bool SaveString(const std::string& id, const std::string& text, const std::string& extension) = 0;
    virtual bool Exists(const std::string& id, const std::string& extension) = 0;
    virtual void Delete(const std::string& id, const std::string& extension) = 0;
    /// An empty text counts as a failure.
    virtual LoadStringResult LoadString(const std::string& id, const std::string& extension) = 0;
    virtual std::string GenerateStorageId(const std::string& id, const std::string& extension) const = 0;
};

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

/// Texts as preferences; the preferences are saved after every change.
class PreferencesIOService final : public IOServiceBase
{
public:
    static constexpr bool IsSupported = true;

    PreferencesIOService(std::string keyPrefix, std::shared_ptr<Core::PreferencesBase> preferences) :
        _prefix(std::move(keyPrefix)), _preferences(std::move(preferences))
    {}

    bool SaveString(const std::string& id, const std::string& text, const std::string& extension) override;
    bool Exists(const std::string& id, const std::string& extension) override;
    void Delete(const std::string& id, const std::string& extension) override;
    LoadStringResult LoadString(const std::string& id, const std::string& extension) override;
    std::string GenerateStorageId(const std::string& id, const std::string& extension) const override;

private:
    std::string _prefix;
    std::shared_ptr<Core::PreferencesBase> _preferences;
};

} // namespace Corvane::Payments::IAP
