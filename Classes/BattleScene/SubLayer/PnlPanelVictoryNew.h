#pragma once

#include "BattleScene/SubLayer/BattleResultPanel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <string>
#include <vector>

/// The victory panel of a stage battle: the hero, the stars and the rewards come in, experience, silver and the
/// bonus count up, and after five seconds the player goes on to the card draw or back to the town.
class PnlPanelVictoryNew : public Panel<PnlPanelVictoryNew, GrayLayer>, public BattleResultPanel {
public:
    static constexpr const char* kFile = "BattleResultNew/PanelVictoryNew.ccbi";
    static constexpr int kCountDownSeconds = 5;
    static constexpr size_t kMostCells = 4;
    static constexpr float kCellStep = 96;
    static constexpr int kCountStep = 100;

    PnlPanelVictoryNew();
    ~PnlPanelVictoryNew() override;

    TouchLayer* loadLayer() override;
    /// `experience` and `silver` are the battle's totals, shown; `grantExp` and `grantSilver` the share that the
    /// player has not been given yet.
    void setResult(int kind, int stars, int bonus, int experience, int silver, const std::vector<std::string>& icons,
                   const std::vector<std::string>& frames, const std::vector<int>& counts, int grantExp,
                   int grantSilver);
    /// The x of reward cell `index` of `count`, about the placeholder's x.
    static float cellX(float centre, size_t index, size_t count);

    void startCalculate(engine::Node* sender);
    void update(float dt) override;
    void countDown(float dt);
    void onReturn(engine::Node* sender);
    void onRenew(engine::Node* sender);
    void onShowDialog(engine::Object* count);
    void onAddConfirm(engine::Node* sender);
    void onCancel(engine::Node* sender);
    static constexpr Tap<PnlPanelVictoryNew> kTaps[] = {{"onReturn", &PnlPanelVictoryNew::onReturn},
                                                        {"onRenew", &PnlPanelVictoryNew::onRenew}};

private:
    void shakeSelf();
    void showStar(engine::Node* star, float delay);
    void onStarShown(engine::Node* star);
    void onBannerShown(engine::Node* banner);
    /// The bonus line shows only once there is a bonus to count.
    void showBonus(bool shown);

    Part<engine::Sprite> m_countDown{this, "CountDown"};
    Part<engine::Sprite> m_bottomBlack{this, "BottomBlack"};
    PartList<engine::Sprite, 3> m_roles{this, {"Role1", "Role2", "Role3"}};
    Part<engine::Node> m_bonus{this, "Bonus"};
    Part<engine::Sprite> m_bottom{this, "Bottom"};
    PartList<engine::Sprite, 2> m_circles{this, {"Circle0", "Circle1"}};
    PartList<engine::Sprite, 3> m_stars{this, {"Star0", "Star1", "Star2"}};
    Part<engine::LabelTTF> m_exp{this, "LblExp"};
    Part<engine::LabelTTF> m_money{this, "LblMoney"};
    Part<engine::LabelTTF> m_inforce{this, "LblInforce"};
    Part<engine::Sprite> m_inforceIcon{this, "SprInforce"};
    Part<engine::Sprite> m_inforceBg{this, "SprInforceBg"};
    Part<engine::Button> m_renew{this, "BtnRenew"};
    Part<engine::Button> m_return{this, "BtnReturn"};
    engine::LabelAtlas* m_digits = nullptr;

    int m_kind = 1;
    int m_expTarget = 0;
    int m_silverTarget = 0;
    int m_bonusTarget = 0;
    int m_expShown = 0;
    int m_silverShown = 0;
    int m_bonusShown = 0;
    engine::Sprite* m_role = nullptr;
};
using PnlPanelVictoryNewLoader = PanelLoader<PnlPanelVictoryNew>;
