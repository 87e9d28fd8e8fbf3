// Partners: recruiting, cards, inheritance, upgrades, seats, lists, partner skills, travel, pills and recall.

#include "Config/GameData.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Network/SessionEvents.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/PartnerSkill.h"
#include "Player/PartnersData.h"
#include "Player/UserData.h"

#include <algorithm>
#include <optional>

namespace {

// The partner-list kinds that 571 answers for.
constexpr int kPartnerListReserve = 2;
// A reply of this kind is only handed on in a notification, while the reserve's kind is unpacked
// into the user data.
constexpr int kPartnerListExiled = 3;
/// Detaching empties these seats.
constexpr int kLastDetachedSeat = 3;

// Spells a flag out as the number 1 or 0 for the request fields that carry it, so the upgrade and
// travel requests build theirs the same way.
uint32_t flagWord(bool flag) {
    return flag ? 1 : 0;
}

} // namespace

int OnlineManager::userTakePartnerInfo() {
    return send(cmd::TAKE_PARTNER_INFO, nullptr);
}

int OnlineManager::userTakePartnerCard(int tier, int gold) {
    cli_user_take_partner_card_in request;
    // The casts check no range, so callers must pass numbers of zero or more: -1 would be stored
    // as 4294967295.
    request.tier = static_cast<uint32_t>(tier);
    request.gold = static_cast<uint32_t>(gold);
    return send(cmd::TAKE_PARTNER_CARD, &request);
}

int OnlineManager::userUsePartnerCard(int cardItemId, int value) {
    cli_user_use_partner_card_in request;
    request.card_item_id = static_cast<uint32_t>(cardItemId);
    request.value = static_cast<uint32_t>(value);
    return send(cmd::USE_PARTNER_CARD, &request);
}

int OnlineManager::userSwapPartnerCard(int cardItemId, const std::vector<item_unit_t>& cards) {
    cli_user_swap_partner_card_in request;
    request.card_item_id = static_cast<uint32_t>(cardItemId);
    // The request takes its own copy of the list. An empty list is accepted here and gives a
    // request without cards.
    request.cards.assign(cards.begin(), cards.end());
    return send(cmd::SWAP_PARTNER_CARD, &request);
}

int OnlineManager::userInheritPartner(int sourceRoleId, int targetRoleId, int gold) {
    cli_user_inherit_partner_in request;
    request.source_role_id = static_cast<uint32_t>(sourceRoleId);
    request.target_role_id = static_cast<uint32_t>(targetRoleId);
    request.gold = static_cast<uint32_t>(gold);
    return send(cmd::INHERIT_PARTNER, &request);
}

int OnlineManager::userPartnerUpgrade(int partnerId, int gold, bool useAllPurposeCard) {
    cli_user_partner_upgrade_in request;
    request.partner_id = static_cast<uint32_t>(partnerId);
    request.gold = static_cast<uint32_t>(gold);
    request.use_all_purpose_card = flagWord(useAllPurposeCard);
    return send(cmd::PARTNER_UPGRADE, &request);
}

int OnlineManager::userSwapPartnerSeat(uint32_t seatA, uint32_t seatB) {
    cli_user_swap_partner_seat_in request;
    request.seat_a = seatA;
    request.seat_b = seatB;
    return send(cmd::SWAP_PARTNER_SEAT, &request);
}

int OnlineManager::usergetPartnerList(uint32_t kind) {
    cli_user_get_partner_list_in request;
    request.kind = kind;
    const int sent = send(cmd::GET_PARTNER_LIST, &request);
    // The kind is queued only after the gate reports bytes sent. Replies are matched to kinds by
    // order alone, so a kind queued for a request that never left would be taken for the next
    // reply and shift all later ones. With kinds 2 and 3 sent in turn, the first reply is read as
    // the reserve and the second as the exiled list.
    if (sent > 0) {
        m_partnerListKinds.sent(static_cast<int>(kind));
    }
    return sent;
}

int OnlineManager::userOnPlayerPartner(uint32_t partnerId, uint32_t seat) {
    // The partner's id travels as a role id, and the reply handler looks it up with getRoleByID.
    cli_user_onplay_partner_in request;
    request.role_id = partnerId;
    request.seat = seat;
    return send(cmd::ONPLAY_PARTNER, &request);
}

int OnlineManager::usergetPartnerSkillList() {
    return send(cmd::GET_PARTNER_SKILL_LIST, nullptr);
}

int OnlineManager::userChangePartnerSkill(uint32_t mode, uint32_t roleId, uint32_t skillInstanceId,
                                          uint32_t skillConfId) {
    cli_user_change_partner_skill_in request;
    request.mode = mode;
    request.role_id = roleId;
    request.skill_instance_id = skillInstanceId;
    request.skill_conf_id = skillConfId;
    return send(cmd::CHANGE_PARTNER_SKILL, &request);
}

int OnlineManager::userUpgradePartnerSkill(uint32_t skillInstanceId, uint32_t skillConfId,
                                           const std::vector<uint32_t>& fodderIds) {
    cli_user_upgrade_partner_skill_in request;
    request.skill_instance_id = skillInstanceId;
    request.skill_conf_id = skillConfId;
    request.fodder_ids.assign(fodderIds.begin(), fodderIds.end());
    return send(cmd::UPGRADE_PARTNER_SKILL, &request);
}

int OnlineManager::partnerTravelToOnline(uint32_t partnerId, uint32_t option, bool batch) {
    cli_user_travel_partner_in request;
    request.partner_id = partnerId;
    request.option = option;
    request.batch = flagWord(batch);
    return send(cmd::PARTNER_TRAVEL, &request);
}

// The count comes before the item id in the parameters, and both have the same type, so the
// compiler accepts them swapped. The fields are set by name, which keeps each value in its place.
int OnlineManager::userPartnerEatExp(uint32_t roleId, uint32_t count, uint32_t itemId) {
    cli_user_partner_eat_exp_in request;
    request.role_id = roleId;
    request.item_id = itemId;
    request.count = count;
    return send(cmd::PARTNER_EAT_EXP, &request);
}

int OnlineManager::userRecallPartner(uint32_t roleId, uint32_t mode) {
    cli_user_recall_partner_in request;
    request.role_id = roleId;
    request.mode = mode;
    return send(cmd::RECALL_PARTNER, &request);
}

int OnlineManager::userDetachPartner() {
    return send(cmd::DETACH_PARTNER, nullptr);
}

void OnlineManager::userTakePartnerInfoCbk(byte_array_t& reader) {
    cli_user_take_partner_info_out reply;
    // A reply that fails the strict read ends the handler without a notification, so listeners
    // never get a half-filled record. The other strict handlers below follow the same rule.
    if (readReply(reader, reply, true)) {
        // The reply is a local of this handler; a listener that needs its contents later must copy
        // them during delivery.
        postReply(note::TAKE_PARTNER_INFO_NOTE, reply);
    }
}

void OnlineManager::userTakePartnerCardCbk(byte_array_t& reader) {
    cli_user_take_partner_card_out reply;
    if (readReply(reader, reply, true)) {
        postReply(note::TAKE_PARTNER_CARD_NOTE, reply);
    }
}

// The body is left unread and no player data changes here; the notification carries no payload and
// only tells listeners that the reply came.
void OnlineManager::userUsePartnerCardCbk([[maybe_unused]] byte_array_t& reader) {
    post(note::USE_PARTNER_CARD_NOTE);
}

void OnlineManager::userSwapPartnerCardCbk(byte_array_t& reader) {
    cli_user_swap_partner_card_out reply;
    if (readReply(reader, reply, true)) {
        postReply(note::SWAP_PARTNER_CARD_NOTE, reply);
    }
}

void OnlineManager::userInheritPartnerCbk(byte_array_t& reader) {
    cli_user_inherit_partner_out reply;
    if (readReply(reader, reply, true)) {
        postReply(note::INHERIT_PARTNER_NOTE, reply);
    }
}

void OnlineManager::userPartnerUpgradeCbk(byte_array_t& reader) {
    cli_user_partner_upgrade_out reply;
    if (readReply(reader, reply, true)) {
        postReply(note::PARTNER_UPGRADE_NOTE, reply);
    }
}

void OnlineManager::userSwapPartnerSeatCbk(byte_array_t& reader) {
    // The server echoes the request.
    cli_user_swap_partner_seat_in reply;
    readReply(reader, reply, false);
    auto& seats = UserData::sharedInstance()->battlePartners();
    const auto first = seats.find(static_cast<int>(reply.seat_a));
    const auto second = seats.find(static_cast<int>(reply.seat_b));
    // The exchange needs a partner in each seat.
    if (first != seats.end() && second != seats.end() && first != second) {
        // Both partners are held here because the writes below overwrite the map's entries one at
        // a time. With seats 1 and 4, the first partner is written over the second in seat 4, and
        // only this local still gives access to the second when he is written to seat 1.
        engine::Retained<PartnerData> a = first->second;
        engine::Retained<PartnerData> b = second->second;
        a->setSeat(static_cast<int>(reply.seat_b));
        b->setSeat(static_cast<int>(reply.seat_a));
        // The key is taken from the partner's own new seat, so the map's key and the seat he
        // reports stay equal.
        seats[a->getSeat()] = a;
        seats[b->getSeat()] = b;
    }
    // Both notifications go out even when no exchange took place, so listeners should read the
    // seats again and not assume a change.
    post(note::PARTNER_ONPLAY_NOTE);
    post(note::updatecmtpartner);
}

engine::Retained<PartnerData> OnlineManager::partnerFromRecord(const partner_info_t& info) {
    if (info.partner_id == 0 || !GameData::getPartnerConf(static_cast<int>(info.partner_id))) {
        return nullptr;
    }
    // Creation can still give null for an id that has a row, so callers must test the result in
    // every case.
    engine::Retained<PartnerData> partner = PartnerData::create(static_cast<int>(info.partner_id));
    if (partner) {
        partner->setInfo(info);
    }
    return partner;
}

void OnlineManager::recallIntoReserve(const partner_info_t& info) {
    engine::Retained<PartnerData> partner = partnerFromRecord(info);
    if (!partner) {
        engine::log("The recalled partner %u has no row.", info.partner_id);
        return;
    }
    // The inheritance flags come back with him, as in the reserve's list; worn pieces go to their items' slots.
    partner->setSeat(PartnerData::kReserve);
    // The slots are rebuilt from the record alone. A piece with item id 0 is an empty place, and
    // one without an item row has no type to file it under, so both are skipped. If two pieces
    // share a type, the later one stays.
    partner->equipment().clear();
    for (const package_equipment_t& piece : info.equipment) {
        if (piece.item_id != 0 && GameData::getItem(piece.item_id)) {
            partner->equipment()[GameData::getItem(piece.item_id)->item_type] = piece;
        }
    }
    UserData* user = UserData::sharedInstance();
    // The old entry under this id goes before the new object is added; in the other order the
    // removal could take out the partner just added.
    user->removePartnerByID(static_cast<int>(info.partner_id));
    user->reservePartners().push_back(partner);
}

void OnlineManager::usergetPartnerListCbk(byte_array_t& reader) {
    cli_user_get_partner_list_out reply;
    readReply(reader, reply, false);
    // The reply does not name its list: it answers the oldest request still waiting.
    const std::optional<int> kind = m_partnerListKinds.answered();
    // With no request waiting, the optional is empty and equals neither constant, so the reply
    // changes nothing and posts nothing. The kind was taken off the queue whatever the read
    // returned, which keeps later replies matched to their own requests.
    if (kind == kPartnerListReserve) {
        UserData::Partners& reserve = UserData::sharedInstance()->reservePartners();
        // The reply replaces the whole reserve and is not merged into it. Records that give no
        // partner are skipped, so five records with one id of 0 leave four entries. This branch
        // posts no notification.
        reserve.clear();
        for (const partner_info_t& info : reply.partners) {
            if (engine::Retained<PartnerData> partner = partnerFromRecord(info)) {
                partner->setSeat(PartnerData::kReserve);
                reserve.push_back(partner);
            }
        }
    } else if (kind == kPartnerListExiled) {
        postReply(note::GET_EXILE_PARTNERLIST_NOTE, reply);
    }
}

void OnlineManager::userOnPlayerPartnerCbk(byte_array_t& reader) {
    cli_user_onplay_partner_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    // Only a partner takes a seat; the hero shares the id space and is never moved.
    engine::Retained<PartnerData> partner = dynamic_cast<PartnerData*>(user->getRoleByID(reply.role_id));
    if (partner) {
        // The local above keeps the partner alive while the lists let go of him. The removal must
        // also precede the seat lookup: if he were still in the requested seat, he would be found
        // as its former occupant and put in the reserve as well.
        user->removePartnerByID(static_cast<int>(reply.role_id));
        auto& seats = user->battlePartners();
        const int seat = static_cast<int>(reply.seat);
        if (const auto occupied = seats.find(seat); occupied != seats.end()) {
            // The former occupant is copied out before the erase, which destroys the map entry. If
            // partner 12 takes seat 2 from partner 7, then 7 goes to the end of the reserve and 12
            // is stored under key 2.
            engine::Retained<PartnerData> former = occupied->second;
            seats.erase(occupied);
            former->setSeat(PartnerData::kReserve);
            user->reservePartners().push_back(former);
        }
        partner->setSeat(seat);
        seats[seat] = partner;
    }
    post(note::updatecmtpartner);
    post(note::PARTNER_ONPLAY_NOTE);
}

void OnlineManager::usergetPartnerSkillListCbk(byte_array_t& reader) {
    cli_user_get_partner_skills_out reply;
    readReply(reader, reply, false);
    PartnersData* partners = PartnersData::sharedInstance();
    // The reply is treated as the full list, so a skill it does not name is gone afterwards, and
    // an empty reply leaves none.
    partners->clearSkills();
    for (const partner_skill_t& record : reply.skills) {
        PartnerSkill* skill = PartnerSkill::create();
        skill->instanceId = static_cast<int32_t>(record.instance_id);
        skill->skillId = static_cast<int32_t>(record.skill_id);
        skill->exp = static_cast<int32_t>(record.exp);
        skill->ownerId = static_cast<int32_t>(record.owner_id);
        partners->skills()->add(skill);
    }
    post(note::GET_SKILLLIST_NOTE);
}

void OnlineManager::userChangePartnerSkillCbk([[maybe_unused]] byte_array_t& reader) {
    post(note::SKILL_ONPLAY_NOTE);
}

void OnlineManager::userUpgradePartnerSkillCbk(byte_array_t& reader) {
    cli_user_upgrade_partner_skill_out reply;
    readReply(reader, reply, false);
    // Unlike the travel reply, this one is posted whatever the read returned, so the notification
    // does not prove that the body was read whole.
    postReply(note::PARTNER_SKILLUPGRADE_NOTE, reply);
}

void OnlineManager::partnerTravelToOnlineCbk(byte_array_t& reader) {
    cli_user_travel_partner_out reply;
    if (readReply(reader, reply, true)) {
        postReply(note::PARTNER_TRAVEL_RESULT_NOTE, reply);
    }
}

void OnlineManager::userPartnerEatExpCbk(byte_array_t& reader) {
    cli_user_partner_eat_exp_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    if (RoleData* role = user->getRoleByID(reply.role_id)) {
        // The gain is added before the hero's experience is read for the limit. If the role is the
        // hero himself, both numbers then agree and nothing is cut. With the hero at 5000, a
        // partner raised to 5300 is set back to 5000.
        role->addExp(reply.exp_gained);
        // A partner never has more experience than the hero.
        const uint64_t heroExp = user->getHero()->getExp();
        if (role->getExp() > heroExp) {
            role->setExp(heroExp);
        }
        events().partnerExpChange();
    }
    // The tip names the amount from the reply, even where the limit above let the partner keep
    // less of it.
    events().showTipList({engine::format("经验值 X %d", static_cast<int>(reply.exp_gained))});
    // The eaten items are not taken from the bag here; the bag is requested from the server again
    // instead.
    userGetPackageToOnline();
    post(note::PARTNEREATEXP_NOTE);
}

void OnlineManager::userRecallPartnerCbk(byte_array_t& reader) {
    cli_user_recall_partner_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    if (reply.status != 0) {
        // The partner is put in the reserve before the notification, so its listeners already find
        // him there. A status of 0 moves nobody and posts the other notification, without a
        // payload.
        recallIntoReserve(reply.partner);
        postReply(note::PARTNER_RECALL_NOTE, reply);
    } else {
        post(note::PARTNER_DROP_NOTE);
    }
}

void OnlineManager::userDetachPartnerCbk() {
    UserData* user = UserData::sharedInstance();
    auto& seats = user->battlePartners();
    for (int seat = UserData::kFirstSeat; seat <= kLastDetachedSeat; ++seat) {
        // The lookup uses find because indexing would insert an empty entry for a vacant seat.
        // Seats above the last detached one keep their partners.
        if (const auto found = seats.find(seat); found != seats.end()) {
            // This copy must be taken before the erase, which invalidates the iterator and drops
            // the map's hold on the partner.
            engine::Retained<PartnerData> partner = found->second;
            seats.erase(found);
            partner->setSeat(PartnerData::kReserve);
            user->reservePartners().push_back(partner);
        }
    }
    // The notifications wait until the loop is done, so listeners see all the seats emptied and
    // not a half-moved team.
    post(note::updatecmtpartner);
    post(note::PARTNER_ONPLAY_NOTE);
}
