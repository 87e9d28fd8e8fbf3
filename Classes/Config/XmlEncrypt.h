#pragma once

#include "Engine/Core/Xml.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Opens the table files, plain or in the enciphered form: the length of the text in 4 bytes, little-endian, then
/// the text padded to whole blocks and enciphered with AES-128. Also the developer tools that write that form.
class XmlEncrypt {
public:
    /// The key setting holds 10 printable characters; they and a zero byte begin the 16 key bytes, zeros end them.
    explicit XmlEncrypt(std::string_view keySetting);

    /// The parsed table at the full path: enciphered with `cipher`'s key, or plain when `cipher` is null.
    static std::optional<engine::XmlDocument> getXmlDocPtr(const std::string& path, const XmlEncrypt* cipher);

    /// The deciphered text, or nothing when the file cannot be opened or is no enciphered text.
    std::optional<std::string> readEncryptXmlFile(const std::string& path) const;
    /// 0, or -1 when the plain file cannot be read or the cipher file cannot be written.
    int encryptXmlFile(const std::string& plainPath, const std::string& cipherPath) const;
    /// 0, or -1 when the cipher file cannot be read, is damaged, or the plain file cannot be written.
    int decryptXmlFile(const std::string& cipherPath, const std::string& plainPath) const;
    /// Enciphers every file below `directory` into "../conf_out" beside it and reads each back into "../conf_in".
    void listDir(const std::string& directory) const;

    static constexpr size_t kLargestCipherFile = 2000000;

private:
    std::optional<std::string> encipher(std::string_view text) const;
    std::optional<std::string> decipher(std::string_view bytes) const;

    std::array<uint8_t, 16> m_key{};
};
