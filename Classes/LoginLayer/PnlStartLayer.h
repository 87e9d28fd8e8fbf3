#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <string>

namespace engine {
class HttpResponse;
class Node;
class ProgressTimer;
} // namespace engine

/// The first screen of every login: the title music, the build's version, the check for a newer version with the
/// offer to download and install it, and Begin, which signs in through the store's account service.
class PnlStartLayer : public Panel<PnlStartLayer> {
public:
    static constexpr const char* kFile = "PnlLoginResource/PnlStartLayer.ccbi";
    static constexpr int kCentreTag = 522;
    /// The version of this build, and the lowest version number for which the server's version is newer.
    static constexpr const char* kBuildVersion = "1.0.6";
    static constexpr int kNewerVersion = 107;
    static constexpr float kPollInterval = 0.2f;
    static constexpr float kInstallPause = 2.0f;
    static constexpr int kDownloadDone = 100;

    /// The start screen on show, or null.
    static PnlStartLayer* startLayer;
    /// The account that the store's sign-in gave, and the password of such accounts.
    static std::string userName;
    static std::string password;

    PnlStartLayer();
    ~PnlStartLayer() override;

    void onStart(engine::Node* sender);
    /// The version reply: a newer version than this build's is offered for download.
    void CheckVersion(const char* version, const char* url, const char* md5);
    void createUpdateBox();
    void onUpdate(engine::Node* sender);
    /// Cancelling the update ends the game.
    void onContinue(engine::Node* sender);
    void createUpdateProgress();
    void updateProgress(float elapsed);
    void enableInstall(float elapsed);
    void onInstall(engine::Node* sender);
    static constexpr Tap<PnlStartLayer> kTaps[] = {{"onStart", &PnlStartLayer::onStart},
                                                   {"onInstall", &PnlStartLayer::onInstall}};

    /// The reply of the store session's check: the account it names is registered, or logged in.
    void getUcUserInfoComplete(engine::HttpResponse* response);
    /// The account name of a store account id: its first 15 bytes and characters 16 to 31 of its digest.
    static std::string accountNameOf(const std::string& accountId);
    /// The account name of a channel's user id that comes in digest form.
    static std::string nduoNameOf(const std::string& id);
    /// Registers the account, or logs it in when the name is taken.
    static void registerAccount(const std::string& name);

    /// Where the package of a newer version lies: the version reply's folder and the version's own name.
    static std::string packageUrlOf(const char* folder, const char* version);

    // The shell's update service; each gives 0 and calls nothing where the shell lacks the method.
    static int JNI_onUpdate(const std::string& url, const std::string& md5);
    static int JNI_getDownloadProgress();
    static int JNI_onInstall();

    /// The leading whole number of a text, after blanks and a sign; 0 without digits.
    static int leadingNumber(const char* text);

private:
    TouchLayer* loadLayer() override;

    void loginBy360(engine::Object* id);
    void loginByWDJ(engine::Object* id);
    void loginByXiaomi(engine::Object* id);
    void loginByHuawei(engine::Object* id);
    void loginByBaidu(engine::Object* id);
    void loginByNduo(engine::Object* id);
    void loginByOppo(engine::Object* id);
    void loginByMumayi(engine::Object* id);
    void loginByChannel(engine::Object* id, bool removeWaiting);

    Part<engine::Button> m_begin{this, "BtnBegin"};
    Part<engine::Button> m_install{this, "m_install"};
    Part<engine::LabelTTF> m_updateLab{this, "m_updateLab"};
    engine::Weak<engine::ProgressTimer> m_progress;
    std::string m_packageUrl;
    std::string m_packageMd5;
};
using PnlStartLayerLoader = PanelLoader<PnlStartLayer>;
