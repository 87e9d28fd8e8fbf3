#pragma once

#include "Engine/Scene/Node.h"

/// The judge of the server-opening event's daily targets between logins: an invisible node of the town that
/// watches the player's progress, sets the reached targets in the player's event words and has the town refresh the
/// event's glow. It sends nothing; the server checks every claim.
class ServerStartJudgeNode : public engine::Node {
public:
    // The bits of the event's target word: the current day's three targets.
    static constexpr uint32_t kTarget1 = 0x10000;
    static constexpr uint32_t kTarget2 = 0x20000;
    static constexpr uint32_t kTarget3 = 0x40000;

    static ServerStartJudgeNode* create() { return engine::create<ServerStartJudgeNode>(); }
    /// The town's judge, or null when no town is up: then nothing is judged.
    static ServerStartJudgeNode* running();

    ServerStartJudgeNode();
    ~ServerStartJudgeNode() override;
    /// Judges the last won stage and the partners' levels, as the town is built.
    bool init();

    void onLvChange(engine::Object* note);
    void onSpendGold(engine::Object* note);
    void onNerveUpgrade(engine::Object* note);
    void onPartnerOnPlay(engine::Object* note);
    void onUpgradeForce(engine::Object* note);

    void maxMissionChange();
    void partnerExpChange();
    void friendAdd();
    void maxEliteMissionChange(int missionId);
    /// A worn piece's new strengthen level.
    void equipmentLvChange(int level);
    /// A partner card taken in the tavern.
    static void partnerEnlist(int cardId);
    /// A partner's new aptitude after an advancement. It keeps its state in the player data, so it needs no town.
    static void partnerAptitudeChange(int aptitude);

    /// The strengthen tier of a level: 1 to 10 is tier 0, 11 to 20 tier 1, and so on.
    static int strengthenTier(int level);

private:
    /// Sets a target bit of today's word and has the town refresh its glow.
    static void reach(uint32_t bit);
    static void refreshTown();
};
