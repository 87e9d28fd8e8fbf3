#include "Config/AES.h"
#include "Config/LVConf.h"
#include "Config/XmlEncrypt.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "tests/config/TableFiles.h"
#include "tests/support/CapturedLog.h"

#include <gmock/gmock.h>

namespace {

const char* const kKey = "k3yS3tting";

std::string hex(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        text += engine::format("%02x", static_cast<uint8_t>(c));
    }
    return text;
}

TEST(AES, EnciphersTheStandardsExampleBlock) {
    std::array<uint8_t, 16> key{};
    std::array<uint8_t, 16> block{};
    for (uint8_t i = 0; i < 16; ++i) {
        key[i] = i;
        block[i] = static_cast<uint8_t>(i * 0x11);
    }
    AES cipher(key);

    cipher.Cipher(block.data());
    EXPECT_EQ(hex({reinterpret_cast<const char*>(block.data()), block.size()}), "69c4e0d86a7b0430d8cdb78070b4c55a");
    cipher.InvCipher(block.data());
    EXPECT_EQ(block[15], 0xff);
}

TEST(XmlEncrypt, WritesTheLengthThenWholeBlocksAndReadsTheTextBack) {
    const TempFolder folder;
    const std::string text = "<ROOT a=\"12345\"/>\n\n\n";
    ASSERT_EQ(text.size(), 20u);
    const std::string plain = folder.write("plain.xml", text);
    const XmlEncrypt cipher(kKey);

    ASSERT_EQ(cipher.encryptXmlFile(plain, folder.path() + "/cipher.bin"), 0);
    const std::string bytes = engine::readFile(folder.path() + "/cipher.bin").value();

    ASSERT_EQ(bytes.size(), 36u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x14\0\0\0", 4));
    EXPECT_EQ(bytes.find("12345"), std::string::npos);
    EXPECT_EQ(cipher.readEncryptXmlFile(folder.path() + "/cipher.bin"), text);
    EXPECT_EQ(cipher.decryptXmlFile(folder.path() + "/cipher.bin", folder.path() + "/back.xml"), 0);
    EXPECT_EQ(engine::readFile(folder.path() + "/back.xml"), text);
    // Another key reads something else.
    EXPECT_NE(XmlEncrypt("otherKey!!").readEncryptXmlFile(folder.path() + "/cipher.bin"), text);
}

TEST(XmlEncrypt, TablesLoadFromTheEncipheredForm) {
    const TableFiles files;
    const std::string plain = files.write("plain.xml", R"(<LEVEL LV="1" EXP="100"/><LEVEL LV="2" EXP="200"/>)");
    const XmlEncrypt cipher(kKey);
    ASSERT_EQ(cipher.encryptXmlFile(files.folder().path() + "/" + plain, files.folder().path() + "/config/lv.bin"), 0);

    LVConf levels;
    EXPECT_TRUE(levels.loadFromFile("config/lv.bin", &cipher));
    EXPECT_EQ(levels.getLVLimit(), 2);
    EXPECT_EQ(levels.getExpLimit(), 300u);

    LVConf unreadable;
    EXPECT_FALSE(unreadable.loadFromFile("config/lv.bin"));
}

TEST(XmlEncrypt, RefusesAStoredLengthBeyondItsBlocks) {
    const TempFolder folder;
    const XmlEncrypt cipher(kKey);
    // The length 17 before a single block.
    std::string damaged(20, 'x');
    damaged.replace(0, 4, std::string_view("\x11\0\0\0", 4));
    const std::string tooLong = folder.write("long.bin", damaged);
    const std::string cut = folder.write("cut.bin", damaged.substr(0, 10));
    const CapturedLog log;

    EXPECT_EQ(cipher.readEncryptXmlFile(tooLong), std::nullopt);
    EXPECT_EQ(cipher.readEncryptXmlFile(cut), std::nullopt);
    EXPECT_EQ(cipher.decryptXmlFile(tooLong, folder.path() + "/out.xml"), -1);
    EXPECT_FALSE(engine::readFile(folder.path() + "/out.xml"));
    EXPECT_EQ(XmlEncrypt::getXmlDocPtr(tooLong, &cipher), std::nullopt);
}

TEST(XmlEncrypt, ReportsFilesItCannotOpen) {
    const TempFolder folder;
    const XmlEncrypt cipher(kKey);
    const std::string plain = folder.write("plain.xml", "<ROOT/>");
    ASSERT_EQ(cipher.encryptXmlFile(plain, folder.path() + "/cipher.bin"), 0);
    const CapturedLog log;

    EXPECT_EQ(cipher.readEncryptXmlFile(folder.path() + "/none.bin"), std::nullopt);
    EXPECT_TRUE(log.contains("can not open file " + folder.path() + "/none.bin"));
    EXPECT_EQ(cipher.encryptXmlFile(folder.path() + "/none.xml", folder.path() + "/x.bin"), -1);
    EXPECT_EQ(cipher.decryptXmlFile(folder.path() + "/none.bin", folder.path() + "/x.xml"), -1);
    // An output that cannot be written is a failure too.
    EXPECT_EQ(cipher.decryptXmlFile(folder.path() + "/cipher.bin", folder.path() + "/no/such/folder.xml"), -1);
    EXPECT_EQ(cipher.encryptXmlFile(plain, folder.path() + "/no/such/folder.bin"), -1);
}

TEST(XmlEncrypt, ListDirEnciphersEveryVisibleFileAndReadsItBack) {
    const TempFolder folder;
    folder.write("conf/level.xml", "<ROOT/>");
    folder.write("conf/.hidden", "secret");
    folder.write("conf_out/.keep", "");
    folder.write("conf_in/.keep", "");
    const XmlEncrypt cipher(kKey);

    cipher.listDir(folder.path() + "/conf");

    EXPECT_EQ(cipher.readEncryptXmlFile(folder.path() + "/conf_out/level.xml"), "<ROOT/>");
    EXPECT_EQ(engine::readFile(folder.path() + "/conf_in/level.xml"), "<ROOT/>");
    EXPECT_FALSE(engine::readFile(folder.path() + "/conf_out/.hidden"));
}

} // namespace
