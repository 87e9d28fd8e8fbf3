#pragma once

#include <array>
#include <cstdint>

/// The round keys of one DES key, in round order 1 to 16; each 48-bit key is kept as its high and low 24 bits.
struct des_ks_struct {
    std::array<std::array<uint32_t, 2>, 16> keys{};
};

/// The Data Encryption Standard on single 8-byte blocks (electronic codebook: no chaining, no initial vector).
/// Keys are 8 bytes; their parity bits are ignored.
class DES {
public:
    static constexpr int kBlockBytes = 8;

    static int des_set_key(const char* key, des_ks_struct* schedule);
    /// Works in place on a block held as two words, each loaded from four bytes with the first byte least significant.
    /// `encrypt` 0 decrypts.
    static void do_des_ecb_encrypt(uint32_t* block, des_ks_struct* schedule, int encrypt);
    static void des_ecb_encrypt(const char* in, char* out, des_ks_struct* schedule, int encrypt);

    static void des_encrypt(const char* key, const char* in, char* out);
    static void des_decrypt(const char* key, const char* in, char* out);
    /// `n` consecutive blocks under one key.
    static void des_encrypt_n(const char* key, const char* in, char* out, int n);
    static void des_decrypt_n(const char* key, const char* in, char* out, int n);
};
