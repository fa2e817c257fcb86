#include "Packages/CorvanePayments/Records/FileIOService.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvanePayments/Records/IOServiceBase.h"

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

} // namespace Corvane::Payments::IAP
