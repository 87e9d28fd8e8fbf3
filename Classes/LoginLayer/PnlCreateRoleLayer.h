#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Sprite.h"

#include <array>
#include <string>
#include <vector>

class KvEditBox;

/// Role creation: the three hero kinds on a turning carousel with the title of the one in front, a name box with a
/// dice for a random name, and Create, which asks the login server for the new role.
class PnlCreateRoleLayer : public Panel<PnlCreateRoleLayer> {
public:
    static constexpr const char* kFile = "PnlLoginResource/PnlCreateRoleLayer.ccbi";
    static constexpr int kKinds = 3;
    static constexpr int kFloorTag = 252;
    static constexpr int kNameBoxTag = 101;
    static constexpr int kFigureTag = 1;
    static constexpr int kFrontAngle = 90;
    /// Degrees a turn moves each frame through the front half; the back half goes twice as fast.
    static constexpr int kStep = 6;
    static constexpr int kTurn = 90;
    static constexpr size_t kMinNameLength = 1;
    static constexpr size_t kMaxNameLength = 10;

    PnlCreateRoleLayer();
    ~PnlCreateRoleLayer() override;

    void onLeft(engine::Node* sender);
    void onRight(engine::Node* sender);
    void update(float elapsed) override;
    /// The kind on the platform in front; 0 when none is there.
    int getRoleType() const;
    void setTitle();
    void onDice(engine::Node* sender);
    void onCreate(engine::Node* sender);
    void onBack(engine::Node* sender);
    static constexpr Tap<PnlCreateRoleLayer> kTaps[] = {{"onCreate", &PnlCreateRoleLayer::onCreate},
                                                        {"onBack", &PnlCreateRoleLayer::onBack},
                                                        {"onLeft", &PnlCreateRoleLayer::onLeft},
                                                        {"onRight", &PnlCreateRoleLayer::onRight},
                                                        {"onDice", &PnlCreateRoleLayer::onDice}};

    static void setVec(const std::string& text, std::vector<std::string>& out);
    static void setRoleScaleAndColor(engine::Sprite* sprite, double, double);

private:
    TouchLayer* loadLayer() override;
    void createRoleError(engine::Object*) {}
    void startTurn(bool left);
    void setTurnButtonsEnabled(bool enabled);

    Part<engine::Button> m_create{this, "BtnCreate"};
    Part<engine::Button> m_back{this, "BtnBack"};
    Part<engine::Button> m_left{this, "BtnLeft"};
    Part<engine::Button> m_right{this, "BtnRight"};
    Part<engine::Button> m_dice{this, "BtnDice"};
    Part<engine::Sprite> m_roleType{this, "RoleType"};
    std::array<engine::Weak<engine::Sprite>, kKinds> m_platforms;
    std::array<int, kKinds> m_angles{90, 180, 0};
    int m_pending = 0;
    engine::Point m_centre{480, 220};
    int m_a = 320;
    int m_b = 30;
    int m_lastTitleType = -1;
    engine::Weak<KvEditBox> m_nameBox;
    std::vector<std::string> m_surnames;
    std::vector<std::string> m_givenNamesA;
    std::vector<std::string> m_givenNamesB;
};
using PnlCreateRoleLayerLoader = PanelLoader<PnlCreateRoleLayer>;
