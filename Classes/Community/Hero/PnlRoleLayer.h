#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Sprite.h"
#include "Player/RoleData.h"
#include "Tutorial/TutorialUIDelegate.h"

class KvSelectButton;
class PnlHeroInfoLayer;

/// The hero panel of the town: the hero card above three tabs that switch the page beside it between the details,
/// the attribute training and the bag. The panel relays the training replies to its training page and leads the
/// tutorial's first training.
class PnlRoleLayer : public Panel<PnlRoleLayer, GrayLayer>, public TutorialUIDelegate {
public:
    static constexpr const char* kFile = "PnlHeroResource/PnlRoleLayer.ccbi";
    /// The pages, children of the frame.
    static constexpr int32_t kBagPage = 502;
    static constexpr int32_t kDetailPage = 503;
    static constexpr int32_t kTrainPage = 504;
    /// `setShowParameter` tabs: the bag and the details; any other shows the training.
    static constexpr int kBagTab = 1;
    static constexpr int kDetailTab = 2;
    static constexpr int kTrainTab = 3;
    static constexpr int kAnyRole = -1;

    PnlRoleLayer();
    ~PnlRoleLayer() override;

    /// Chooses the role (there is only the hero), the tab and, on the bag, its page (1 to 4; others leave it).
    void setShowParameter(int roleId, int tab, int bagKind);
    void setBagByType(int kind);
    /// A button for each battle role (the hero, then the seated partners in seat order) in the role group, the
    /// partners' captioned by their place. The panel shows the hero alone, so nothing puts the buttons on screen.
    std::vector<engine::Retained<KvSelectButton>> createRoleList();

    void onSelectRole(engine::Node* button);
    void selectLayer(engine::Node* button);
    void onDetail();
    void onTrain();
    void onBagShow(int kind);
    void onClose();
    static constexpr Tap<PnlRoleLayer> kTaps[] = {{"onClose", &PnlRoleLayer::onClose}};

    void onShowTutorial(int step, int subStep) override;
    void onConfirmTutorial(int step, int subStep) override;

private:
    TouchLayer* loadLayer() override;
    void heroInfoChange();
    void onAttributeChange(engine::Object* payload);
    void trainComplete(engine::Object* payload);
    void buildTrainPage();
    void removePage(int32_t tag);

    Part<engine::Sprite> m_frame{this, "sprBg"};
    Part<engine::Button> m_close{this, "btnClose"};

    engine::Retained<KvGroup> m_roles;
    engine::Retained<KvGroup> m_tabs;
    engine::Weak<KvSelectButton> m_detailTab;
    engine::Weak<KvSelectButton> m_trainTab;
    engine::Weak<KvSelectButton> m_bagTab;
    engine::Weak<PnlHeroInfoLayer> m_card;
    engine::Weak<RoleData> m_role;
};

using PnlRoleLayerLoader = PanelLoader<PnlRoleLayer>;
