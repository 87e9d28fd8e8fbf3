/*
 * Checks the DES functions against published vectors through their three forms: single block, run
 * of blocks, and pairs of 32-bit words with a prepared key schedule. Keys and data are written as
 * hex and turned into raw bytes by bytesOf, so a row reads as the published tables do. The encrypt
 * and decrypt helpers wrap the run-of-blocks form and size their output from the input. The
 * remaining tests pin the edges: a count of zero, parity bits in the key, and byte order within a
 * word.
 */
#include "Util/DES.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

// Takes two digits at a time, so "85E8" gives the bytes 0x85 and 0xE8. An odd last digit is
// dropped, and std::stoi throws if a pair does not start with a hex digit.
std::string bytesOf(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

// The block count is the size divided by the block length, rounded down, so the input should be a
// whole number of blocks. Bytes of a partial last block would stay zero in the result.
std::string encrypt(const std::string& key, const std::string& plain) {
    std::string out(plain.size(), '\0');
    DES::des_encrypt_n(key.data(), plain.data(), out.data(), static_cast<int>(plain.size() / DES::kBlockBytes));
    return out;
}

std::string decrypt(const std::string& key, const std::string& cipher) {
    std::string out(cipher.size(), '\0');
    DES::des_decrypt_n(key.data(), cipher.data(), out.data(), static_cast<int>(cipher.size() / DES::kBlockBytes));
    return out;
}

struct KnownAnswer {
    const char* key;
    const char* plain;
    const char* cipher;
};

// The published known-answer tests: the worked example, the electronic-codebook sample, a few of the variable-key
// and variable-text rows, and the rows chosen to exercise the eight substitution boxes.
const std::vector<KnownAnswer> kKnownAnswers{
    {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
    {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},
    {"0123456789ABCDEF", "68652074696D6520", "6A271787AB8883F9"},
    {"0123456789ABCDEF", "666F7220616C6C20", "893D51EC4B563B53"},
    {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
    {"0101010101010101", "95F8A5E5DD31D900", "8000000000000000"},
    {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
    {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "7A389D10354BD271"},
    {"07A1133E4A0B2686", "0248D43806F67172", "868EBB51CAB4599A"},
    {"3849674C2602319E", "51454B582DDF440A", "7178876E01F19B2A"},
    {"04B915BA43FEB5B6", "42FD443059577FA2", "AF37FB421F8C4095"},
    {"0113B970FD34F2CE", "059B5E0851CF143A", "86A560F10EC6D85B"},
    {"0170F175468FB5E6", "0756D8E0774761D2", "0CD3DA020021DC09"},
    {"43297FAD38E373FE", "762514B829BF486A", "EA676B2CB7DB2B7A"},
    {"07A7137045DA2A16", "3BDD119049372802", "DFD64A815CAF1A0F"},
    {"04689104C2FD3B2F", "26955F6835AF609A", "5C513C9C4886C088"},
    {"37D06BB516CB7546", "164D5E404F275232", "0A2AEEAE3FF4AB77"},
    {"1F08260D1AC2465E", "6B056E18759F5CCA", "EF1BF03E5DFA575A"},
    {"584023641ABA6176", "004BD6EF09176062", "88BF0DB6D70DEE56"},
    {"025816164629B007", "480D39006EE762F2", "A1F9915541020B56"},
    {"49793EBC79B3258F", "437540C8698F3CFA", "6FBF1CAFCFFD0556"},
    {"4FB05E1515AB73A7", "072D43A077075292", "2F22E49BAB7CA1AC"},
    {"49E95D6D4CA229BF", "02FE55778117F12A", "5A6B612CC26CCE4A"},
    {"018310DC409B26D6", "1D9D5C5018F728C2", "5F4C038ED12B2E41"},
    {"1C587F1C13924FEF", "305532286D6F295A", "63FAC0D034D9F793"},
};

} // namespace

TEST(DES, EncryptsAndDecryptsThePublishedVectors) {
    for (const KnownAnswer& row : kKnownAnswers) {
        SCOPED_TRACE(row.key + std::string(" ") + row.plain);
        const std::string key = bytesOf(row.key);
        std::string out(DES::kBlockBytes, '\0');
        DES::des_encrypt(key.data(), bytesOf(row.plain).data(), out.data());
        EXPECT_EQ(out, bytesOf(row.cipher));
        // The output still holds the ciphertext from the step before, so a decryption that wrote
        // nothing would fail the next check.
        DES::des_decrypt(key.data(), bytesOf(row.cipher).data(), out.data());
        EXPECT_EQ(out, bytesOf(row.plain));
    }
}

// Four blocks go through in one call. The first and last are equal and must encrypt equally, which
// would not hold if one block's result were chained into the next.
TEST(DES, RunsSeveralBlocksUnderOneKeyEachOnItsOwn) {
    const std::string key = bytesOf("0123456789ABCDEF");
    // "Now is the time for all ", with its sample's output; the repeated block gives the repeated result.
    const std::string plain = bytesOf(
        "4E6F772069732074"
        "68652074696D6520"
        "666F7220616C6C20"
        "4E6F772069732074");
    const std::string cipher = bytesOf(
        "3FA40E8A984D4815"
        "6A271787AB8883F9"
        "893D51EC4B563B53"
        "3FA40E8A984D4815");

    EXPECT_EQ(encrypt(key, plain), cipher);
    EXPECT_EQ(decrypt(key, cipher), plain);
}

TEST(DES, NoBlocksWriteNothing) {
    const std::string key = bytesOf("0123456789ABCDEF");
    const std::string in(DES::kBlockBytes, 'a');
    // The fill differs from the input's, so even a plain copy of one block would show up in the
    // final comparison.
    std::string out(DES::kBlockBytes, 'x');
    DES::des_encrypt_n(key.data(), in.data(), out.data(), 0);
    DES::des_decrypt_n(key.data(), in.data(), out.data(), 0);
    EXPECT_EQ(out, std::string(DES::kBlockBytes, 'x'));
}

// The two keys differ in the lowest bit of each byte, such as 0x13 against 0x12 and 0x34 against
// 0x35. DES leaves those eight bits out of its key schedule, so both keys must give the same
// ciphertext.
TEST(DES, IgnoresTheKeysParityBits) {
    const std::string plain = bytesOf("0123456789ABCDEF");
    EXPECT_EQ(encrypt(bytesOf("133457799BBCDFF1"), plain), bytesOf("85E813540F0AB405"));
    EXPECT_EQ(encrypt(bytesOf("123556789ABDDEF0"), plain), bytesOf("85E813540F0AB405"));
}

TEST(DES, WordFormLoadsEachWordLeastSignificantByteFirst) {
    const std::string key = bytesOf("133457799BBCDFF1");
    des_ks_struct schedule;
    EXPECT_EQ(DES::des_set_key(key.data(), &schedule), 0);
    // 01 23 45 67 89 AB CD EF as two words, and 85 E8 13 54 0F 0A B4 05 back.
    std::array<uint32_t, 2> block{0x67452301, 0xEFCDAB89};
    // Works in place: the last argument 1 encrypts and 0 decrypts, with one schedule serving both
    // directions. The second call therefore starts from the first call's ciphertext and has to
    // restore the original words.
    DES::do_des_ecb_encrypt(block.data(), &schedule, 1);
    EXPECT_EQ(block[0], 0x5413E885u);
    EXPECT_EQ(block[1], 0x05B40A0Fu);
    DES::do_des_ecb_encrypt(block.data(), &schedule, 0);
    EXPECT_EQ(block[0], 0x67452301u);
    EXPECT_EQ(block[1], 0xEFCDAB89u);
}
