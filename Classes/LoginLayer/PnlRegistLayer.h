#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"

class KvEditBox;

/// Registering an account of the login server: a name and the password twice.
class PnlRegistLayer : public Panel<PnlRegistLayer> {
public:
    static constexpr const char* kFile = "PnlLoginResource/PnlRegistLayer.ccbi";
    static constexpr int kNameTag = 101;
    static constexpr int kPasswordTag = 102;
    static constexpr int kRepeatTag = 103;
    static constexpr size_t kMinPassword = 6;
    static constexpr size_t kMaxPassword = 12;

    PnlRegistLayer();

    void onRegist(engine::Node* sender);
    void onBack(engine::Node* sender);
    static constexpr Tap<PnlRegistLayer> kTaps[] = {{"onRegist", &PnlRegistLayer::onRegist},
                                                    {"onBack", &PnlRegistLayer::onBack}};
    /// Whether the text holds at least one letter, digit or one of . _ % + -.
    static bool isEmailValid(const char* text);
    static char* getsubstr(char*, char* buf, int, int n) { return buf + n; }

private:
    TouchLayer* loadLayer() override;
    void registerError(engine::Object*) {}

    Part<engine::Button> m_regist{this, "BtnRegist"};
    Part<engine::Button> m_back{this, "BtnBack"};
    engine::Weak<KvEditBox> m_name;
    engine::Weak<KvEditBox> m_password;
    engine::Weak<KvEditBox> m_repeat;
};
using PnlRegistLayerLoader = PanelLoader<PnlRegistLayer>;
