#pragma once

#include "Network/SessionEvents.h"

/// What the session with the game server reaches of the game above it: the scene flow, the network life cycle with
/// its reply adapters, the top overlay and the store. The application installs the one instance at launch.
class GameSession : public SessionEvents {
public:
    /// The session's question box on the top overlay; only one is shown at a time.
    static constexpr int32_t kSessionBoxTag = 255;

    static GameSession* sharedSession();
    /// Hands the session this object, and the received frames to the session's dispatcher.
    static void install();

    void enterLoginLayer() override;
    bool hasBattleLayer() const override;
    bool hasTownLayer() const override;

    void stopNetWork(int reason) override;
    void startNetWork() override;
    int netStopReason() const override;
    void setNetStopReason(int reason) override;
    void loginToOnlineSucc() override;

    void equipmentWashToOnlineSucc(const package_equipment_t& piece) override;
    void equipmentStrengthenToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3) override;
    void equipmentUpgradeToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t gold) override;
    void equipmentAnimaToOnlineSucc(int value) override;
    void userCheatItemSucc() override;
    void nerveUpgradeToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                  uint32_t a6) override;
    void getCDTimeToOnlineSucc(uint32_t kind, uint32_t a2, uint32_t a3) override;
    void cancelCoolDownToOnlineSucc(uint32_t kind, uint32_t gold) override;
    void battleOverToOnlineSucc(uint32_t type, uint32_t result, uint32_t value, std::vector<item_unit_t>* list1,
                                std::vector<item_unit_t>* list2, std::vector<item_unit_t>* list3) override;
    void getCardPrizeToOnlineSucc(item_unit_t* card) override;

    void taskFindRoad(int taskId) override;
    void partnerExpChange() override;

    int townPlayersMap() const override;
    void resetTownPlayers(int mapId) override;
    void setplayer(int roleId, std::string_view nick, int unitId, int extra, int action, int x, int y) override;

    void showWaiting() override;
    void removeWaiting() override;
    void showTip(std::string_view text) override;
    void showTipList(const std::vector<std::string>& lines) override;
    bool isSessionBoxShown() const override;
    void showSessionBox(BoxKind kind, std::string_view text, const Action& ok, const Action& cancel) override;

    void submitExtendData(std::string_view kind, std::string_view data) override;
};
