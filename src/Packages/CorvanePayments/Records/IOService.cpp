#include "Packages/CorvanePayments/Records/IOService.h"

#include "Packages/CorvaneCore/Storage/Preferences.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Corvane::Payments::IAP {

namespace fs = std::filesystem;

std::string FileIOService::GenerateStorageId(const std::string& id, const std::string& extension) const
{
    const std::string name = extension.empty() ? id : id + "." + extension;
    return _folder.empty() ? name : (fs::path(_folder) / name).string();
}

bool FileIOService::SaveString(const std::string& id, const std::string& text, const std::string& extension)
{
    if (id.empty() || text.empty())
        return false;
    const fs::path path = GenerateStorageId(id, extension);
    const fs::path temporary = path.string() + ".tmp";
    std::error_code error;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), error);
    {
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output << text;
        output.close();
        if (!output) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

bool FileIOService::Exists(const std::string& id, const std::string& extension)
{
    std::error_code error;
    return fs::exists(GenerateStorageId(id, extension), error);
}

void FileIOService::Delete(const std::string& id, const std::string& extension)
{
    std::error_code error;
    fs::remove(GenerateStorageId(id, extension), error);
}

LoadStringResult FileIOService::LoadString(const std::string& id, const std::string& extension)
{
    const std::string path = GenerateStorageId(id, extension);
    std::ifstream input(path, std::ios::binary);
    std::ostringstream text;
    if (input)
        text << input.rdbuf();
    if (!input || text.str().empty())
        return LoadStringResult::Error({}, "Failed to load contents of file " + path);
    return LoadStringResult::Success({text.str()});
}

std::string PreferencesIOService::GenerateStorageId(const std::string& id, const std::string& extension) const
{
    return _prefix.empty() ? id : _prefix + "-" + id + "-" + extension;
}

bool PreferencesIOService::SaveString(const std::string& id, const std::string& text, const std::string& extension)
{
    if (id.empty() || text.empty())
        return false;
    try {
        _preferences->SetString(GenerateStorageId(id, extension), text);
        _preferences->Save();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool PreferencesIOService::Exists(const std::string& id, const std::string& extension)
{
    return _preferences->HasKey(GenerateStorageId(id, extension));
}

void PreferencesIOService::Delete(const std::string& id, const std::string& extension)
{
    const std::string key = GenerateStorageId(id, extension);
    if (!_preferences->HasKey(key))
        return;
    _preferences->DeleteKey(key);
    _preferences->Save();
}

LoadStringResult PreferencesIOService::LoadString(const std::string& id, const std::string& extension)
{
    std::string text = _preferences->GetString(GenerateStorageId(id, extension), "");
    if (text.empty())
        return LoadStringResult::Error({}, "Failed to load value of key " + id);
    return LoadStringResult::Success({std::move(text)});
}

} // namespace Corvane::Payments::IAP
