/*
 * Runs AES blocks through two OpenSSL contexts, one for each direction. Both are keyed once, in
 * the constructor, and serve for every later block, since ECB carries nothing from one block to
 * the next. The overloads with a length walk the buffer in 16-byte steps, and each block ends in
 * run().
 */
#include "Config/AES.h"

#include <openssl/evp.h>

#include <cstring>
#include <stdexcept>

struct AES::Contexts {
    EVP_CIPHER_CTX* encipher = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* decipher = EVP_CIPHER_CTX_new();

    ~Contexts() {
        EVP_CIPHER_CTX_free(encipher);
        EVP_CIPHER_CTX_free(decipher);
    }
};

namespace {

void run(EVP_CIPHER_CTX* context, uint8_t* block) {
    uint8_t out[AES::kBlockSize];
    int written = 0;
    if (EVP_CipherUpdate(context, out, &written, block, AES::kBlockSize) != 1 ||
        written != static_cast<int>(AES::kBlockSize)) {
        throw std::runtime_error("the block cipher failed");
    }
    std::memcpy(block, out, AES::kBlockSize);
}

} // namespace

AES::AES(const std::array<uint8_t, kKeySize>& key) : m_contexts(std::make_unique<Contexts>()) {
    const EVP_CIPHER* cipher = EVP_aes_128_ecb();
    if (!m_contexts->encipher || !m_contexts->decipher ||
        EVP_CipherInit_ex(m_contexts->encipher, cipher, nullptr, key.data(), nullptr, 1) != 1 ||
        EVP_CipherInit_ex(m_contexts->decipher, cipher, nullptr, key.data(), nullptr, 0) != 1) {
        throw std::runtime_error("the block cipher cannot start");
    }
    EVP_CIPHER_CTX_set_padding(m_contexts->encipher, 0);
    // With padding on, this context would hold back a full block until a final call, so `written`
    // would be 0 and run() would throw.
    EVP_CIPHER_CTX_set_padding(m_contexts->decipher, 0);
}

// Defined where Contexts is complete, which unique_ptr needs to delete it.
AES::~AES() = default;

void AES::Cipher(uint8_t* data, size_t length) {
    if (length == 0) {
        length = std::strlen(reinterpret_cast<const char*>(data));
    }
    // A length of 20 takes two blocks, bytes 0 to 31.
    for (size_t start = 0; start < length; start += kBlockSize) {
        Cipher(data + start);
    }
}

void AES::InvCipher(uint8_t* data, size_t length) {
    for (size_t start = 0; start < length; start += kBlockSize) {
        InvCipher(data + start);
    }
}

void AES::Cipher(uint8_t* block) {
    run(m_contexts->encipher, block);
}

void AES::InvCipher(uint8_t* block) {
    run(m_contexts->decipher, block);
}
