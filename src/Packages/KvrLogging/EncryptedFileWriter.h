#pragma once

#include "Packages/KvrLogging/FileWriterBase.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Kvr::Logging {

/// Log files that are each one AES-256-CBC cipher stream with PKCS #7 padding, continued by every append.
class EncryptedFileWriter final : public FileWriterBase
{
public:
    using FileWriterBase::FileWriterBase;

    /// Appends the text and a line feed, re-encrypting only the file's last block. Throws `LogFileDamagedException` for
    /// a file that cannot be continued: its length is no multiple of 16 or its last block does not decrypt.
    static void AppendStringToFile(const std::filesystem::path& fileName, std::string_view plainText,
                                   std::string_view key, std::string_view vector);
    static std::string ReadStringFromFile(const std::filesystem::path& fileName, std::string_view key,
                                          std::string_view vector);
    /// Replaces the file with the encryption of the text alone.
    static void WriteStringToFile(const std::filesystem::path& fileName, std::string_view plainText,
                                  std::string_view key, std::string_view vector);

protected:
    void WriteToStream(std::string_view message) override;
    std::string ReadDayRotationStrategyLogs() override;
};

} // namespace Kvr::Logging
