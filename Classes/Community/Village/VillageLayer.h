#pragma once

#include "Community/Village/VillageHeader.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Controls/ScrollView.h"
#include "Engine/Core/Retained.h"
#include "Tutorial/TutorialUIDelegate.h"

#include <cstdint>

class KvButton;
class KvListView;

namespace engine {
class Sprite;
}

/// The land of the village: two stretches of landscape with the money tree's and the farm's entries, each with a
/// badge that bobs when something waits there.
class VillageLand : public engine::Node {
public:
    static constexpr int kTreeMoney = 1;
    static constexpr int kFarmland = 2;

    static VillageLand* create(int priority);

    int getPriority() const { return m_priority; }
    uint32_t getVillaState() const { return m_villaState; }
    void setVillaState(uint32_t state) { m_villaState = state; }
    /// Shows the farm's badge for the village state.
    void refresh();

    void onTreeMoneyClick(engine::Node* sender);
    void onFarmlandClick(engine::Node* sender);

private:
    void loadView();
    void createNode(int id, const char* image, const char* caption, float scale, engine::Point point,
                    void (VillageLand::*callback)(engine::Node*));
    static void bob(engine::Node* badge);

    int m_priority = 0;
    uint32_t m_villaState = 0;
    KvButton* m_farmland = nullptr;
};

/// The player's village: a landscape that scrolls over a slower far background, under the amounts row.
class VillageLayer : public TouchLayer, public engine::ScrollViewDelegate, public TutorialUIDelegate {
public:
    static VillageLayer* create();

    VillageLayer();
    ~VillageLayer() override;
    bool init();

    void onShowTutorial(int step, int subStep) override;
    void onConfirmTutorial(int step, int subStep) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void onCloseClick(engine::Node* sender);

    VillageLand* land() const { return m_land.get(); }

private:
    void loadView();
    void createFarBg();
    void createNearBg();
    void refreshUserInfo(engine::Object* payload = nullptr);
    void refreshVillaState(engine::Object* payload);

    engine::Weak<VillageLand> m_land;
    engine::Weak<engine::Sprite> m_farBg;
    engine::Weak<KvListView> m_list;
    float m_parallaxRange = 0;
    float m_landWidth = 0;
    float m_lastOffset = 0;
    village::AmountLabels m_labels{};
};
