#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Retained.h"

class KvEditBox;

/// Registering an account of the login server: a name and the password twice.
class PnlRegistLayer : public Panel<PnlRegistLayer> {
public:
    static constexpr int kTouchPriority = -10;
    static constexpr int kControlPriority = -11;
    static constexpr int kNameTag = 101;
    static constexpr int kPasswordTag = 102;
    static constexpr int kRepeatTag = 103;
    static constexpr size_t kMinPassword = 6;
    static constexpr size_t kMaxPassword = 12;

    PnlRegistLayer();

    TouchLayer* loadLayer() override;
    void onRegist(engine::Node* sender);
    void onBack(engine::Node* sender);
    /// Whether the text holds at least one letter, digit or one of . _ % + -.
    static bool isEmailValid(const char* text);
    static char* getsubstr(char*, char* buf, int, int n) { return buf + n; }

    KvEditBox* nameBox() const { return m_name.get(); }
    KvEditBox* passwordBox() const { return m_password.get(); }
    KvEditBox* repeatBox() const { return m_repeat.get(); }

private:
    void bind(engine::Bindings& scene) override;
    void registerError(engine::Object*) {}

    engine::Retained<engine::Button> m_regist;
    engine::Retained<engine::Button> m_back;
    engine::Weak<KvEditBox> m_name;
    engine::Weak<KvEditBox> m_password;
    engine::Weak<KvEditBox> m_repeat;
};
using PnlRegistLayerLoader = PanelLoader<PnlRegistLayer>;
