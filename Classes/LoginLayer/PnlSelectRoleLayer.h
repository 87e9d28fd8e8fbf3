#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <array>

/// The role screen: the account's roles in the zone in three slots, Begin, which hands the chosen role and the zone's
/// address to the game-server session, and Delete, Create and Back.
class PnlSelectRoleLayer : public Panel<PnlSelectRoleLayer> {
public:
    static constexpr int kTouchPriority = -20;
    static constexpr int kButtonPriority = -21;
    static constexpr int kSlots = 3;
    static constexpr int kSlotButtonTag = 100;
    static constexpr int kMarkerTag = 777;
    static constexpr int kFigureTag = 3;
    static constexpr int kFigureZ = 1;

    PnlSelectRoleLayer();

    TouchLayer* loadLayer() override;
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
    /// The server has deleted the selected role.
    void roleDeleted();

    virtual int getCurSelectIndex() const { return m_current; }
    virtual void setCurSelectIndex(int slot) { m_current = slot; }

private:
    void bind(engine::Bindings& scene) override;
    engine::Node* slotNode(int slot) const;

    engine::Retained<engine::Button> m_delete;
    engine::Retained<engine::Button> m_create;
    engine::Retained<engine::Button> m_back;
    engine::Retained<engine::Button> m_begin;
    std::array<engine::Retained<engine::LabelTTF>, kSlots> m_levels;
    std::array<engine::Retained<engine::LabelTTF>, kSlots> m_names;
    engine::Retained<engine::LabelTTF> m_serverName;
    // Bound as the scene file names them; the screen draws nothing with them.
    engine::Retained<engine::Sprite> m_roleTypeSprite;
    engine::Retained<engine::Sprite> m_roleSprite;
    int m_current = 0;
};
using PnlSelectRoleLayerLoader = PanelLoader<PnlSelectRoleLayer>;
