#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <map>
#include <vector>

class KvListView;

/// The resource a player lacks, which the how-to-get popup explains.
enum GuideType : int32_t {
    kGuidePills = 0,
    kGuideSilver = 1,
    kGuideInternalForce = 2,
    kGuideTrueQi = 3,
    kGuideLibraryKeys = 4,
    kGuideSpare = 5,
};

/// An activity where a resource is earned.
enum GetGuideType : int32_t {
    kSourceMall = 0,
    kSourceFirstClear = 1,
    kSourceMainTask = 2,
    kSourceNormalStage = 3,
    kSourceEliteStage = 4,
    kSourceMoneyTree = 5,
    kSourceNone = 6,
    kSourceArenaChallenge = 7,
    kSourceArenaWorship = 8,
    kSourceBountyTask = 9,
    kSourceTreasureHunt = 10,
    kSourceTower = 11,
    kSourceTavern = 12,
};

/// The how-to-get popup: the activities where a lacking resource is earned, numbered, each with a link to its town
/// screen; the first activity the player's level has not unlocked ends the list.
class PnlGetGuideLayer : public Panel<PnlGetGuideLayer, GrayLayer> {
public:
    static constexpr int32_t kListTag = 501;
    static constexpr const char* kFile = "PnlHeroResource/PnlGetGuideLayer.ccbi";

    /// Opens the popup on the top overlay; null when its file cannot be read.
    static PnlGetGuideLayer* showGetGuideLayer(GuideType type, const char* message);

    TouchLayer* loadLayer() override;
    void setType(GuideType type, const char* message);
    /// One row, or null when the player's level has not unlocked the source.
    engine::Node* createNode(int source);
    void goToLayer(engine::Node* link);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlGetGuideLayer> kTaps[] = {{"onClose", &PnlGetGuideLayer::onClose}};

    /// The sources of a resource, in row order.
    static const std::vector<int>& sourcesOf(GuideType type);
    /// The sources that a player of the level is offered: those up to the first locked one.
    static std::vector<int> offeredSources(GuideType type, int level);
    /// The level a player must be above for the source; 0 when it is always offered.
    static int levelOf(int source);
    /// The town menu tag of a source's link; 0 for a source above 11.
    static unsigned menuTagOf(int source);
    static const char* textOf(int source);

private:
    Part<engine::Node> m_bgnode{this, "bgnode"};
    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::LabelTTF> m_title{this, "lblTitle"};
    KvListView* m_list = nullptr;
    std::map<GuideType, std::vector<int>> m_sources;
};
using PnlGetGuideLayerLoader = PanelLoader<PnlGetGuideLayer>;
