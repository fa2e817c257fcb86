#pragma once

#include "Core/Preferences/IFileSystemSyncer.h"
#include "Core/Preferences/IPrefs.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace Quadrel::Core {

/// The preferences of "playerData.dot": one map of values in memory, saved whole to the file in the .NET remoting
/// binary format after every change. A save replaces the file atomically, readable by its owner only, so that a crash
/// leaves the old preferences or the new. A damaged file is logged and read as empty. Main thread only.
class BinaryPrefs final : public IPrefs
{
public:
    static constexpr std::string_view FileName = "playerData.dot";

    BinaryPrefs(const std::filesystem::path& directoryPath, std::shared_ptr<IFileSystemSyncer> fileSystemSyncer);

    std::vector<std::string> GetAllKeys() const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    /// Writes the whole map. A failure to write the file is logged and leaves the map as it is; it never throws.
    void Save() override;
    /// Whether the latest save could not write the file.
    bool LastSaveFailed() const { return _lastSaveFailed; }
    /// The keys whose loss costs the player at the next start. A failed save that leaves a change of one of them
    /// unwritten is reported to `UnkeptData`; the failures of every other save are only logged.
    void SetVitalKeys(std::vector<std::string> keys);

    const PrefValue* Find(std::string_view key) const override;
    void SetValue(std::string_view key, PrefValue value) override;

    const std::filesystem::path& FilePath() const { return _filePath; }

    /// The map as one stream of the format, and back. `Read` throws `NrbfException` for a damaged stream.
    static std::string Write(const std::map<std::string, PrefValue, std::less<>>& map, bool everHeldEntries);
    static std::map<std::string, PrefValue, std::less<>> Read(std::string_view stream, bool* everHeldEntries = nullptr);

private:
    void Load();

    std::filesystem::path _filePath;
    std::map<std::string, PrefValue, std::less<>> _dataMap;
    std::shared_ptr<IFileSystemSyncer> _fileSystemSyncer;
    /// A dictionary that once held entries keeps a bucket count, and so a pair array, when emptied.
    bool _everHeldEntries = false;
    bool _lastSaveFailed = false;
    std::set<std::string, std::less<>> _vitalKeys;
    /// A vital key changed since the last save that reached the file.
    bool _vitalChangeUnsaved = false;
};

} // namespace Quadrel::Core
