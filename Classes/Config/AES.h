#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

/// AES-128 in ECB mode, each 16-byte block on its own: the cipher of the enciphered table form.
class AES {
public:
    static constexpr size_t kBlockSize = 16;
    static constexpr size_t kKeySize = 16;

    explicit AES(const std::array<uint8_t, kKeySize>& key);
    ~AES();
    AES(const AES&) = delete;
    AES& operator=(const AES&) = delete;

    /// Enciphers in place every block that starts below `length`; 0 takes the length of the text at `data`.
    /// The buffer must reach to the end of the last such block.
    void Cipher(uint8_t* data, size_t length);
    void InvCipher(uint8_t* data, size_t length);
    /// One block of 16 bytes, in place.
    void Cipher(uint8_t* block);
    void InvCipher(uint8_t* block);

private:
    struct Contexts;
    std::unique_ptr<Contexts> m_contexts;
};
