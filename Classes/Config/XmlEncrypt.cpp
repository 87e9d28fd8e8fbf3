/*
 * Reads and writes the game's XML tables, plain or enciphered with AES. getXmlDocPtr is the way in
 * for loading and goes through readEncryptXmlFile when given a cipher. The file tools wrap
 * encipher and decipher, which are each other's inverse and must agree on the length prefix and
 * the padding. The key is set once in the constructor and only read afterwards.
 */
#include "Config/XmlEncrypt.h"

#include "Config/AES.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

constexpr size_t kKeyCharacters = 10;
constexpr size_t kLengthBytes = 4;

// Needs at least 4 bytes, which decipher checks first. The low byte comes first: 0x10, 0x27, 0, 0
// is 10000. The cast through uint8_t keeps bytes above 127 from being sign-extended into the
// higher bits.
uint32_t readLength(std::string_view bytes) {
    uint32_t length = 0;
    for (size_t i = 0; i < kLengthBytes; ++i) {
        length |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
    }
    return length;
}

// Must mirror the byte order of readLength.
void appendLength(std::string& bytes, uint32_t length) {
    for (size_t i = 0; i < kLengthBytes; ++i) {
        bytes.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    }
}

uint8_t* bytesOf(std::string& text) {
    return reinterpret_cast<uint8_t*>(text.data());
}

} // namespace

XmlEncrypt::XmlEncrypt(std::string_view keySetting) {
    // A longer setting is cut at 10 characters; a shorter one leaves more of the key at zero.
    for (size_t i = 0; i < keySetting.size() && i < kKeyCharacters; ++i) {
        m_key[i] = static_cast<uint8_t>(keySetting[i]);
    }
}

std::optional<engine::XmlDocument> XmlEncrypt::getXmlDocPtr(const std::string& path, const XmlEncrypt* cipher) {
    if (!cipher) {
        const std::optional<std::string> text = engine::readFile(path);
        return text ? engine::XmlDocument::parse(*text) : std::nullopt;
    }
    const std::optional<std::string> text = cipher->readEncryptXmlFile(path);
    // Deciphered text is parsed in Recover mode, plain text in the parser's default mode.
    return text ? engine::XmlDocument::parse(*text, nullptr, engine::XmlDocument::Mode::Recover) : std::nullopt;
}

// An unreadable file and a damaged one both return nothing; only the log tells them apart.
std::optional<std::string> XmlEncrypt::readEncryptXmlFile(const std::string& path) const {
    const std::optional<std::string> bytes = engine::readFile(path);
    if (!bytes) {
        engine::log("can not open file %s", path.c_str());
        std::printf("can not open cipher file:[%s]\n", path.c_str());
        return std::nullopt;
    }
    engine::log("open file %s", path.c_str());
    std::optional<std::string> text = decipher(*bytes);
    if (!text) {
        engine::log("damaged cipher file %s", path.c_str());
    }
    return text;
}

int XmlEncrypt::encryptXmlFile(const std::string& plainPath, const std::string& cipherPath) const {
    const std::optional<std::string> text = engine::readFile(plainPath);
    if (!text) {
        std::printf("can not open xml file:[%s]\n", plainPath.c_str());
        return -1;
    }
    const std::optional<std::string> bytes = encipher(*text);
    // Nothing is written when encipher refuses the text, so an existing cipher file is then left
    // alone.
    return bytes && engine::writeFile(cipherPath, *bytes) ? 0 : -1;
}

int XmlEncrypt::decryptXmlFile(const std::string& cipherPath, const std::string& plainPath) const {
    const std::optional<std::string> bytes = engine::readFile(cipherPath);
    // The size limit is checked before any deciphering, and an oversized file is reported like one
    // that cannot be opened.
    if (!bytes || bytes->size() > kLargestCipherFile) {
        std::printf("can not open cipher file:[%s]\n", cipherPath.c_str());
        return -1;
    }
    const std::optional<std::string> text = decipher(*bytes);
    if (!text) {
        engine::log("damaged cipher file %s", cipherPath.c_str());
        return -1;
    }
    if (!engine::writeFile(plainPath, *text)) {
        engine::log("can not write file %s", plainPath.c_str());
        return -1;
    }
    return 0;
}

void XmlEncrypt::listDir(const std::string& directory) const {
    namespace fs = std::filesystem;
    std::error_code error;
    // With the error code passed in, a directory that cannot be opened gives an empty loop instead
    // of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(error)) {
            std::printf("%s\n", entry.path().c_str());
            // Paths are built from the directory at hand, so files of a nested folder land in
            // conf_out and conf_in beside that folder, not beside the top one.
            listDir(entry.path().string());
        } else if (entry.is_regular_file(error) && !name.starts_with('.')) {
            std::printf("%s ", name.c_str());
            const std::string enciphered = directory + "/../conf_out/" + name;
            encryptXmlFile(entry.path().string(), enciphered);
            // The tool reads each file back only after a pause, as it always has.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (const std::optional<std::string> text = readEncryptXmlFile(enciphered)) {
                engine::writeFile(directory + "/../conf_in/" + name, *text);
            }
        }
    }
}

// Returns nothing for a text whose size would not fit the 4-byte prefix.
std::optional<std::string> XmlEncrypt::encipher(std::string_view text) const {
    if (text.size() > UINT32_MAX) {
        return std::nullopt;
    }
    std::string blocks(text);
    // Rounds up to whole 16-byte blocks: 20 bytes become 32, while 32 stay 32. The prefix stores
    // the size before padding, so that decipher can drop the zeros again.
    blocks.resize((text.size() + AES::kBlockSize - 1) / AES::kBlockSize * AES::kBlockSize, '\0');
    AES(m_key).Cipher(bytesOf(blocks), blocks.size());
    std::string bytes;
    appendLength(bytes, static_cast<uint32_t>(text.size()));
    return bytes + blocks;
}

std::optional<std::string> XmlEncrypt::decipher(std::string_view bytes) const {
    // The stored length must fit in the blocks that follow it, and they must be whole.
    if (bytes.size() < kLengthBytes || (bytes.size() - kLengthBytes) % AES::kBlockSize != 0) {
        return std::nullopt;
    }
    const uint32_t length = readLength(bytes);
    std::string text(bytes.substr(kLengthBytes));
    // Without this check the resize below could lengthen the text instead of trimming it.
    if (length > text.size()) {
        return std::nullopt;
    }
    AES(m_key).InvCipher(bytesOf(text), text.size());
    // Cuts off the padding, which would otherwise follow the XML as zero bytes.
    text.resize(length);
    return text;
}
