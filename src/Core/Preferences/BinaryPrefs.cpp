/*
 * Keeps typed values in a sorted map and mirrors the whole map to one file. The constructor
 * prepares the directory and loads the file; SetValue changes the map and saves at once, while
 * DeleteKey leaves the file to the next save. Read and Write translate between the map and a
 * serialized dictionary, with PrefCodecs converting each value. Two flags live across saves:
 * whether the dictionary ever held entries, which shapes the output, and whether a change of a
 * vital key still waits for the file.
 */
#include "Core/Preferences/BinaryPrefs.h"

#include "Core/Logging/Logger.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/UnkeptData.h"
#include "Platform/Storage/Files.h"

namespace Quadrel::Core {

namespace fs = std::filesystem;

std::optional<std::string> IPrefs::GetString(std::string_view key, std::optional<std::string> defaultValue) const
{
    const auto* value = Find(key);
    if (!value)
        return defaultValue;
    // The monostate is what SetString stores for an absent text. It is caught before Unwrap, which
    // is asked for a string.
    if (std::holds_alternative<std::monostate>(*value))
        return std::nullopt;
    return PrefCodecs::Unwrap<std::string>(*value);
}

void IPrefs::SetString(std::string_view key, std::optional<std::string> value)
{
    SetValue(key, value ? PrefValue(std::move(*value)) : PrefValue(std::monostate{}));
}

BinaryPrefs::BinaryPrefs(const fs::path& directoryPath, std::shared_ptr<IFileSystemSyncer> fileSystemSyncer) :
    _fileSystemSyncer(std::move(fileSystemSyncer))
{
    _fileSystemSyncer->Sync();
    fs::create_directories(directoryPath);
    _filePath = directoryPath / FileName;
    Platform::RemoveStaleTemporaries(_filePath);
    Load();
}

void BinaryPrefs::Load()
{
    std::error_code missing;
    // With the error code, a check that fails counts as no file instead of throwing out of the
    // constructor.
    if (!fs::exists(_filePath, missing))
        return;
    // A file far larger than any preferences is not read into memory at all.
    if (fs::file_size(_filePath) > Nrbf::MaxStreamSize) {
        Logger::Error("[BinaryPrefs]:: The preferences file is larger than any that the game writes");
        return;
    }
    const auto bytes = Platform::ReadFile(_filePath);
    try {
        // Read sets the flag as its last step, so a stream that throws midway changes neither the
        // flag nor the map.
        _dataMap = Read(bytes, &_everHeldEntries);
    } catch (const std::exception& error) {
        Logger::Error("[BinaryPrefs]:: " + std::string(error.what()));
        _dataMap.clear();
        return;
    }
    // Placeholders are dropped before a getter can meet them, and the next save leaves them out of
    // the file. Erase already returns the following entry, so the iterator advances by hand only
    // when nothing was removed.
    for (auto entry = _dataMap.begin(); entry != _dataMap.end();) {
        if (std::holds_alternative<PrefPlaceholder>(entry->second)) {
            Logger::Info("[BinaryPrefs]::TypeLoadExceptionHolderCleaner:: " + entry->first + " is clean.");
            entry = _dataMap.erase(entry);
        } else {
            ++entry;
        }
    }
    std::string keys = "[BinaryPrefs] Printing:";
    for (const auto& [key, value] : _dataMap)
        keys.append("\n").append(key);
    Logger::Info(keys);
}

std::vector<std::string> BinaryPrefs::GetAllKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : _dataMap)
        keys.push_back(key);
    return keys;
}

bool BinaryPrefs::HasKey(std::string_view key) const
{
    return _dataMap.contains(key);
}

void BinaryPrefs::DeleteKey(std::string_view key)
{
    if (const auto found = _dataMap.find(key); found != _dataMap.end())
        _dataMap.erase(found);
}

void BinaryPrefs::DeleteAll()
{
    // The flag for past entries is left as it is, so a map that once had entries is still written
    // as an emptied dictionary, not as a new one.
    _dataMap.clear();
    Save();
}

const PrefValue* BinaryPrefs::Find(std::string_view key) const
{
    const auto found = _dataMap.find(key);
    return found == _dataMap.end() ? nullptr : &found->second;
}

void BinaryPrefs::SetVitalKeys(std::vector<std::string> keys)
{
    // Replaces the earlier set of keys; a vital change that is already pending stays pending.
    _vitalKeys = {std::make_move_iterator(keys.begin()), std::make_move_iterator(keys.end())};
}

void BinaryPrefs::SetValue(std::string_view key, PrefValue value)
{
    // While a vital change is pending the comparison is skipped. Otherwise, after a failed save,
    // setting the same value again would equal the one in memory and lower the flag, although the
    // file still lacks the change.
    if (_vitalKeys.contains(key) && !_vitalChangeUnsaved) {
        // Setting a vital key to the value it holds loses nothing when the save fails. Values of registered classes
        // have no equality of their own; their stored forms are compared.
        const auto held = _dataMap.find(key);
        bool same = false;
        if (held != _dataMap.end()) {
            try {
                const std::map<std::string, PrefValue, std::less<>> before{{std::string(key), held->second}};
                const std::map<std::string, PrefValue, std::less<>> after{{std::string(key), value}};
                // Both maps hold just this one key, so a difference between the streams comes from
                // the value. A key not held before, or a value that cannot be encoded, counts as
                // changed.
                same = Write(before, true) == Write(after, true);
            } catch (const std::exception&) {
                same = false;
            }
        }
        _vitalChangeUnsaved = !same;
    }
    _dataMap.insert_or_assign(std::string(key), std::move(value));
    _everHeldEntries = true;
    Save();
}

void BinaryPrefs::Save()
{
    std::string stream;
    try {
        stream = Write(_dataMap, _everHeldEntries);
    } catch (const std::exception& error) {
        // Nothing is written: the file keeps the preferences of the last save that succeeded.
        Logger::Error("[BinaryPrefs]::Save: " + std::string(error.what()));
        return;
    }
    try {
        Platform::WriteFileAtomically(_filePath, stream);
    } catch (const Platform::FileException& error) {
        // A full or read-only disk: the change stays in memory for this run, the file keeps the last whole save,
        // and the next change writes everything again. No caller is stopped by it.
        Logger::Error("[BinaryPrefs]::Save: " + std::string(error.what()));
        _lastSaveFailed = true;
        // The flag and not the current key decides: a failed save after an ordinary change reports
        // too if an earlier vital change is still unwritten.
        if (_vitalChangeUnsaved)
            if (const auto unkept = Platform::Find<Platform::UnkeptData>())
                unkept->Report();
        return;
    }
    // Both flags are lowered only after the file was written, and the syncer runs last so that it
    // finds the new file in place.
    _lastSaveFailed = false;
    _vitalChangeUnsaved = false;
    _fileSystemSyncer->Sync();
}

std::string BinaryPrefs::Write(const std::map<std::string, PrefValue, std::less<>>& map, bool everHeldEntries)
{
    std::vector<std::pair<Nrbf::Value, Nrbf::Value>> entries;
    for (const auto& [key, value] : map)
        entries.emplace_back(key, PrefCodecs::Encode(value));
    const auto text = Nrbf::QualifiedSystemName("System.String");
    const auto object = Nrbf::QualifiedSystemName("System.Object");
    return Nrbf::Write(Nrbf::EncodeDictionary(text, object, {.Type = Nrbf::BinaryType::String},
                                              {.Type = Nrbf::BinaryType::Object}, entries, everHeldEntries));
}

std::map<std::string, PrefValue, std::less<>> BinaryPrefs::Read(std::string_view stream, bool* everHeldEntries)
{
    const auto root = Nrbf::Read(stream);
    const auto* dictionary = std::get_if<std::shared_ptr<const Nrbf::Object>>(&root);
    // The generic arguments are part of the compared name, so a dictionary with other key or value
    // types is refused before its entries are decoded.
    if (!dictionary || (*dictionary)->ClassName != Nrbf::GenericName("System.Collections.Generic.Dictionary",
                                                                     {Nrbf::QualifiedSystemName("System.String"),
                                                                      Nrbf::QualifiedSystemName("System.Object")}))
        throw Nrbf::NrbfException("The root is not a map from text to value");
    std::map<std::string, PrefValue, std::less<>> map;
    for (const auto& [key, value] : Nrbf::DecodeDictionary(root)) {
        const auto* text = std::get_if<std::string>(&key);
        if (!text)
            throw Nrbf::NrbfException("A key of the map is not a text");
        map.insert_or_assign(*text, PrefCodecs::Decode(value));
    }
    // An empty dictionary with a non-zero HashSize once held entries, and the next save has to
    // keep that. No pairs with a HashSize of 3 gives true, no pairs with 0 gives false.
    if (everHeldEntries)
        *everHeldEntries = !map.empty() || Nrbf::AsInt32((*dictionary)->Find("HashSize")) != 0;
    return map;
}

} // namespace Quadrel::Core
