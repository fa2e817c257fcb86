/*
 * Stores the catalogue text in a single file on behalf of the JSON layer in the base class. That
 * layer asks for presence before it reads, and on saving hands over the whole text at once. Text
 * passes through in binary mode, so line ends stay as they were written.
 */
#include "Packages/CorvanePayments/Catalog/FileCatalogSerializer.h"

#include "Packages/CorvaneCore/Util/Option.h"
#include "Runtime/Exception.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Corvane::Payments::IAP {

bool FileCatalogSerializer::IsCatalogPresent()
{
    if (_filePath.empty())
        return false;
    // With an error code passed in, a path that cannot be queried counts as absent instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(_filePath, error);
}

std::optional<std::string> FileCatalogSerializer::ReadCatalog()
{
    if (_filePath.empty())
        return std::nullopt;
    std::ifstream input(_filePath, std::ios::binary);
    if (!input)
        return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string, not nullopt, which is left for a file that cannot be
    // opened.
    text << input.rdbuf();
    return text.str();
}

void FileCatalogSerializer::WriteCatalog(const std::string& contents)
{
    if (_filePath.empty())
        return;
    const std::filesystem::path path(_filePath);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    // Written beside and renamed over, so that a failed write leaves the earlier catalogue readable.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output << contents;
        // Closing here flushes the buffer, so a late write failure such as a full disk shows in
        // the test below; the destructor would hide it.
        output.close();
        if (!output) {
            // A failed clean-up must not replace the exception thrown next.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw Runtime::IoException("Cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

} // namespace Corvane::Payments::IAP
