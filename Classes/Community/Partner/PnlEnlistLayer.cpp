/*
 * Asks the server for the dismissed partners and turns the reply into cards that can be sorted,
 * paged and recalled. getPartnerList joins the reply with the partner table and fills m_cards,
 * which holds the cards of all pages in display order; m_page is the page shown, counted from 1.
 * showPage hands one page to the strip, and a swipe comes back through
 * onEnlistScrollViewGetPageContent for the next one. A recall goes from the card to the server,
 * and its reply takes the card out of m_cards.
 */
#include "Community/Partner/PnlEnlistLayer.h"

#include "Config/GameData.h"
#include "Controlls/EnlistTable.h"
#include "Controlls/EnlistView.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/UserDefault.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Notifications.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "Util/CommonUtility.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr uint32_t kExileList = 3;
// Goes with the same request as kDismiss in PnlEnlistScrollItem.cpp: 1 calls a partner back, 0
// dismisses him.
constexpr uint32_t kRecall = 1;
// The page's controls once there is something to sort and turn.
constexpr int kListPriority = -50;
constexpr float kCardGap = 10;
const Point kNoPartnerPlace{470, 280};

} // namespace

PnlEnlistLayer::PnlEnlistLayer() {
    observe(note::PARTNER_RECALL_NOTE, &PnlEnlistLayer::recallPartner);
    observe(note::GET_EXILE_PARTNERLIST_NOTE, &PnlEnlistLayer::getPartnerList);
}

TouchLayer* PnlEnlistLayer::loadLayer() {
    // The area is saved now because strip() later removes the node that marks it.
    if (const Node* area = getChildByTag(kStripArea)) {
        m_stripArea = Rect{area->getPosition(), area->getContentSize()};
    }
    // The answer comes as GET_EXILE_PARTNERLIST_NOTE, which the constructor already observes;
    // until then the page has no cards.
    OnlineManager::sharedManager()->usergetPartnerList(kExileList);
    return this;
}

bool PnlEnlistLayer::cmp(const PartnerConf_t* first, const PartnerConf_t* second) {
    return first->quarty < second->quarty;
}

bool PnlEnlistLayer::isInPartner(unsigned partnerId) {
    const UserData::Partners carried = UserData::sharedInstance()->getAllPartner(-1);
    return std::ranges::any_of(carried, [partnerId](const auto& partner) { return partner->getRoleId() == partnerId; });
}

// The result points into the entries, so it holds only while that vector lives unchanged; null
// means the reply does not name the partner.
const partner_info_t* PnlEnlistLayer::getExileInfo(unsigned partnerId, const std::vector<partner_info_t>& entries) {
    const auto found = std::ranges::find_if(
        entries, [partnerId](const partner_info_t& entry) { return entry.partner_id == partnerId; });
    return found == entries.end() ? nullptr : &*found;
}

std::vector<Node*> PnlEnlistLayer::getPageArray(const std::vector<Retained<PnlEnlistScrollItem>>& cards, int* page,
                                                bool* isFirst, bool* isLast) {
    *isFirst = *page <= 1;
    *page = std::max(*page, 1);
    // Rounds up so that a part-filled page counts: nine cards give (9 + 3) / 4 = 3 pages, and page
    // 3 starts at index 8 with a single card.
    const int pages = static_cast<int>((cards.size() + kCardsPerPage - 1) / kCardsPerPage);
    *isLast = *page >= pages;
    *page = std::min(*page, pages);
    std::vector<Node*> shown;
    // Without cards the page number has become 0, which must not reach the index calculation
    // below; getPartnerList sets it to 1 again when it builds cards.
    if (pages == 0) {
        return shown;
    }
    const size_t first = static_cast<size_t>(*page - 1) * kCardsPerPage;
    for (size_t i = first; i < first + kCardsPerPage && i < cards.size(); ++i) {
        shown.push_back(cards[i]);
    }
    return shown;
}

EnlistView* PnlEnlistLayer::strip() {
    if (!m_strip) {
        m_strip = EnlistView::createWith(kListPriority, m_stripArea.size, nullptr);
        m_strip->setPosition(m_stripArea.origin);
        m_strip->getScrollView()->setPageDelegate(this);
        // The area's marker gives way to the strip; a later list finds the strip and the saved area.
        if (Node* area = getChildByTag(kStripArea)) {
            area->removeFromParent();
        }
    }
    // A strip taken out of the layer, as by the reply with no partners, is still retained by
    // m_strip and only needs adding again.
    if (!m_strip->getParent()) {
        addChild(m_strip);
    }
    return m_strip;
}

void PnlEnlistLayer::getPartnerList(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_partner_list_out>() : nullptr;
    if (!reply) {
        return;
    }
    const std::vector<partner_info_t> entries(reply->partners.begin(), reply->partners.end());
    if (entries.empty()) {
        removeAllChildrenWithCleanup(true);
        Sprite* none = Sprite::create("PnlPartnerResource/lbl_no_partner.png");
        none->setPosition(kNoPartnerPlace);
        addChild(none);
        return;
    }
    for (Button* button : {m_ascend.get(), m_descend.get(), m_previous.get(), m_next.get()}) {
        button->setTouchPriority(kListPriority);
    }
    // Made once and kept for later lists. The scene's marks give only the positions; these buttons
    // carry the selected state that onAscend and onDescend read.
    if (!m_ascendSort) {
        PressedButton* ascending =
            PressedButton::create("public/ticket_frame.png", "public/ticket_green.png", kListPriority, true);
        PressedButton* descending =
            PressedButton::create("public/ticket_frame.png", "public/ticket_green.png", kListPriority, true);
        ascending->setName("SortAscending");
        descending->setName("SortDescending");
        ascending->setPosition(m_ascendMark->getPosition());
        descending->setPosition(m_descendMark->getPosition());
        ascending->setEndCallback({this, &PnlEnlistLayer::onBtnAscClick});
        descending->setEndCallback({this, &PnlEnlistLayer::onBtnDescClick});
        addChild(ascending);
        addChild(descending);
        m_ascendSort = ascending;
        m_descendSort = descending;
    }
    const bool ascending = UserDefault::sharedInstance()->getBoolForKey(kAscendingKey, true);
    m_ascendSort->setSelected(ascending);
    m_descendSort->setSelected(!ascending);

    std::vector<const PartnerConf_t*> rows;
    for (const auto& [id, row] : GameData::getPartnerMap()) {
        rows.push_back(&row);
    }
    // Stable, so partners of equal quality keep the order in which the partner table gave them.
    std::ranges::stable_sort(rows, &PnlEnlistLayer::cmp);
    // What stays is both in the reply and not carried. The rows come from the partner table, so a
    // partner in the reply without a row there gets no card.
    std::erase_if(rows, [&entries](const PartnerConf_t* row) {
        const auto id = static_cast<unsigned>(row->id);
        return isInPartner(id) || !getExileInfo(id, entries);
    });
    // A later list replaces the cards of an earlier one.
    for (const auto& card : m_cards) {
        card->removeFromParent();
    }
    m_cards.clear();
    if (rows.empty()) {
        return;
    }
    EnlistView* view = strip();
    for (const PartnerConf_t* row : rows) {
        // Cannot be null here: the filter above kept only rows that have an entry.
        const partner_info_t& entry = *getExileInfo(static_cast<unsigned>(row->id), entries);
        // The reply's values are added to the table's base values: a base life of 500 and an entry
        // hp of 120 show as 620. If the table has no base for the partner, the card shows the
        // entry's part alone.
        RoleAttrConf_t base;
        if (!GameData::getPartnerAttrConf(1, row->id, &base)) {
            base = RoleAttrConf_t{};
        }
        PnlEnlistScrollItem* card = PnlEnlistScrollItem::open();
        if (!card) {
            continue;
        }
        // m_cards retains the card, which keeps it alive while its page is not on the strip.
        m_cards.emplace_back(card);
        card->setDelegate(this);
        const std::string talent = CommonUtility::talentText(row->talent, row->talent_value);
        card->setItem(row->id, row->name.c_str(), static_cast<int>(entry.level), static_cast<int>(entry.aptitude),
                      format("headicon/headicon_%d.png", row->id).c_str(), row->quarty, base.life + entry.hp,
                      base.outAttack + entry.outer_attack, base.inAttack + entry.inner_attack,
                      base.toughness + entry.force, base.outDef + entry.outer_defence, base.inDef + entry.inner_defence,
                      talent.c_str());
        // These partners are already dismissed, so the second button has no use here.
        card->showRemove(false);
        card->setBtnTitle("召回");
    }
    view->setDistence(kCardGap);
    // The rows were sorted from the lowest quality up, so the other order is a plain reversal,
    // which also turns round partners of equal quality.
    if (!ascending) {
        std::ranges::reverse(m_cards);
    }
    m_page = 1;
    showPage();
}

void PnlEnlistLayer::showPage() {
    if (!m_strip) {
        return;
    }
    bool first = false;
    bool last = false;
    // getPageArray takes m_page by pointer and writes back a number within the pages there are.
    const std::vector<Node*> page = getPageArray(m_cards, &m_page, &first, &last);
    m_strip->resetarr(&page, false, false);
    m_strip->getScrollView()->setFirstPage(first);
    m_strip->getScrollView()->setLastPage(last);
}

std::vector<Node*> PnlEnlistLayer::onEnlistScrollViewGetPageContent(bool toPrevious, bool* isFirst, bool* isLast) {
    // The step may leave the range; getPageArray brings it back. On page 3 of 3, a swipe onward
    // gives 4, which is reported as last and set back to 3.
    m_page += toPrevious ? -1 : 1;
    return getPageArray(m_cards, &m_page, isFirst, isLast);
}

// The cards must stand in the other order when this is called, since they are reversed without a
// look at how they stand; onAscend and onDescend check the buttons first. The page number stays:
// with nine cards, page 1 then shows what were the last four, in reverse.
void PnlEnlistLayer::turnOrder(bool ascending) {
    m_ascendSort->setSelected(ascending);
    m_descendSort->setSelected(!ascending);
    UserDefault::sharedInstance()->setBoolForKey(kAscendingKey, ascending);
    std::ranges::reverse(m_cards);
    showPage();
}

void PnlEnlistLayer::onBtnAscClick([[maybe_unused]] Node* sender) {
    turnOrder(true);
}

void PnlEnlistLayer::onBtnDescClick([[maybe_unused]] Node* sender) {
    turnOrder(false);
}

void PnlEnlistLayer::onAscend([[maybe_unused]] Node* sender) {
    if (m_ascendSort && !m_ascendSort->getSelected()) {
        onBtnAscClick(sender);
    }
}

void PnlEnlistLayer::onDescend([[maybe_unused]] Node* sender) {
    if (m_descendSort && !m_descendSort->getSelected()) {
        onBtnDescClick(sender);
    }
}

void PnlEnlistLayer::onEnlistScrollItemEnlistClick(int partnerId) {
    // Checked before anything is sent: with twelve partners carried the player gets a tip to
    // dismiss one first, and no request goes out.
    if (UserData::sharedInstance()->getAllPartner(-1).size() >= kMostCarried) {
        KvTopLayer::getInstance()->ShowTip("您携带的伙伴已达上限，请先放逐再招募或召回伙伴。");
        return;
    }
    OnlineManager::sharedManager()->userRecallPartner(static_cast<uint32_t>(partnerId), kRecall);
}

// The card goes only when the server has answered, so a recall without a reply leaves it in place.
// The notification comes last, after this page has dropped the partner.
void PnlEnlistLayer::recallPartner(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_recall_partner_out>() : nullptr;
    if (!reply) {
        return;
    }
    // The reply handler has put the partner into the reserve.
    removePartner(reply->partner.partner_id);
    KvTopLayer::getInstance()->ShowTip("召回成功！");
    postNotification(note::PARTNER_STATUE_CHANGE_NOTE);
}

void PnlEnlistLayer::removePartner(unsigned partnerId) {
    const auto found = std::ranges::find_if(
        m_cards, [partnerId](const auto& card) { return static_cast<unsigned>(card->getPartnerId()) == partnerId; });
    if (found == m_cards.end()) {
        return;
    }
    (*found)->removeFromParent();
    // Comes after the removal from the strip, because erasing gives up the list's hold on the card
    // and ends the iterator. showPage then closes the gap with the cards that follow.
    m_cards.erase(found);
    showPage();
}
