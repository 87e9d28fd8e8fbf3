/*
 * Names the command numbers of the protocol and lists in kHandled those whose messages are handled
 * on arrival. Code that sends, such as the training requests of OnlineManager, passes one of these
 * names to send together with a body or with none. The constants and the table are kept in step by
 * hand: a constant left out of the table still compiles, but its replies are dropped. Numbers must
 * stay distinct and at most 65535, since OnlineTransport::sendDataToOnline takes the command as a
 * uint16_t.
 */
#pragma once

#include <array>
#include <cstdint>

/// The command numbers of the game server's protocol. A request and its reply share one number; 499 is pushed by the
/// server alone.
namespace cmd {

// The lowest number, so it opens kHandled. No request of the client precedes it, so its handling
// cannot count on one having been sent.
inline constexpr uint32_t KICK_USER_OFFLINE = 499;
inline constexpr uint32_t LOGIN = 500;
inline constexpr uint32_t GET_PACKAGE = 501;
inline constexpr uint32_t GET_ITEM_LIST_COUNT = 502;
inline constexpr uint32_t USE_ITEM = 503;
inline constexpr uint32_t TOWN_ACTION = 504;
inline constexpr uint32_t KEEP_ALIVE = 505;
inline constexpr uint32_t EXCHANGE = 506;
inline constexpr uint32_t BUY_ITEM = 507;
inline constexpr uint32_t EXPAND_PACKAGE = 508;
// The numbering has gaps: 509 has no name here and no entry in the table, so a message with that
// number is dropped. A command added in a gap belongs at the matching place in kHandled, for 509
// between EXPAND_PACKAGE and SELL_ITEM, or the table is no longer ascending.
inline constexpr uint32_t SELL_ITEM = 510;
inline constexpr uint32_t EQUIPMENT_WASH = 513;
inline constexpr uint32_t EQUIPMENT_CHANGE = 514;
inline constexpr uint32_t EQUIPMENT_STRENGTHEN = 515;
inline constexpr uint32_t EQUIPMENT_UPGRADE = 516;
inline constexpr uint32_t EQUIPMENT_INLAY = 517;
// First half of a two-step exchange. The request names a role and a tier, and the reply's six
// values are only shown as an offer.
inline constexpr uint32_t TRAIN = 518;
// Second half of the exchange: the request has no body, and the reply has the same layout as that
// of TRAIN. The number alone tells an offer from gains that must be added to the role, so the two
// must not be mixed up.
inline constexpr uint32_t TRAIN_CONFIRM = 519;
inline constexpr uint32_t GET_SKILL = 520;
// The reply carries the new level and also the silver and power spent, so the client deducts what
// the server reports and computes no price itself.
inline constexpr uint32_t UPGRADE_SKILL = 521;
// The request names one skill and one slot, but the reply brings the equipped skills as a set,
// which replaces the client's copy.
inline constexpr uint32_t CHANGE_SKILL = 522;
inline constexpr uint32_t EQUIPMENT_WEAR = 523;
inline constexpr uint32_t UPGRADE_FORCE = 530;
inline constexpr uint32_t NERVE_UPGRADE = 531;
inline constexpr uint32_t GET_COOL_DOWN = 532;
inline constexpr uint32_t CANCEL_COOL_DOWN = 533;
inline constexpr uint32_t GET_DAILY_EVENT = 534;
inline constexpr uint32_t GET_EVENT_COUNT = 536;
inline constexpr uint32_t GET_MISSION = 540;
inline constexpr uint32_t BUY_ENERGY = 541;
inline constexpr uint32_t RECOVER_ENERGY = 542;
inline constexpr uint32_t START_AUTO_BATTLE = 543;
inline constexpr uint32_t STOP_AUTO_BATTLE = 544;
inline constexpr uint32_t GET_ROUNDS_BATTLE = 545;
inline constexpr uint32_t SPEED_AUTO_BATTLE = 546;
inline constexpr uint32_t BATTLE_START = 547;
inline constexpr uint32_t BATTLE_OVER = 548;
inline constexpr uint32_t GET_CARD_PRIZE = 549;
inline constexpr uint32_t BALLOT = 550;
inline constexpr uint32_t TAKE_PARTNER_INFO = 554;
inline constexpr uint32_t TAKE_PARTNER_CARD = 555;
inline constexpr uint32_t USE_PARTNER_CARD = 556;
inline constexpr uint32_t SWAP_PARTNER_CARD = 557;
inline constexpr uint32_t INHERIT_PARTNER = 558;
inline constexpr uint32_t PARTNER_UPGRADE = 559;
inline constexpr uint32_t GET_POT_LIST = 564;
inline constexpr uint32_t POT_UPGRADE = 565;
inline constexpr uint32_t POT_CLICK = 566;
inline constexpr uint32_t BUY_HAMMER = 567;
inline constexpr uint32_t SWAP_PARTNER_SEAT = 569;
inline constexpr uint32_t GET_PARTNER_LIST = 571;
inline constexpr uint32_t ONPLAY_PARTNER = 572;
// The partner skill commands, 573 to 575, are separate from the hero's 520 to 522, whose replies
// update the hero's skills and the battle slots.
inline constexpr uint32_t GET_PARTNER_SKILL_LIST = 573;
inline constexpr uint32_t CHANGE_PARTNER_SKILL = 574;
inline constexpr uint32_t UPGRADE_PARTNER_SKILL = 575;
inline constexpr uint32_t PARTNER_TRAVEL = 576;
inline constexpr uint32_t PARTNER_EAT_EXP = 577;
inline constexpr uint32_t RECALL_PARTNER = 578;
inline constexpr uint32_t GET_PRESTIGE_TITLE = 579;
inline constexpr uint32_t GET_PRESTIGE_PRIZE = 580;
inline constexpr uint32_t PRESTIGE_LOTTERY = 581;
inline constexpr uint32_t DETACH_PARTNER = 582;
inline constexpr uint32_t GET_TASK_LIST = 585;
inline constexpr uint32_t ACCEPT_TASK = 587;
inline constexpr uint32_t SET_TASK = 588;
inline constexpr uint32_t FINISH_TASK = 589;
inline constexpr uint32_t DROP_TASK = 590;
inline constexpr uint32_t GET_WANTED_TASK_LIST = 591;
inline constexpr uint32_t ACCEPT_WANTED_TASK = 592;
inline constexpr uint32_t UPGRADE_WANTED_TASK = 593;
inline constexpr uint32_t SET_WANTED_TASK_FINISH = 594;
// The names are plain uint32_t constants, so the compiler does not notice a mix-up: FINISH_TASK
// (589) passed in place of this one (595) builds and sends the body under the wrong command.
inline constexpr uint32_t FINISH_WANTED_TASK = 595;
inline constexpr uint32_t REFRESH_WANTED_TASK = 596;
inline constexpr uint32_t GET_ATTRIBUTES = 600;
inline constexpr uint32_t LOGIN_EXTENSION = 601;
inline constexpr uint32_t GET_MAGIC_STORE = 610;
inline constexpr uint32_t BUY_MAGIC_ITEM = 611;
inline constexpr uint32_t FLUSH_MAGIC_STORE = 612;
inline constexpr uint32_t GET_PLATFORM_BONUS = 620;
inline constexpr uint32_t LOGIN_SIGN_IN = 621;
inline constexpr uint32_t CHAT = 630;
inline constexpr uint32_t GET_OTHER_USER = 640;
inline constexpr uint32_t GET_ARENA_INFO = 641;
inline constexpr uint32_t GET_ARENA_TOP100 = 642;
inline constexpr uint32_t GET_ARENA_FILE = 643;
inline constexpr uint32_t WORSHIP_TOP = 644;
inline constexpr uint32_t START_ARENA_BATTLE = 645;
inline constexpr uint32_t OVER_ARENA_BATTLE = 646;
inline constexpr uint32_t GET_ARENA_RANK_PRIZE = 647;
inline constexpr uint32_t GET_WORSHIP_INFO = 648;
// Numbers run on across subjects without a fixed block for each, so look for a free number in the
// whole list: 649 and 652 are unnamed, while 650, 651 and 653 are taken.
inline constexpr uint32_t GET_SHOP_INFO = 650;
inline constexpr uint32_t BUY_GOODS_IN_SHOP = 651;
inline constexpr uint32_t GET_RANK_INFO = 653;
inline constexpr uint32_t GET_GIFT_BOX_INFO = 654;
inline constexpr uint32_t RECEIVE_GIFT_BOX = 655;
inline constexpr uint32_t GET_BOSS_MISSION_INFO = 656;
inline constexpr uint32_t RESET_BOSS_MISSION = 657;
inline constexpr uint32_t AUTO_BOSS_BATTLE = 658;
inline constexpr uint32_t GET_MAX_MISSION_LIST = 659;
inline constexpr uint32_t GET_VILLA_INFO = 660;
inline constexpr uint32_t PLANT = 661;
inline constexpr uint32_t SPEED_PLANT = 662;
inline constexpr uint32_t HARVEST_PLANT = 663;
inline constexpr uint32_t EXPAND_LAND = 664;
inline constexpr uint32_t SHAKE_MONEY_TREE = 665;
inline constexpr uint32_t ACTIVITY_DICE = 666;
inline constexpr uint32_t GET_TOWER_INFO = 667;
inline constexpr uint32_t AUTO_TOWER_BATTLE = 668;
inline constexpr uint32_t RESET_TOWER = 669;
inline constexpr uint32_t GET_FRIEND_LIST = 670;
inline constexpr uint32_t ADD_FRIEND = 671;
inline constexpr uint32_t DEAL_FRIEND_REQUEST = 672;
inline constexpr uint32_t DEL_FRIEND = 673;
inline constexpr uint32_t FIND_USER_FROM_NICK = 675;
inline constexpr uint32_t GET_VILLA_STATE = 676;
inline constexpr uint32_t RECEIVE_MAIL = 685;
inline constexpr uint32_t UPDATE_MAIL = 686;
// The highest number, so it closes kHandled; a new one from 687 to 999 goes before it in the
// table. The table's size is written out and must be raised with each entry. With 119 entries and
// a size of 118 the code does not compile, while a size of 119 with 118 entries leaves a 0 at the
// end, which breaks the ascending order.
inline constexpr uint32_t DEVELOPER_GRANT = 1000;

/// Every command that has a reply handler, in ascending order. Any other number is dropped on arrival.
inline constexpr std::array<uint32_t, 118> kHandled = {
    KICK_USER_OFFLINE,
    LOGIN,
    GET_PACKAGE,
    GET_ITEM_LIST_COUNT,
    USE_ITEM,
    TOWN_ACTION,
    KEEP_ALIVE,
    EXCHANGE,
    BUY_ITEM,
    EXPAND_PACKAGE,
    SELL_ITEM,
    EQUIPMENT_WASH,
    EQUIPMENT_CHANGE,
    EQUIPMENT_STRENGTHEN,
    EQUIPMENT_UPGRADE,
    EQUIPMENT_INLAY,
    TRAIN,
    TRAIN_CONFIRM,
    GET_SKILL,
    UPGRADE_SKILL,
    CHANGE_SKILL,
    EQUIPMENT_WEAR,
    UPGRADE_FORCE,
    NERVE_UPGRADE,
    GET_COOL_DOWN,
    CANCEL_COOL_DOWN,
    GET_DAILY_EVENT,
    GET_EVENT_COUNT,
    GET_MISSION,
    BUY_ENERGY,
    RECOVER_ENERGY,
    START_AUTO_BATTLE,
    STOP_AUTO_BATTLE,
    GET_ROUNDS_BATTLE,
    SPEED_AUTO_BATTLE,
    BATTLE_START,
    BATTLE_OVER,
    GET_CARD_PRIZE,
    BALLOT,
    TAKE_PARTNER_INFO,
    TAKE_PARTNER_CARD,
    USE_PARTNER_CARD,
    SWAP_PARTNER_CARD,
    INHERIT_PARTNER,
    PARTNER_UPGRADE,
    GET_POT_LIST,
    POT_UPGRADE,
    POT_CLICK,
    BUY_HAMMER,
    SWAP_PARTNER_SEAT,
    GET_PARTNER_LIST,
    ONPLAY_PARTNER,
    GET_PARTNER_SKILL_LIST,
    CHANGE_PARTNER_SKILL,
    UPGRADE_PARTNER_SKILL,
    PARTNER_TRAVEL,
    PARTNER_EAT_EXP,
    RECALL_PARTNER,
    GET_PRESTIGE_TITLE,
    GET_PRESTIGE_PRIZE,
    PRESTIGE_LOTTERY,
    DETACH_PARTNER,
    GET_TASK_LIST,
    ACCEPT_TASK,
    SET_TASK,
    FINISH_TASK,
    DROP_TASK,
    GET_WANTED_TASK_LIST,
    ACCEPT_WANTED_TASK,
    UPGRADE_WANTED_TASK,
    SET_WANTED_TASK_FINISH,
    FINISH_WANTED_TASK,
    REFRESH_WANTED_TASK,
    GET_ATTRIBUTES,
    LOGIN_EXTENSION,
    GET_MAGIC_STORE,
    BUY_MAGIC_ITEM,
    FLUSH_MAGIC_STORE,
    GET_PLATFORM_BONUS,
    LOGIN_SIGN_IN,
    CHAT,
    GET_OTHER_USER,
    GET_ARENA_INFO,
    GET_ARENA_TOP100,
    GET_ARENA_FILE,
    WORSHIP_TOP,
    START_ARENA_BATTLE,
    OVER_ARENA_BATTLE,
    GET_ARENA_RANK_PRIZE,
    GET_WORSHIP_INFO,
    GET_SHOP_INFO,
    BUY_GOODS_IN_SHOP,
    GET_RANK_INFO,
    GET_GIFT_BOX_INFO,
    RECEIVE_GIFT_BOX,
    GET_BOSS_MISSION_INFO,
    RESET_BOSS_MISSION,
    AUTO_BOSS_BATTLE,
    GET_MAX_MISSION_LIST,
    GET_VILLA_INFO,
    PLANT,
    SPEED_PLANT,
    HARVEST_PLANT,
    EXPAND_LAND,
    SHAKE_MONEY_TREE,
    ACTIVITY_DICE,
    GET_TOWER_INFO,
    AUTO_TOWER_BATTLE,
    RESET_TOWER,
    GET_FRIEND_LIST,
    ADD_FRIEND,
    DEAL_FRIEND_REQUEST,
    DEL_FRIEND,
    FIND_USER_FROM_NICK,
    GET_VILLA_STATE,
    RECEIVE_MAIL,
    UPDATE_MAIL,
    DEVELOPER_GRANT,
};

} // namespace cmd
