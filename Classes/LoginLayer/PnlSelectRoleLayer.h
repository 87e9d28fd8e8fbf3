#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

/// The role screen: the account's roles in the zone in three slots, Begin, which hands the chosen role and the zone's
/// address to the game-server session, and Delete, Create and Back.
class PnlSelectRoleLayer : public Panel<PnlSelectRoleLayer> {
public:
    static constexpr const char* kFile = "PnlLoginResource/PnlSelectRoleLayer.ccbi";
    static constexpr int kSlots = 3;
    static constexpr int kSlotButtonTag = 100;
    static constexpr int kMarkerTag = 777;
    static constexpr int kFigureTag = 3;
    static constexpr int kFigureZ = 1;

    PnlSelectRoleLayer();

    /// Shows the roles of the login flow.
    void setUser();
    /// Hides every slot's marker, then shows that of `slot` (1 to 3; 0 shows none).
    void setSelectSpritePos(int slot);
    void onSelectRole(engine::Node* button);
    void onBegin(engine::Node* sender);
    void onCreate(engine::Node* sender);
    void onDelRole(engine::Node* sender);
    void delRole(engine::Node* sender);
    void onBack(engine::Node* sender);
    static constexpr Tap<PnlSelectRoleLayer> kTaps[] = {{"onCreate", &PnlSelectRoleLayer::onCreate},
                                                        {"onBack", &PnlSelectRoleLayer::onBack},
                                                        {"onBegin", &PnlSelectRoleLayer::onBegin},
                                                        {"onDelRole", &PnlSelectRoleLayer::onDelRole},
                                                        {"onSelectRole", &PnlSelectRoleLayer::onSelectRole}};
    /// The server has deleted the selected role.
    void roleDeleted();

    virtual int getCurSelectIndex() const { return m_current; }
    virtual void setCurSelectIndex(int slot) { m_current = slot; }

private:
    TouchLayer* loadLayer() override;
    engine::Node* slotNode(int slot) const;

    Part<engine::Button> m_delete{this, "BtnDel"};
    Part<engine::Button> m_create{this, "BtnCreate"};
    Part<engine::Button> m_back{this, "BtnBack"};
    Part<engine::Button> m_begin{this, "BtnBegin"};
    PartList<engine::LabelTTF, kSlots> m_levels{this, {"LblLv", "LblLv2", "LblLv3"}};
    PartList<engine::LabelTTF, kSlots> m_names{this, {"LblName", "LblName2", "LblName3"}};
    Part<engine::LabelTTF> m_serverName{this, "LblServerName"};
    // Bound as the scene file names them; the screen draws nothing with them.
    Part<engine::Sprite> m_roleTypeSprite{this, "RoleType", Need::kOptional};
    Part<engine::Sprite> m_roleSprite{this, "Role", Need::kOptional};
    int m_current = 0;
};
using PnlSelectRoleLayerLoader = PanelLoader<PnlSelectRoleLayer>;
