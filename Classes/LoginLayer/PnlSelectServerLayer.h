#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Sprite.h"

class KvGroup;
class KvScrollView;
class KvSelectButton;

/// How the login server marks a zone.
enum kServerState : int { kServerPlain = 0, kServerRecommended = 1, kServerBusy = 2 };

/// The zone list: every zone of the account in a grid of three columns, shortcuts for the recommended zone and the
/// one used last, and Enter, which asks for the chosen zone's address and the account's roles there.
class PnlSelectServerLayer : public Panel<PnlSelectServerLayer> {
public:
    static constexpr const char* kFile = "PnlLoginResource/PnlSelectServerLayer.ccbi";
    static constexpr int kListTag = 102;
    static constexpr int kColumns = 3;
    static constexpr float kRowHeight = 60;
    static constexpr float kColumnWidth = 274;

    PnlSelectServerLayer();
    ~PnlSelectServerLayer() override;

    /// Shows the zones and selects the last zone, else the recommended one.
    void setServerList(engine::Array* zones, int lastZoneId);
    KvSelectButton* createServerButton(const char* name, int priority, kServerState state);
    void onSelectServer(engine::Node* button);
    /// The Enter button; named as the scene file names it, apart from the node's own `onEnter`.
    void OnEnter(engine::Node* sender);
    void onBack(engine::Node* sender);
    static constexpr Tap<PnlSelectServerLayer> kTaps[] = {{"OnEnter", &PnlSelectServerLayer::OnEnter},
                                                          {"onBack", &PnlSelectServerLayer::onBack}};

    virtual engine::Array* getarrServer() const { return m_zones.get(); }
    virtual void setarrServer(engine::Array* zones);

private:
    TouchLayer* loadLayer() override;

    Part<engine::Button> m_enter{this, "BtnEnter"};
    Part<engine::Button> m_back{this, "BtnBack"};
    // The places of the recommended and the last zone's shortcuts.
    Part<engine::Sprite> m_recommend{this, "Recommend"};
    Part<engine::Sprite> m_lastLogin{this, "LastLogin"};
    engine::Retained<engine::Array> m_zones;
    engine::Retained<KvGroup> m_group;
    engine::Weak<KvScrollView> m_list;
    int m_selection = -1;
};
using PnlSelectServerLayerLoader = PanelLoader<PnlSelectServerLayer>;
