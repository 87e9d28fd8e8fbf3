#include "Controlls/KvEditBox.h"
#include "Engine/Services/UserDefault.h"
#include "LoginLayer/LoginController.h"
#include "LoginLayer/PnlLoginLayer.h"
#include "LoginLayer/SavedAccount.h"
#include "Platform/CredentialStore.h"
#include "tests/login/LoginStage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* kPassword = "secret-of-the-player";

bool folderHolds(const std::string& folder, const std::string& text) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        if (bytes.str().find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(Credentials, WithoutAKeyringThePasswordIsNotSavedAnywhere) {
    if (platform::CredentialStore::available()) {
        GTEST_SKIP() << "a keyring is reachable here";
    }
    LoginStage stage;
    SavedAccount::save("hero@x", true, kPassword);
    EXPECT_EQ(SavedAccount::password(), "");
    EXPECT_FALSE(engine::UserDefault::sharedInstance()->hasKey(SavedAccount::kPasswordKey));
    EXPECT_FALSE(folderHolds(stage.data.path(), kPassword));
    EXPECT_EQ(SavedAccount::userName(), "hero@x");
}

TEST(KeyringCredentials, TheRememberedPasswordLivesInTheKeyringAndFillsTheNextLoginScreen) {
    if (!platform::CredentialStore::available()) {
        if (std::getenv("CORVANE_REQUIRE_KEYRING")) {
            FAIL() << "the keyring the test was started with cannot be reached";
        }
        GTEST_SKIP() << "no keyring here; the login.keyring test runs this with one";
    }
    LoginStage stage;
    SavedAccount::save("hero@x", true, kPassword);
    EXPECT_EQ(platform::CredentialStore::load(SavedAccount::kPasswordKey).value_or(""), kPassword);
    EXPECT_FALSE(engine::UserDefault::sharedInstance()->hasKey(SavedAccount::kPasswordKey));
    EXPECT_FALSE(folderHolds(stage.data.path(), kPassword));

    auto* account = dynamic_cast<PnlLoginLayer*>(stage.open(kLoginAccount));
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(LoginStage::box(account, PnlLoginLayer::kNameTag)->getText(), "hero@x");
    EXPECT_EQ(LoginStage::box(account, PnlLoginLayer::kPasswordTag)->getText(), kPassword);

    // Switching the remembering off forgets the password in the keyring too.
    SavedAccount::save("hero@x", false, "");
    EXPECT_FALSE(platform::CredentialStore::load(SavedAccount::kPasswordKey).has_value());
}

} // namespace
