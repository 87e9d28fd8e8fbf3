/*
 * Gathers the ranking page by page and turns the rows into list cells. loadLayer() places the
 * frame, makes the list and asks for page one; the reply handler then appends the rows and either
 * asks for the next page or draws everything gathered. The requests run one after another, because
 * the next one is sent from the handler of the last reply. rankInfoCell() lays out a single row
 * and does not touch the gathered data.
 */
#include "Community/Arena/PnlArenaRankLayer.h"

#include "Community/Friend/FriendInfoLayer.h"
#include "Controlls/KvButton.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/ArenaMessages.h"
#include "Player/Formulas/LibFormula.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int kListPriority = priority::kWindow - 2;
constexpr int kDetailsPriority = priority::kWindow - 1;
// Ranks 1 to 3 have a cell background and a badge picture of their own; the others share
// cellbg_4.png and show their rank in digits.
constexpr uint32_t kBadgedRanks = 3;
constexpr float kHeadScale = 0.9f;
constexpr const char* kFont = "Arial-BoldMT";
const Color kFirst{255, 250, 0};
const Color kThird{250, 164, 42};
const Color kLevel{255, 250, 0};

} // namespace

PnlArenaRankLayer::PnlArenaRankLayer() {
    // Subscribed in the constructor, so the listener is in place before loadLayer() sends the
    // first request.
    observe(note::ARENATOP100_NOTE, &PnlArenaRankLayer::onGetAnenaRankComplete);
}

TouchLayer* PnlArenaRankLayer::loadLayer() {
    setPrority(priority::kWindow);
    m_frame->setPosition(Global::_ui_width / 2, Global::_ui_heigth / 2);
    m_list = PnlUtils::createListView(kListPriority, m_frame->getChildByTag(kListTag));
    // The layout may do without this node; where it exists, order 1 lifts it over siblings left at
    // 0.
    if (Node* over = m_frame->getChildByTag(kOverListTag)) {
        m_frame->reorderChild(over, 1);
    }
    // No rows are gathered yet, so this sets up an empty list to show while the first page is
    // under way.
    createRankList();
    m_pagesAsked = 1;
    OnlineManager::sharedManager()->userGetArenaTop100(1);
    return this;
}

// Appends one page and decides what follows. A user id of 0 ends the filled part of a page, so a
// page filled to its last slot means there may be more. With twenty slots, a full first page asks
// for page 2 and draws nothing; if page 2 then brings 7 rows, the list is drawn with 27. A reply
// of another type changes nothing.
void PnlArenaRankLayer::onGetAnenaRankComplete(Object* reply) {
    const auto* payload = dynamic_cast<const NotificeObject*>(reply);
    const auto* page = payload ? payload->message<cli_user_get_arena_top_100_out>() : nullptr;
    if (!page) {
        return;
    }
    size_t taken = 0;
    for (const user_arena_rank_info_t& row : page->rows) {
        if (row.user_id == 0) {
            break;
        }
        m_rows.push_back(row);
        ++taken;
    }
    if (taken == page->rows.size() && m_pagesAsked < kPages) {
        ++m_pagesAsked;
        OnlineManager::sharedManager()->userGetArenaTop100(m_pagesAsked);
        return;
    }
    createRankList();
}

void PnlArenaRankLayer::createRankList() {
    if (!m_list) {
        return;
    }
    std::vector<Node*> cells;
    for (const user_arena_rank_info_t& row : m_rows) {
        cells.push_back(rankInfoCell(row));
    }
    m_list->settopDistence(5);
    m_list->setleftDistence(2);
    m_list->setDistence(10);
    m_list->resetarr(cells, KvListView::Axis::Vertical, KvListView::Container::Drop);
}

// Builds one row with its parts at fixed x positions, most of them centred on the height of the
// background picture. The digit labels and the button are left out when they cannot be created.
Node* PnlArenaRankLayer::rankInfoCell(const user_arena_rank_info_t& row) {
    const bool badged = row.rank >= 1 && row.rank <= kBadgedRanks;
    Sprite* cell = Sprite::create(badged ? format("PnlSportsResource/cellbg_%d.png", static_cast<int>(row.rank))
                                         : std::string("PnlSportsResource/cellbg_4.png"));
    cell->setAnchorPoint({0, 0});
    const Size size = cell->getContentSize();
    if (badged) {
        Sprite* badge = Sprite::create(format("PnlSportsResource/NO%d.png", static_cast<int>(row.rank)));
        badge->setPosition(50, size.height / 2);
        cell->addChild(badge);
    } else if (LabelAtlas* number = LabelAtlas::create(std::to_string(row.rank), "public/lblnum.png", 26, 32, '0')) {
        number->setAnchorPoint({0.5f, 0.5f});
        number->setPosition(50, size.height / 2);
        cell->addChild(number);
    }
    if (row.user_id == UserData::sharedInstance()->roleId) {
        Sprite* light = Sprite::create("PnlSportsResource/selflight.png");
        light->setPosition(size.width / 2, size.height / 2);
        cell->addChild(light);
    }
    Sprite* ring = Sprite::create("public/circle_bg.png");
    ring->setScale(kHeadScale);
    ring->setPosition(180, size.height / 2);
    cell->addChild(ring);
    Sprite* head = Sprite::create(format("headicon/headicon_%u.png", row.role_type));
    head->setScale(kHeadScale);
    head->setPosition(180, size.height / 2);
    cell->addChild(head);
    LabelTTF* nick = LabelTTF::create(row.nick.str(), kFont, 20);
    nick->setAnchorPoint({0, 0.5f});
    nick->setPosition(240, size.height / 2);
    // Only the first and the third are coloured; the second keeps the plain colour.
    if (row.rank == 1) {
        nick->setColor(kFirst);
    } else if (row.rank == 3) {
        nick->setColor(kThird);
    }
    cell->addChild(nick);
    LabelTTF* level = LabelTTF::create(format("%u", row.level), kFont, 20);
    level->setColor(kLevel);
    level->setPosition(400, size.height / 2);
    cell->addChild(level);
    unsigned silver = 0;
    unsigned power = 0;
    // The prize is not read from the row: the formula works it out from the rank alone and writes
    // both amounts into these variables.
    LIB_FORMULA::get_arena_rank_prize(row.rank, silver, power);
    LabelTTF* silverWord = LabelTTF::create("银两", kFont, 16);
    silverWord->setAnchorPoint({0, 0.5f});
    silverWord->setPosition(460, size.height / 2 + 12);
    LabelTTF* silverAmount = LabelTTF::create(format("%u", silver), kFont, 16);
    silverAmount->setAnchorPoint({0, 0});
    // The amount is a child of its word, so x counts from the word's left edge. Two characters at
    // size 16 take about 32, and 38 leaves a small gap; the three-character word below needs 54
    // for the same gap.
    silverAmount->setPosition(38, 0);
    silverWord->addChild(silverAmount);
    cell->addChild(silverWord);
    LabelTTF* powerWord = LabelTTF::create("内功值", kFont, 16);
    powerWord->setAnchorPoint({0, 0.5f});
    powerWord->setPosition(460, size.height / 2 - 12);
    LabelTTF* powerAmount = LabelTTF::create(format("%u", power), kFont, 16);
    powerAmount->setAnchorPoint({0, 0});
    powerAmount->setPosition(54, 0);
    powerWord->addChild(powerAmount);
    cell->addChild(powerWord);
    if (LabelAtlas* fight =
            LabelAtlas::create(std::to_string(row.fight_power), "PnlSportsResource/lblfightnum.png", 25, 32, '0')) {
        fight->setAnchorPoint({0, 0.5f});
        fight->setScale(0.8f);
        fight->setPosition(590, size.height / 2);
        cell->addChild(fight);
    }
    // The details button is made hidden, so a listed player's details stay out of reach from here.
    if (KvButton* details = KvButton::create("PnlSportsResource/lookover.png", kDetailsPriority)) {
        // The tag carries the player's id to onGetUserInfo(), which casts it back to unsigned, so
        // ids above INT32_MAX survive the round trip.
        details->setTag(static_cast<int32_t>(row.user_id));
        details->setEndCallback({this, &PnlArenaRankLayer::onGetUserInfo});
        details->setPosition(800, size.height / 2);
        details->setVisible(false);
        cell->addChild(details);
    }
    return cell;
}

// Opens the details window before sending the request, so the window is already there when the
// reply comes.
void PnlArenaRankLayer::onGetUserInfo(Node* button) {
    if (!button) {
        return;
    }
    if (FriendInfoLayer* details = FriendInfoLayer::open(this)) {
        addChild(details, 10);
    }
    OnlineManager::sharedManager()->userGetOtherUser(static_cast<uint32_t>(button->getTag()));
}

void PnlArenaRankLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
