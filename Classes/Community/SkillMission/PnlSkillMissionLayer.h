/*
 * Declares the panel and ties the named nodes and tap events of its resource file to members and
 * handlers. A floor is known throughout by an index from 0 to 6, from which its stage, key item,
 * key label and button tag follow. The key counts and the chosen index are the state that the
 * handlers share.
 */
#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <array>
#include <map>

class KvListView;
class PnlExchangeSkillLayer;

/// The scripture pavilion: its seven floors with the level each needs and what each may give, the keys the player
/// holds for each, the battle of the chosen floor, and the exchange of what the floors give for partner skill books.
class PnlSkillMissionLayer : public Panel<PnlSkillMissionLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlSkillMissionResource/PnlSkillMissionLayer.ccbi";
    static constexpr int kFloors = 7;
    // Indexed by floor: index 0 is stage 3 and index 6 is stage 9. onBeginFight narrows the id to
    // unsigned short, so it has to fit that type.
    static constexpr std::array<uint32_t, kFloors> kStages = {3, 4, 5, 6, 7, 8, 9};
    // The keys have consecutive ids, 10013 to 10019, so floor index i uses kFirstKey + i.
    static constexpr uint32_t kFirstKey = 10013;
    // Floor buttons carry the tags 1000 to 1006; onSelectMission subtracts this base again.
    static constexpr int32_t kFirstFloorTag = 1000;
    static constexpr int32_t kListTag = 501;
    static constexpr int32_t kDecorationTag = 502;
    static constexpr int32_t kExchangeTag = 2;

    PnlSkillMissionLayer();
    TouchLayer* loadLayer() override;

    void onClose(engine::Node* sender);
    void onSwap(engine::Node* sender);
    void onFight(engine::Node* sender);
    void onGetKey(engine::Node* sender);
    static constexpr Tap<PnlSkillMissionLayer> kTaps[] = {{"onClose", &PnlSkillMissionLayer::onClose},
                                                          {"onSwap", &PnlSkillMissionLayer::onSwap},
                                                          {"onFight", &PnlSkillMissionLayer::onFight},
                                                          {"onGetKey", &PnlSkillMissionLayer::onGetKey}};

private:
    void createMissionListView();
    void onSelectMission(engine::Node* button);
    void getItem(engine::Object* reply);
    void onBeginFight();

    PartList<engine::LabelTTF, kFloors> m_keys{
        this, {"LblKey1", "LblKey2", "LblKey3", "LblKey4", "LblKey5", "LblKey6", "LblKey7"}};
    Part<engine::Button> m_getKey{this, "BtnGetKey"};
    Part<engine::Button> m_swap{this, "BtnSwap"};
    Part<engine::Button> m_fight{this, "BtnFight"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Node> m_floorPage{this, "nodeBgr"};

    // The group isn't added to the scene as a child, so this reference keeps it alive.
    engine::Retained<KvGroup> m_floors;
    engine::Weak<KvListView> m_list;
    engine::Weak<PnlExchangeSkillLayer> m_exchange;
    // A floor index, not a stage id.
    int m_selected = 0;
    // Held by item id; an id that no reply has named is absent and counts as 0.
    std::map<uint32_t, uint32_t> m_keyCounts;
};

using PnlSkillMissionLayerLoader = PanelLoader<PnlSkillMissionLayer>;
