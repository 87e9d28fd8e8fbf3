#pragma once

#include "Engine/Core/Callback.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct item_unit_t;
struct package_equipment_t;

/// What the session with the game server asks of the parts of the game above it: the scene flow, the network life
/// cycle and its reply adapters, the top overlay and the store SDK. The scene flow installs the real one; until then
/// every request is ignored and every question answers "no".
class SessionEvents {
public:
    using Action = engine::Callback<engine::Object*>;

    /// The two kinds of session question box: OK alone, and OK with cancel.
    enum class BoxKind : int { OkOnly = 1, OkCancel = 3 };

    virtual ~SessionEvents() = default;

    // Scene flow.
    virtual void enterLoginLayer() {}
    virtual bool hasBattleLayer() const { return false; }
    virtual bool hasTownLayer() const { return false; }

    // Network life cycle.
    /// Records the reason unless one is recorded already, and then closes the connection.
    virtual void stopNetWork([[maybe_unused]] int reason) {}
    /// Clears the stop reason and connects again to the stored address.
    virtual void startNetWork() {}
    virtual int netStopReason() const { return 0; }
    virtual void setNetStopReason([[maybe_unused]] int reason) {}
    /// The login extension has arrived on a first login.
    virtual void loginToOnlineSucc() {}

    // Reply adapters of the network life cycle, which turn a few replies into screen events.
    virtual void equipmentWashToOnlineSucc([[maybe_unused]] const package_equipment_t& piece) {}
    virtual void equipmentStrengthenToOnlineSucc([[maybe_unused]] uint32_t a1, [[maybe_unused]] uint32_t a2,
                                                 [[maybe_unused]] uint32_t a3) {}
    virtual void equipmentUpgradeToOnlineSucc([[maybe_unused]] uint32_t a1, [[maybe_unused]] uint32_t a2,
                                              [[maybe_unused]] uint32_t a3, [[maybe_unused]] uint32_t gold) {}
    virtual void equipmentAnimaToOnlineSucc([[maybe_unused]] int value) {}
    virtual void userCheatItemSucc() {}
    virtual void nerveUpgradeToOnlineSucc([[maybe_unused]] uint32_t a1, [[maybe_unused]] uint32_t a2,
                                          [[maybe_unused]] uint32_t a3, [[maybe_unused]] uint32_t a4,
                                          [[maybe_unused]] uint32_t a5, [[maybe_unused]] uint32_t a6) {}
    virtual void getCDTimeToOnlineSucc([[maybe_unused]] uint32_t kind, [[maybe_unused]] uint32_t a2,
                                       [[maybe_unused]] uint32_t a3) {}
    virtual void cancelCoolDownToOnlineSucc([[maybe_unused]] uint32_t kind, [[maybe_unused]] uint32_t gold) {}
    virtual void battleOverToOnlineSucc([[maybe_unused]] uint32_t type, [[maybe_unused]] uint32_t result,
                                        [[maybe_unused]] uint32_t value,
                                        [[maybe_unused]] std::vector<item_unit_t>* list1,
                                        [[maybe_unused]] std::vector<item_unit_t>* list2,
                                        [[maybe_unused]] std::vector<item_unit_t>* list3) {}
    virtual void getCardPrizeToOnlineSucc([[maybe_unused]] item_unit_t* card) {}

    // The scene flow's walk and event tracking.
    /// Walks the hero towards the target of a main task.
    virtual void taskFindRoad([[maybe_unused]] int taskId) {}
    /// A partner's experience changed: the server-opening event re-checks its targets.
    virtual void partnerExpChange() {}

    // The other players of the town map.
    /// The town map whose players the town holds.
    virtual int townPlayersMap() const { return 0; }
    /// The town takes another map and forgets every player of the one before.
    virtual void resetTownPlayers([[maybe_unused]] int mapId) {}
    virtual void setplayer([[maybe_unused]] int roleId, [[maybe_unused]] std::string_view nick,
                           [[maybe_unused]] int unitId, [[maybe_unused]] int extra, [[maybe_unused]] int action,
                           [[maybe_unused]] int x, [[maybe_unused]] int y) {}

    // Top overlay.
    virtual void showWaiting() {}
    virtual void removeWaiting() {}
    virtual void showTip([[maybe_unused]] std::string_view text) {}
    /// A toast of several lines.
    virtual void showTipList([[maybe_unused]] const std::vector<std::string>& lines) {}
    /// Whether a session question box (tag 255 on the overlay) is up.
    virtual bool isSessionBoxShown() const { return false; }
    /// Puts up a centred question box with an empty title under tag 255; `cancel` is unused for `BoxKind::OkOnly`.
    virtual void showSessionBox([[maybe_unused]] BoxKind kind, [[maybe_unused]] std::string_view text,
                                [[maybe_unused]] const Action& ok, [[maybe_unused]] const Action& cancel) {}

    // The store SDK.
    virtual void submitExtendData([[maybe_unused]] std::string_view kind, [[maybe_unused]] std::string_view data) {}
};
