#pragma once

#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Message.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

/// Hand-written wire bytes for the protocol tests.
class Bytes {
public:
    Bytes() = default;
    Bytes(std::initializer_list<uint8_t> bytes) { raw(bytes); }

    Bytes& raw(std::initializer_list<uint8_t> bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    /// A little-endian 32-bit word, spelled out byte by byte.
    Bytes& u32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            m_bytes.push_back(static_cast<char>(value >> shift & 0xFF));
        }
        return *this;
    }
    Bytes& i32(int32_t value) { return u32(static_cast<uint32_t>(value)); }
    Bytes& u16(uint16_t value) {
        m_bytes.push_back(static_cast<char>(value & 0xFF));
        m_bytes.push_back(static_cast<char>(value >> 8));
        return *this;
    }
    Bytes& u8(uint8_t value) {
        m_bytes.push_back(static_cast<char>(value));
        return *this;
    }
    /// A text in a block of `size` bytes, zero-padded.
    Bytes& text(std::string_view text, size_t size) {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        m_bytes.insert(m_bytes.end(), size - text.size(), '\0');
        return *this;
    }
    Bytes& zeros(size_t count) {
        m_bytes.insert(m_bytes.end(), count, '\0');
        return *this;
    }
    Bytes& then(const Bytes& more) {
        m_bytes.insert(m_bytes.end(), more.m_bytes.begin(), more.m_bytes.end());
        return *this;
    }

    const std::vector<char>& vector() const { return m_bytes; }
    const char* data() const { return m_bytes.data(); }
    uint32_t size() const { return static_cast<uint32_t>(m_bytes.size()); }
    /// All but the last `count` bytes.
    Bytes withoutLast(size_t count) const {
        Bytes cut = *this;
        cut.m_bytes.resize(m_bytes.size() - count);
        return cut;
    }
    bool operator==(const Bytes&) const = default;

private:
    std::vector<char> m_bytes;
};

/// The bytes a writer has written so far.
inline Bytes contentsOf(const byte_array_t& writer) {
    Bytes bytes;
    for (uint32_t index = 0; index < writer.get_pos(); ++index) {
        bytes.u8(static_cast<uint8_t>(writer.get_data()[index]));
    }
    return bytes;
}

/// What a writer holds after writing `message`.
inline Bytes written(const Cmessage& message) {
    byte_array_t writer;
    EXPECT_EQ(message.write_to_buf(writer), 1);
    return contentsOf(writer);
}

/// Reads `message` from `bytes` and gives the read's result; `unread` receives the bytes left over.
inline int readFrom(const Bytes& bytes, Cmessage& message, uint32_t* unread = nullptr) {
    byte_array_t reader(bytes.data(), bytes.size());
    const int result = message.read_from_buf(reader);
    if (unread) {
        *unread = reader.get_size() - reader.get_pos();
    }
    return result;
}

inline void PrintTo(const Bytes& bytes, std::ostream* out) {
    static const char* const digits = "0123456789abcdef";
    for (char byte : bytes.vector()) {
        const auto value = static_cast<unsigned char>(byte);
        *out << digits[value >> 4] << digits[value & 0xF] << ' ';
    }
}
