// The session's own replies: login, the login extension, the heartbeat; and the chat slots the login reads back.

#include "Config/GameData.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Services/UserDefault.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Records.h"
#include "Network/SessionEvents.h"
#include "Notifications.h"
#include "Player/ChatHistory.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <algorithm>

namespace {

/// The sender's unit id of a chat slot that was never written.
constexpr int32_t kDefaultUnitId = 1;

/// What the login reply's log line compares the body length with.
constexpr int kLoginReplyLength = 488;
/// The hero's name holds 64 bytes.
constexpr size_t kHeroNameBytes = 64;
constexpr float kHeartbeatSeconds = 60.0f;
/// The login reply's flag of an automatic battle that runs on the server.
constexpr uint32_t kAutoBattleRunning = 1;
constexpr const char* kWorldStore = "Global";
constexpr const char* kFriendStore = "Friend";
constexpr std::string_view kLoginRoleKind = "loginGameRole";

/// A JSON string: quotes and backslashes escaped, control characters as escapes, every other byte as it is.
std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\b':
            quoted += "\\b";
            break;
        case '\f':
            quoted += "\\f";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                quoted += engine::format("\\u%04x", static_cast<unsigned>(c));
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

} // namespace

messageBody OnlineManager::loadMessage(const char* store, int roleId, int slot, messageBody& record) {
    engine::UserDefault* defaults = engine::UserDefault::sharedInstance();
    const auto key = [&](const char* field) {
        return engine::format("%s%d", store, roleId) + field + std::to_string(slot);
    };
    record.sender_id = defaults->getIntegerForKey(key("MessageUserID"));
    record.time = defaults->getIntegerForKey(key("MessageTime"));
    record.sender_name = defaults->getStringForKey(key("MessageNick"));
    record.sender_level = defaults->getIntegerForKey(key("MessageLevel"));
    record.sender_unit_id = defaults->getIntegerForKey(key("MessageUnitID"), kDefaultUnitId);
    record.sender_vip_level = defaults->getIntegerForKey(key("MessageVipLevel"));
    record.channel_id = defaults->getIntegerForKey(key("MessageChannelID"));
    record.target_id = defaults->getIntegerForKey(key("MessageTargetID"));
    record.text = defaults->getStringForKey(key("MessageMsg"));
    return record;
}

std::string OnlineManager::loginGameRoleText(int level, uint32_t roleId, std::string_view roleName, int zone) {
    // Built by hand: the store SDK expects the members in this order.
    const std::string zoneName = engine::format("霜岭%d区", zone + 1);
    return engine::format("{\"roleLevel\":%d,\"roleId\":\"%u\",\"roleName\":", level, roleId) + jsonString(roleName) +
           engine::format(",\"zoneId\":%d,\"zoneName\":", zone) + jsonString(zoneName) + "}";
}

int OnlineManager::userLoginToOnline() {
    disarmTimer(&OnlineManager::onNetConnectTimeOut);
    events().removeWaiting();
    cli_user_login_in request;
    request.account_id = UserData::sharedInstance()->accountId;
    request.session.bytes() = sessionBlock();
    return send(cmd::LOGIN, &request);
}

namespace {

/// The role's money, energy, bag and name from the login reply; everything else of the player starts afresh.
void takeLoginAttributes(const cli_user_login_out& reply, UserData& user) {
    user.resetData();
    user.setyxb(reply.silver);
    user.setPrestige(reply.prestige);
    user.setEnery(reply.energy);
    user.setEneryTime(static_cast<int>(reply.energy_recover_time));
    user.communityId = static_cast<int>(reply.town_map_id);
    user.bagUsed = reply.bag_used;
    user.bagCapacity = reply.bag_capacity;
    user.setGold(reply.gold);
    user.setPower(reply.power);
    user.rechargeTotal = reply.recharge_gold;
    if (GameData::pVipConf) {
        user.setVipLevel(
            static_cast<uint16_t>(GameData::pVipConf->getVipLvByCostGold(static_cast<int>(reply.recharge_gold))));
    }
    user.setNerveValue(reply.nerve_points);
    user.setRoleName(reply.role_name.view());
}

void takeLoginHero(const cli_user_login_out& reply, HeroData& hero) {
    hero.setRoleId(reply.hero_id);
    // A hero is drawn with the animation set of his profession.
    hero.resourceId = reply.hero_id;
    hero.setExp(reply.exp);
    hero.base.name = engine::utf8::cutToBytes(reply.role_name.view(), kHeroNameBytes);
    hero.setInForceExp(reply.force_exp);
    hero.setNerveLevel(reply.nerve_level);
    hero.trained = {reply.hp,           reply.outer_attack,  reply.outer_defence,
                    reply.inner_attack, reply.inner_defence, reply.force};
    hero.equipment().clear();
    for (const package_equipment_t& piece : reply.equipment) {
        // A piece of an item that the tables do not know has no slot to go into.
        if (const item* row = GameData::getItem(piece.item_id)) {
            hero.equipment()[row->item_type] = piece;
        }
    }
}

/// The partners of the reply, in their battle seats or in reserve; one the tables do not know is left out.
void seatLoginPartners(const std::vector<engine::Retained<PartnerData>>& partners, UserData& user) {
    user.battlePartners().clear();
    user.reservePartners().clear();
    for (const engine::Retained<PartnerData>& partner : partners) {
        if (!partner) {
            continue;
        }
        if (partner->getSeat() != PartnerData::kReserve) {
            user.battlePartners()[partner->getSeat()] = partner;
        } else {
            user.reservePartners().push_back(partner);
        }
    }
}

/// The world and friend chats as this role's device kept them.
void reloadChatHistories(UserData& user, int roleId) {
    const auto reload = [roleId](UserData::ChatHistory& history, const char* store) {
        history.clear();
        for (int slot = 0; slot < CommonUtility::kChatHistorySlots; ++slot) {
            messageBody message;
            OnlineManager::loadMessage(store, roleId, slot, message);
            if (message.sender_id != 0) {
                history[slot] = message;
            }
        }
    };
    reload(user.worldHistory, kWorldStore);
    reload(user.friendHistory, kFriendStore);
    user.talkHistory.clear();
    user.unreadFriendMessages.clear();
}

} // namespace

void OnlineManager::userLoginToOnlineCbk([[maybe_unused]] const cli_proto_head_t& header, byte_array_t& reader) {
    // A login while playing is a reconnection: the player's state is kept, only the extension is asked again.
    if (events().hasBattleLayer() || events().hasTownLayer()) {
        userLoginExToOnline();
        return;
    }
    cli_user_login_out reply;
    engine::log("%d %d", static_cast<int>(reader.get_size()), kLoginReplyLength);
    if (!readReply(reader, reply, true)) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    takeLoginAttributes(reply, *user);
    HeroData* hero = user->getHero();
    takeLoginHero(reply, *hero);
    std::copy(reply.equipped_skills.begin(), reply.equipped_skills.end(), user->battleSkills.begin());
    std::vector<engine::Retained<PartnerData>> partners;
    for (const partner_info_t& info : reply.partners) {
        partners.push_back(partnerFromRecord(info));
    }
    seatLoginPartners(partners, *user);

    UserDataEx* taskSide = user->getUserDataEx();
    taskSide->loginClock = static_cast<uint32_t>(engine::Clock::current().unixTime());
    m_autoBattle = static_cast<int>(reply.auto_battle);

    const int roleId = static_cast<int>(user->roleId);
    reloadChatHistories(*user, roleId);

    engine::log("roleId:%d", roleId);
    engine::log("roleName:%s", user->getRoleName().c_str());
    engine::log("unitName:%s", hero->base.name.c_str());
    events().submitExtendData(kLoginRoleKind, loginGameRoleText(GameData::getLV(hero->getExp()), user->roleId,
                                                                user->getRoleName(), UserData::areaID));

    userLoginExToOnline();
    userGetSkillToOnline(user->roleId);
}

void OnlineManager::userLoginExToOnlineCbk([[maybe_unused]] const cli_proto_head_t& header, byte_array_t& reader) {
    cli_user_login_ex_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    UserDataEx* taskSide = UserDataEx::shareInstance();
    taskSide->loginWords.clear();
    taskSide->loginRewards.clear();
    taskSide->tasks.clear();
    for (const task_info_t& task : reply.tasks) {
        taskSide->tasks[static_cast<int>(task.task_id)] = task;
    }
    taskSide->setCurTask(taskSide->getOptimalTask());
    post(note::UPDATE_TASK_LIST_NOTE);
    taskSide->wantedRefreshSeconds = reply.wanted_refresh_seconds;
    taskSide->setWantedTasks({reply.wanted_tasks.begin(), reply.wanted_tasks.end()});
    taskSide->setBonusWords(reply.bonus_words);
    taskSide->loginWords.assign(reply.word_list.begin(), reply.word_list.end());
    taskSide->loginRewards.assign(reply.reward_list.begin(), reply.reward_list.end());
    taskSide->setDailyWords(reply.daily_words);
    taskSide->bonusValues.assign(reply.bonus_values.begin(), reply.bonus_values.end());
    taskSide->setEventWords(reply.event_words);
    taskSide->unreadTalks = 0;
    if (taskSide->bonusValues.size() == 2) {
        taskSide->wantedClaimsLeft = taskSide->bonusValues[0];
        taskSide->hammerCount = taskSide->bonusValues[1];
    }

    if (events().hasBattleLayer() || events().hasTownLayer()) {
        return;
    }
    events().loginToOnlineSucc();
    if (m_autoBattle == kAutoBattleRunning) {
        userGetRoundsBattle();
    }
    // Armed once, at the first login, and kept for the rest of the run.
    disarmTimer(&OnlineManager::heartbeat);
    armTimer(&OnlineManager::heartbeat, kHeartbeatSeconds);
    heartbeat(0);
}

void OnlineManager::userKeepAliveCbk(int resultCode, byte_array_t& reader) {
    if (resultCode != 0) {
        return;
    }
    cli_user_keep_alive_out reply;
    readReply(reader, reply, false);
    UserDataEx::shareInstance()->serverTime = reply.server_time;
    post(note::KEEP_ALIVE_NOTE);
}
