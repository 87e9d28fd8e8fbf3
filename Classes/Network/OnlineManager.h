#pragma once

#include "Engine/Scene/Node.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/RequestFailure.h"
#include "Network/RequestKinds.h"
#include "Network/SessionEvents.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Cmessage;
class OnlineTransport;
struct cli_proto_head_t;
struct cli_user_battle_over_in;
struct item_unit_t;
struct messageBody;
struct one_round_battle_prize_t;
struct partner_info_t;
class PartnerData;
namespace engine {
class Array;
}
struct package_item_t;

/// The type word of a reward; any other value is an item id.
enum class RewardType : uint32_t {
    Silver = 0,
    Exp = 1,
    Gold = 2,
    Power = 3,
    Nerve = 4,
    Energy = 5,
    Prestige = 6,
    InnerForce = 7,
};

/// The payload of a reply's notification: the decoded reply, which lives only while the notification is delivered.
class NotificeObject : public engine::Object {
public:
    static NotificeObject* create();
    static NotificeObject* create(Cmessage* message);

    /// Checked: null when the reply is of another type.
    template <class T>
    T* message() const {
        return dynamic_cast<T*>(msg);
    }

    Cmessage* msg = nullptr;
};

/// The game's side of the session with the game server: one request operation per command, one gate that sends them,
/// the dispatcher that hands each reply to its handler, the reply time-out, the heartbeat and the reconnect questions.
///
/// Request operations return what the gate returns: the byte count sent, or 0 or less when nothing went out. A request
/// that fails (an error reply, the reply time-out, or a send that did not go) posts "REQUEST_FAILED_NOTE" once, with a
/// `RequestFailure`; an error reply posts nothing else, but the commands of `handleErrCmd` still run their handler.
class OnlineManager : public engine::Node {
public:
    /// The sequence number of every frame the game sends.
    static constexpr int kSequence = 10001;

    static OnlineManager* sharedManager();
    static void purgeManager();
    bool init();
    ~OnlineManager() override;

    /// The connection the gate writes to; the network manager's unless replaced. Not owned; null restores the default.
    void setTransport(OnlineTransport* transport);
    /// The game above the session; not owned; null forgets it.
    void setSessionEvents(SessionEvents* events);

    // Session control.
    int sendDataToOnline(int sequence, uint16_t cmd, const Cmessage* message, uint32_t userId);
    /// The dispatcher: a whole frame, header included, and the length of its body.
    void process_Online_CMD(const uint8_t* frame, int length);
    /// The commands whose handlers also run for a non-zero result code.
    static bool handleErrCmd(int cmd);
    /// Would keep a session block for the login request; nothing calls it, so the block stays zero.
    void setOnlineSession(uint32_t word, const char* hexText);

    int userLoginToOnline();
    int userLoginExToOnline();
    void heartbeat(float elapsed);
    void onOnlineTimeOut(float elapsed);
    void onReconnectOnline(engine::Object* sender);
    void onNetConnectTimeOut(float elapsed);
    void onEnterLoginLayer(engine::Object* sender);

    /// One slot of a chat history from the user defaults: store "Global", "Friend" or "Talk", the role and the slot.
    static messageBody loadMessage(const char* store, int roleId, int slot, messageBody& record);
    /// The role data handed to the store SDK after login: one JSON object without spaces, members in a fixed order.
    static std::string loginGameRoleText(int level, uint32_t roleId, std::string_view roleName, int zone);

    /// Grants one reward by its type word: 0 silver, 1 experience, 2 gold, 3 power, 4 nerve points, 5 energy,
    /// 6 prestige, 7 the hero's inner-force experience. Other types are item ids and change nothing here.
    void addItem(uint32_t type, int amount);

    int pendingCommand() const { return m_pendingCmd; }
    /// How many requests sent on this connection still wait for their replies, the latest one's included.
    size_t repliesAwaited() const;
    int autoBattleFlag() const { return m_autoBattle; }
    const cli_user_battle_over_in& battleOverRequest() const { return *m_battleOver; }

    // Bag, items, equipment, skills and training.
    int userGetPackageToOnline();
    int userGetItemListCountToOnline(const std::vector<uint32_t>& itemIds, int kind);
    int userUseItem(uint32_t key, uint32_t itemId);
    int userSwap(uint32_t exchangeId);
    int userBuyItemToOnline(uint32_t itemId, uint32_t count);
    int userExpandPackageToOnline();
    int userSellItemToOnline(uint32_t key, uint32_t itemId, uint32_t count);
    int equipmentWashToOnline(uint32_t kind, uint32_t uniqueId, uint32_t itemId);
    int equipmentChangeToOnline(uint32_t roleId, uint32_t uniqueId, uint32_t itemId, uint32_t mode);
    int equipmentStrengthenToOnline(uint32_t uniqueId, uint32_t itemId, uint32_t unused);
    int equipmentUpgradeToOnline(uint32_t uniqueId, uint32_t itemId, uint32_t gold);
    int equipmentAnimaToOnline(uint8_t piece, uint8_t stone);
    int userTrainToOnline(uint32_t roleId, uint32_t tier);
    int userTrainConfirmToOnline();
    int userGetSkillToOnline(uint32_t unusedRoleId);
    int userUpgradeSkillToOnline(uint32_t skillId, uint32_t level);
    int userChangeSkillToOnline(uint32_t skillId, uint32_t slot);
    int equipmentWearToOnline(uint32_t itemId);
    int userCheatItem(uint32_t itemId, int count);

    // Growth, missions, energy, battles and attributes.
    int userUpgradeForce(bool pill, bool unused, uint32_t count);
    int nerveUpgradeToOnline(uint32_t mode, uint32_t targetLevel);
    int getCDTimeToOnline(uint32_t kind);
    int cancelCoolDownToOnline(uint32_t kind, uint32_t gold);
    int getDailyEvent(uint32_t type);
    int getEventCountToOnline(uint32_t type);
    int userGetMissionToOnline(int townId);
    int userBuyEneryToOnline(int goldPrice);
    int userRecoverEneryToOnline();
    int userStartAutoBattle(uint32_t stageId, uint32_t rounds);
    int userStopAutoBattle();
    int userGetRoundsBattle();
    int userSpeedAotoBattle();
    int userBattleStart(uint32_t missionId);
    /// The maps may be null: a list not given keeps what the previous battle left in it.
    int battleOverToOnline(uint32_t missionId, uint32_t result, const std::array<uint32_t, 4>& kills, uint32_t silver,
                           uint32_t exp, uint32_t gold, int medicines, const std::map<int, int>* killMap,
                           const std::map<int, int>* itemMap, const std::map<int, int>* thiefMap, uint32_t combo,
                           uint32_t hitsTaken, uint32_t hpPercent);
    int getCardPrizeToOnline(uint32_t missionId, uint32_t gold, uint32_t removedMask);
    int userBallot(uint32_t tier);
    int getUserAttrToOnline();

    // Partners.
    int userTakePartnerInfo();
    int userTakePartnerCard(int tier, int gold);
    int userUsePartnerCard(int cardItemId, int value);
    int userSwapPartnerCard(int cardItemId, const std::vector<item_unit_t>& cards);
    int userInheritPartner(int sourceRoleId, int targetRoleId, int gold);
    int userPartnerUpgrade(int partnerId, int gold, bool useAllPurposeCard);
    int userSwapPartnerSeat(uint32_t seatA, uint32_t seatB);
    int usergetPartnerList(uint32_t kind);
    int userOnPlayerPartner(uint32_t partnerId, uint32_t seat);
    int usergetPartnerSkillList();
    int userChangePartnerSkill(uint32_t mode, uint32_t roleId, uint32_t skillInstanceId, uint32_t skillConfId);
    int userUpgradePartnerSkill(uint32_t skillInstanceId, uint32_t skillConfId, const std::vector<uint32_t>& fodderIds);
    int partnerTravelToOnline(uint32_t partnerId, uint32_t option, bool batch);
    /// The item goes on the wire before the count.
    int userPartnerEatExp(uint32_t roleId, uint32_t count, uint32_t itemId);
    int userRecallPartner(uint32_t roleId, uint32_t mode);
    int userDetachPartner();

    // The jar lottery and prestige.
    int getPotListToOnline();
    int potUpgradeToOnline(int jar);
    int potClickToOnline(int jar);
    int userBuyHammer(int price);
    int userGetPrestigeTitle();
    int userGetPrestigePrize();
    /// `stake` counts from 1.
    int userPrestigeLottery(uint32_t stake, bool useGold);

    // Main tasks and bounty tasks.
    int userGetTaskList();
    int userAcceptTask(uint32_t taskId);
    int userSetTask(uint32_t taskId, uint32_t value);
    int userFinishTask(uint32_t taskId, uint32_t value);
    int userDropTask(uint32_t taskId);
    int userGetWantedTaskList();
    int userAcceptWantedTask(uint32_t taskId);
    int userUpgradeWantedTask(uint32_t taskId);
    int userSetWantedTaskFinish(uint32_t taskId);
    int userFinishWantedTask(uint32_t taskId, uint32_t cardItemId);
    int userRefreshWantedTask();

    // The town, shops, bonuses, chat, other players, rankings, friends and mail.
    /// The two numbers go on the wire first, then the position.
    int userActionToOnline(float x, float y, int action, int mapId);
    int userGetMagicStoreToOnline();
    int userBuyMagicItemToOnline(uint32_t slot, uint32_t price);
    int userFlushMagicStoreToOnline();
    int userGetPlatformBonusToOnline(uint32_t kind, uint32_t argument);
    int userLoginSignInToOnline(uint32_t value);
    /// A text longer than the server keeps is cut at a character boundary.
    int userChatToOnline(int channel, int targetId, std::string_view text);
    int userGetOtherUser(uint32_t roleId);
    int userGetShopInfo(int tab, int page);
    int userBuyGoodsInShop(int goodId, int count);
    int userGetRankInfo(int kind);
    int userGetGiftBoxInfo(int kind);
    int userRecieveGiftBox(int kind, int boxId);
    int userGetFriendListToOnline(int kind);
    /// A nick keeps at most 31 bytes, cut at a character boundary, so that its field ends in a terminator.
    int userAddFriendToOnline(std::string_view nick);
    int userDealFriendRequestToOnline(int roleId, int decision);
    int userRefuseFriendRequest(const std::vector<int>& roleIds);
    int userDelFriendToOnline(int roleId);
    int userFindUserFromNickToOnline(std::string_view nick);
    int userReceiveMail(uint32_t box);
    int userUpdateMail(uint32_t mailId, uint32_t operation);

    // The arena and worship.
    int userGetArenaInfo();
    int userGetArenaTop100(uint32_t page);
    int userGetArenaFile();
    int userWorshipTop(uint32_t kind);
    int userStartArenaBattle(uint32_t opponentId);
    /// The block is not used: 32 zero bytes go out in its place.
    int userOverArenaBattle(uint32_t result, uint32_t opponentId, const uint8_t* block);
    int userGetArenaRankPrize();
    int userGetWorshipInfo();

    // Elite bosses, the farm, the money tree, the dice event and the tower.
    int userGetBossMissionInfo(int townId);
    int userResetBossMission(int townId);
    int userAutoBossBattle(int townId);
    int userGetMaxMissionList();
    int userGetVillaInfo(int userId);
    int userPlant(int seedId, int plotId);
    /// The plot goes on the wire before the plant.
    int userSpeedPlant(int plantId, int plotId, int gold);
    int userHavestPlant(int plantId, int plotId);
    int userExpandLand(int plotId);
    int userShakeMoneyTree(uint32_t price);
    int userActivityDice(uint32_t goldBet);
    int userGetTowerInfo();
    int userAutoTowerBattle();
    int userResetTower();
    int userGetVillaState();

private:
    OnlineManager();

    struct Route;
    static const Route* findRoute(uint16_t cmd);

    OnlineTransport& transport() const;
    SessionEvents& events() const;
    /// Through the gate, with the sequence number and user id that every request uses.
    int send(uint16_t cmd, const Cmessage* message);
    /// The word, then the 16 bytes, as the login request carries them.
    std::array<char, 20> sessionBlock() const;

    /// Reads a reply into `reply`. A strict read also requires the body to be read whole, exactly; a reply that fails
    /// it is logged and must be dropped.
    bool readReply(byte_array_t& reader, Cmessage& reply, bool strict);
    void post(std::string_view name, engine::Object* payload = nullptr);
    void postReply(std::string_view name, Cmessage& reply);
    /// Tells the screens that a request failed, once, whatever the cause.
    void postFailure(uint16_t command, RequestFailure::Cause cause, uint32_t errorCode = 0);
    void cancelReplyTimeOut();
    void armTimer(void (OnlineManager::*step)(float), float interval);
    void disarmTimer(void (OnlineManager::*step)(float));
    /// Asks the player to reconnect or go back to login, unless a session question is up already.
    void askPlayer(SessionEvents::BoxKind kind, std::string_view text);
    /// The result-record rule of item use and exchanges.
    void applyResultRecords(const std::vector<package_item_t>& records);
    /// The silver and experience of the sweep rounds.
    void grantRounds(const std::vector<one_round_battle_prize_t>& rounds);
    /// A partner as the server keeps it; null for an id without a table row.
    static engine::Retained<PartnerData> partnerFromRecord(const partner_info_t& info);
    /// A recalled partner joins the reserve, once.
    static void recallIntoReserve(const partner_info_t& info);
    /// Grants the currency rewards of a task and names every reward with an item row, "%s X %d".
    std::vector<std::string> grantTaskRewards(const std::vector<item_unit_t>& rewards);
    static engine::Array* stringArray(const std::vector<std::string>& lines);

    // Session replies.
    void kickUserOfflineCbk(const cli_proto_head_t& header, byte_array_t& reader);
    void userLoginToOnlineCbk(const cli_proto_head_t& header, byte_array_t& reader);
    void userLoginExToOnlineCbk(const cli_proto_head_t& header, byte_array_t& reader);
    void userKeepAliveCbk(int resultCode, byte_array_t& reader);

    // Bag, items, equipment, skills and training.
    void userGetPackageToOnlineCbk(byte_array_t& reader);
    void userGetItemListCountToOnlineCbk(byte_array_t& reader);
    void userUseItemCbk(byte_array_t& reader);
    void userSwapCbk(byte_array_t& reader);
    void userBuyItemToOnlineCbk(byte_array_t& reader);
    void userExpandPackageToOnlineCbk(byte_array_t& reader);
    void userSellItemToOnlineCbk(byte_array_t& reader);
    void equipmentWashToOnlineCbk(byte_array_t& reader);
    void equipmentChangeToOnlineCbk(byte_array_t& reader);
    void equipmentStrengthenToOnlineCbk(byte_array_t& reader);
    void equipmentUpgradeToOnlineCbk(byte_array_t& reader);
    void equipmentAnimaToOnlineCbk(byte_array_t& reader);
    void userTrainToOnlineCbk(byte_array_t& reader);
    void userTrainConfirmToOnlineCbk(byte_array_t& reader);
    void userGetSkillToOnlineCbk(byte_array_t& reader);
    void userUpgradeSkillToOnlineCbk(byte_array_t& reader);
    void userChangeSkillToOnlineCbk(byte_array_t& reader);
    void equipmentWearToOnlineCbk(byte_array_t& reader);
    void userCheatItemCbk(byte_array_t& reader);

    // Growth, missions, energy, battles and attributes.
    void userUpgradeForceCbk(byte_array_t& reader);
    void nerveUpgradeToOnlineCbk(byte_array_t& reader);
    void getCDTimeToOnlineCbk(byte_array_t& reader);
    void cancelCoolDownToOnlineCbk(byte_array_t& reader);
    void getDailyEventCbk(byte_array_t& reader);
    void getEventCountToOnlineCbk(byte_array_t& reader);
    void userGetMissionToOnlineCbk(byte_array_t& reader);
    void userBuyEneryToOnlineCbk(byte_array_t& reader);
    void userRecoverEneryToOnlineCbk(byte_array_t& reader);
    void userStartAutoBattleCbk(byte_array_t& reader);
    void userStopAutoBattleCbk();
    void userGetRoundsBattleCbk(byte_array_t& reader);
    void userSpeedAotoBattleCbk(byte_array_t& reader);
    void userBattleStartCbk(byte_array_t& reader);
    void battleOverCbk(byte_array_t& reader);
    void getCardPrizeToOnlineCbk(byte_array_t& reader);
    void userBallotCbk(byte_array_t& reader);
    void getUserAttrToOnlineCbk(byte_array_t& reader);

    // Partners, the jar lottery, prestige and tasks.
    void userTakePartnerInfoCbk(byte_array_t& reader);
    void userTakePartnerCardCbk(byte_array_t& reader);
    void userUsePartnerCardCbk(byte_array_t& reader);
    void userSwapPartnerCardCbk(byte_array_t& reader);
    void userInheritPartnerCbk(byte_array_t& reader);
    void userPartnerUpgradeCbk(byte_array_t& reader);
    void getPotListToOnlineCbk(byte_array_t& reader);
    void potUpgradeToOnlineCbk(byte_array_t& reader);
    void potClickToOnlineCbk(byte_array_t& reader);
    void userBuyHammerCbk(byte_array_t& reader);
    void userSwapPartnerSeatCbk(byte_array_t& reader);
    void usergetPartnerListCbk(byte_array_t& reader);
    void userOnPlayerPartnerCbk(byte_array_t& reader);
    void usergetPartnerSkillListCbk(byte_array_t& reader);
    void userChangePartnerSkillCbk(byte_array_t& reader);
    void userUpgradePartnerSkillCbk(byte_array_t& reader);
    void partnerTravelToOnlineCbk(byte_array_t& reader);
    void userPartnerEatExpCbk(byte_array_t& reader);
    void userRecallPartnerCbk(byte_array_t& reader);
    void userGetPrestigeTitleCbk(byte_array_t& reader);
    void userGetPrestigePrizeCbk(byte_array_t& reader);
    void userPrestigeLotteryCbk(byte_array_t& reader);
    void userDetachPartnerCbk();
    void userGetTaskListCbk(byte_array_t& reader);
    void userAcceptTaskCbk(byte_array_t& reader);
    void userSetTaskCbk(byte_array_t& reader);
    void userFinishTaskCbk(byte_array_t& reader);
    void userDropTaskCbk(byte_array_t& reader);
    void userGetWantedTaskListCbk(byte_array_t& reader);
    void userAcceptWantedTaskCbk(byte_array_t& reader);
    void userUpgradeWantedTaskCbk(byte_array_t& reader);
    void userSetWantedTaskFinishCbk(byte_array_t& reader);
    void userFinishWantedTaskCbk(byte_array_t& reader);
    void userRefreshWantedTaskCbk(byte_array_t& reader);

    // The town, shops, bonuses, chat, other players, rankings, friends and mail.
    void userActionToOnlineCbk(byte_array_t& reader);
    void userGetMagicStoreToOnlineCbk(byte_array_t& reader);
    void userBuyMagicItemToOnlineCbk(byte_array_t& reader);
    void userFlushMagicStoreToOnlineCbk(byte_array_t& reader);
    void userGetPlatformBonusToOnlineCbk(byte_array_t& reader);
    void userLoginSignInToOnlineCbk(byte_array_t& reader);
    void userChatToOnlineCbk(byte_array_t& reader);
    void userGetOtherUserCbk(byte_array_t& reader);
    void userGetShopInfoCbk(byte_array_t& reader);
    void userBuyGoodsInShopCbk(byte_array_t& reader);
    void userGetRankInfoCbk(byte_array_t& reader);
    void userGetGiftBoxInfoCbk(byte_array_t& reader);
    void userRecieveGiftBoxCbk(byte_array_t& reader);
    void userGetFriendListToOnlineCbk(byte_array_t& reader);
    void userAddFriendToOnlineCbk(byte_array_t& reader);
    void userDealFriendRequestToOnlineCbk(byte_array_t& reader);
    void userDelFriendToOnlineCbk(byte_array_t& reader);
    void userFindUserFromNickToOnlineCbk(byte_array_t& reader);
    void userReceiveMailCbk(byte_array_t& reader);
    void userUpdateMailCbk(byte_array_t& reader);

    // The arena, bosses, farm, money tree, dice and tower.
    void userGetArenaInfoCbk(byte_array_t& reader);
    void userGetArenaTop100Cbk(byte_array_t& reader);
    void userGetArenaFileCbk(byte_array_t& reader);
    void userWorshipTopCbk(byte_array_t& reader);
    void userStartArenaBattleCbk(byte_array_t& reader);
    void userOverArenaBattleCbk(byte_array_t& reader);
    void userGetArenaRankPrizeCbk(byte_array_t& reader);
    void userGetWorshipInfoCbk(byte_array_t& reader);
    void userGetBossMissionInfoCbk(byte_array_t& reader);
    void userResetBossMissionCbk(byte_array_t& reader);
    void userAutoBossBattleCbk(byte_array_t& reader);
    void userGetMaxMissionListCbk(byte_array_t& reader);
    void userGetVillaInfoCbk(byte_array_t& reader);
    void userPlantCbk(byte_array_t& reader);
    void userSpeedPlantCbk(byte_array_t& reader);
    void userHavestPlantCbk(byte_array_t& reader);
    void userExpandLandCbk(byte_array_t& reader);
    void userShakeMoneyTreeCbk(int resultCode, byte_array_t& reader);
    void userActivityDiceCbk(int resultCode, byte_array_t& reader);
    void userGetTowerInfoCbk(byte_array_t& reader);
    void userAutoTowerBattleCbk(byte_array_t& reader);
    void userResetTowerCbk(byte_array_t& reader);
    void userGetVillaStateCbk(byte_array_t& reader);

    /// Pops the kind that an error reply of `command` answered, for the commands whose replies name none.
    void forgetAnsweredKind(uint16_t command);
    /// Drops the kinds of every request still waiting: a lost or abandoned connection answers none of them.
    void forgetPendingKinds();

    std::unique_ptr<cli_user_battle_over_in> m_battleOver;
    int m_pendingCmd = 0;
    int m_autoBattle = 0;
    RequestKinds m_itemCountKinds;
    RequestKinds m_partnerListKinds;
    RequestsInFlight m_inFlight;
    /// The task of the last give-up request, which its reply does not name.
    uint32_t m_droppingTask = 0;
    uint32_t m_sessionWord = 0;
    std::array<uint8_t, 16> m_sessionBytes{};

    /// Borrows the body of the frame being dispatched.
    byte_array_t m_reader;
    OnlineTransport* m_transport = nullptr;
    SessionEvents* m_events = nullptr;

    static engine::Retained<OnlineManager> s_instance;
};
