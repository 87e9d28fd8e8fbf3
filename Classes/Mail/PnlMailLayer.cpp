/*
 * Runs the mailbox panel: a scrolling list of rows and a detail side with the chosen mail's text,
 * money and item slots. The mails live in UserData; the panel sends requests through OnlineManager
 * and redraws when a notification arrives. One take or delete at a time waits in m_pending and
 * m_pendingMail, and updateMail applies it to the local mailbox before the list is rebuilt.
 * Touches and rebuilds both select through onItemTouchBegan, which ends in updateUI. Since a
 * rebuild replaces the rows, the shown mail is remembered by its id.
 */
#include "Mail/PnlMailLayer.h"

#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/EquipTips.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/KvVertScrollView.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/StuffTips.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Global.h"
#include "Mail/MailSprite.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/MailMessages.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr const char* kEmptySlotImage = "public/ui_public_03.png";
constexpr const char* kDeleteQuestion = "该邮件内含有附件，确定要删除嘛?";
constexpr int kSlotPriority = -33;
// Integer division of an item id by this gives its class: 10023 gives 1, stuff, and 40007 gives 4,
// equipment.
constexpr int kItemClassDivisor = 10000;
constexpr int kStuffClass = 1;
constexpr int kEquipmentClass = 4;
constexpr int32_t kSlotIconZ = 1;
constexpr int kRowZ = 10;

// Points into the player's mailbox itself, so writes through it change the stored mail, and
// erasing that mail makes the pointer invalid. Null for an unknown id.
mail_info_t* mailOf(int mailId) {
    auto& mails = UserData::sharedInstance()->mails;
    const auto found = mails.find(mailId);
    return found != mails.end() ? &found->second : nullptr;
}

} // namespace

PnlMailLayer::PnlMailLayer() {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kSheet);
    observe(note::USER_UPDATE_MAIL, &PnlMailLayer::updateMail);
    observe(note::USER_RECEIVE_MAIL, &PnlMailLayer::receiveMail);
}

TouchLayer* PnlMailLayer::loadLayer() {
    setPrority(kPanelPriority);
    m_frame->setPosition(Global::_ui_middle);
    // Without the list area the panel still opens, but m_rows and m_list stay unset and
    // rebuildList returns early.
    if (Node* area = m_frame->getChildByTag(kListAreaTag)) {
        KvContainLayer* rows = KvContainLayer::create(kListPriority);
        rows->setContentSize(area->getContentSize());
        KvVertScrollView* list = KvVertScrollView::create(kListPriority, area->getContentSize(), rows);
        list->setDirection(ScrollView::Direction::Vertical);
        list->setPosition(area->getPosition());
        m_frame->addChild(list, kRowZ);
        m_list = list;
        m_rows = rows;
    } else {
        engine::log("%s: no list area %d", kFile, kListAreaTag);
    }
    m_detail->setVisible(false);
    // The list is not built here; receiveMail does that once the notification arrives.
    OnlineManager::sharedManager()->userReceiveMail(0);
    return this;
}

void PnlMailLayer::receiveMail() {
    // The reply handler has put the list into the player's mailbox.
    rebuildList();
}

void PnlMailLayer::updateMail() {
    // Both handlers read m_pendingMail, so they run before it is reset, and before rebuildList, so
    // that the rows are made from the changed mailbox. With nothing pending only the list is
    // redrawn.
    if (m_pending == Pending::kTake) {
        takeItemSucc();
    } else if (m_pending == Pending::kDelete) {
        onDeleteSuccess();
    }
    m_pending = Pending::kNone;
    m_pendingMail = 0;
    rebuildList();
}

void PnlMailLayer::rebuildList() {
    // Let go before the rows are removed, so that onItemTouchBegan below does not try to unmark an
    // old one.
    m_selected = nullptr;
    KvContainLayer* rows = m_rows.get();
    KvVertScrollView* list = m_list.get();
    if (!rows || !list) {
        return;
    }
    rows->removeAllChildrenWithCleanup(true);
    const std::map<int, mail_info_t>& mails = UserData::sharedInstance()->mails;
    // 0 means that no particular mail is wanted, and the first row is then chosen. This happens
    // when the mail shown last has left the mailbox.
    if (!mails.contains(m_shownMail)) {
        m_shownMail = 0;
    }
    // The keys of the sorted map are the row numbers, with 0 at the top.
    const std::map<int, mail_info_t> sorted = UserData::sortMailMap(mails);
    const auto n = static_cast<float>(sorted.size());
    MailSprite* choice = nullptr;
    for (const auto& [index, mail] : sorted) {
        MailSprite* row = MailSprite::create(static_cast<int>(mail.mail_id), {this, &PnlMailLayer::onItemTouchBegan});
        if (!row) {
            continue;
        }
        // Y grows upwards, so the first row gets the largest value: with three mails the centres
        // lie at 2.5, 1.5 and 0.5 row pitches.
        row->setPosition(MailSprite::kWidth / 2, (n - static_cast<float>(index) - 0.5f) * kRowPitch);
        rows->addChild(row);
        if (static_cast<int>(mail.mail_id) == m_shownMail || (m_shownMail == 0 && index == 0)) {
            choice = row;
        }
    }
    // Takes the same path as a touch, so the row's marking and the detail side are refreshed
    // together. For an unread mail this also sends the read request.
    if (choice) {
        onItemTouchBegan(choice);
    }
    if (sorted.empty()) {
        m_detail->setVisible(false);
    }
    const Size content{MailSprite::kWidth, n * kRowPitch};
    rows->setContentSize(content);
    // Lines up the top of the content with the top of the view: a view of 400 and content of 600
    // give -200, while content of 200 gives +200.
    list->setContentOffset({0, list->getViewSize().height - content.height}, false);
    m_count->setString(engine::format("%d/%d", static_cast<int>(sorted.size()), kMailboxSize));
}

void PnlMailLayer::onItemTouchBegan(Node* row) {
    auto* mail = dynamic_cast<MailSprite*>(row);
    if (!mail) {
        return;
    }
    // Unmarked before the new row is marked, so touching the selected row again leaves it marked.
    if (MailSprite* before = m_selected.get()) {
        before->setSelected(false);
    }
    mail->setSelected(true);
    m_selected = mail;
    updateUI();
}

// Makes the button on first use and finds it again by its tag afterwards, so all mails share the
// same buttons. `index` must be below kSlotTags.size(). Callers have to cope with null, which is
// returned when no button could be made.
BagItemButton* PnlMailLayer::slot(size_t index) {
    if (auto* made = dynamic_cast<BagItemButton*>(m_detail->getChildByTag(kSlotTags[index]))) {
        return made;
    }
    BagItemButton* button = BagItemButton::create(kEmptySlotImage, kSlotPriority);
    if (!button) {
        return nullptr;
    }
    if (Node* mark = m_detail->getChildByTag(kSlotMarkTags[index])) {
        button->setPosition(mark->getPosition());
    }
    button->setEndCallback({this, &PnlMailLayer::onItemTouchEnd});
    m_detail->addChild(button, 1, kSlotTags[index]);
    return button;
}

void PnlMailLayer::updateUI() {
    MailSprite* row = m_selected.get();
    mail_info_t* mail = row ? mailOf(row->getTag()) : nullptr;
    if (!mail) {
        return;
    }
    m_detail->setVisible(true);
    m_shownMail = static_cast<int>(mail->mail_id);
    m_title->setString(mail->title.view());
    m_content->setString(mail->content.view());
    m_sender->setString(mail->sender.view());

    // Empties every slot first; otherwise a mail with fewer items would still show the last one's
    // in the remaining slots.
    for (size_t i = 0; i < kSlotTags.size(); ++i) {
        m_slotItems[i] = 0;
        m_slotCounts[i] = 0;
        if (BagItemButton* button = slot(i)) {
            button->setItemNum(0);
            button->setImage(kEmptySlotImage, kSlotIconZ);
        }
    }
    uint32_t money = 0;
    size_t filled = 0;
    for (const item_unit_t& attachment : mail->attachments) {
        // Money has its own label and uses up no slot.
        if (attachment.item_id == kMoneyItem) {
            money = attachment.count;
            continue;
        }
        // Items beyond the last slot are not shown, but the loop goes on because the money may
        // still follow.
        if (filled == kSlotTags.size()) {
            continue;
        }
        BagItemButton* button = slot(filled);
        // Recorded before the button is checked, so that the numbers stay in step with the slots;
        // onItemTouchEnd reads them by the same index.
        m_slotItems[filled] = attachment.item_id;
        m_slotCounts[filled] = attachment.count;
        ++filled;
        if (!button) {
            continue;
        }
        button->setItemNum(static_cast<int>(attachment.count));
        button->setImage(attachment.item_id == 0
                             ? kEmptySlotImage
                             : engine::format("item_%u.png", static_cast<unsigned>(attachment.item_id)).c_str(),
                         kSlotIconZ);
    }
    // Written for every mail, so that a mail without money does not show the last one's.
    m_money->setString(engine::format("%u", static_cast<unsigned>(money)));

    // Marked in the local mailbox at once. A confirmation rebuilds the list and leads back here,
    // and a mail still unread would then be sent again each time.
    if (mail->state == mail_info_t::kUnread) {
        mail->state = mail_info_t::kRead;
        request(static_cast<int>(mail->mail_id), Pending::kNone);
    }
    // Money counts as an attachment too, so a mail with nothing but money can be taken.
    m_take->setEnabled(!mail->attachments.empty());
}

void PnlMailLayer::request(int mailId, Pending operation) {
    // Any other change sent means the next confirmation may be its, so the one waited for is dropped first.
    m_pending = Pending::kNone;
    // `operation` decides what is recorded further down; for kNone both fields stay cleared.
    m_pendingMail = 0;
    // Reading has no Pending value of its own and comes in as kNone. The others are cast by
    // number, so Pending and MailOperation have to keep equal values for take and delete.
    const auto code = operation == Pending::kNone ? MailOperation::Read : static_cast<MailOperation>(operation);
    // A result of 0 or less counts as not sent, and then nothing is left waiting for a
    // confirmation.
    if (OnlineManager::sharedManager()->userUpdateMail(static_cast<uint32_t>(mailId), static_cast<uint32_t>(code)) <=
        0) {
        return;
    }
    m_pending = operation;
    m_pendingMail = operation == Pending::kNone ? 0 : mailId;
}

void PnlMailLayer::onTakeMail([[maybe_unused]] Node* sender) {
    MailSprite* row = m_selected.get();
    const mail_info_t* mail = row ? mailOf(row->getTag()) : nullptr;
    if (!mail || mail->attachments.empty()) {
        return;
    }
    // Disabled before sending, so that a quick second touch does not ask for the same items twice.
    m_take->setEnabled(false);
    request(row->getTag(), Pending::kTake);
}

void PnlMailLayer::takeItemSucc() {
    // Goes by the mail the request was sent for, as the player may have selected another row
    // since.
    if (mail_info_t* mail = mailOf(m_pendingMail)) {
        Array* lines = Array::create();
        for (const item_unit_t& attachment : mail->attachments) {
            // An item unknown to the game data gets no line in the tip but is cleared with the
            // rest.
            if (const item* known = GameData::getItem(attachment.item_id)) {
                lines->add(String::create(engine::format("%s X %u", known->item_name.c_str(), attachment.count)));
            }
        }
        if (!lines->empty()) {
            KvTopLayer::getInstance()->ShowTip(lines);
        }
        // Only now, because the lines above are made from the attachments.
        mail->attachments.clear();
    }
    // Holds only until rebuildList, which follows in updateMail: selecting a row there sets the
    // button by that mail's attachments.
    m_take->setEnabled(true);
}

void PnlMailLayer::onDeleteMail([[maybe_unused]] Node* sender) {
    MailSprite* row = m_selected.get();
    const mail_info_t* mail = row ? mailOf(row->getTag()) : nullptr;
    if (!mail) {
        return;
    }
    // A mail without attachments is deleted without a question, as nothing can be lost with it.
    if (mail->attachments.empty()) {
        request(row->getTag(), Pending::kDelete);
        return;
    }
    if (RemindMessageBox* box = RemindMessageBox::create(RemindMessageBox::kBountyRefreshOrDeleteMail, kDeleteQuestion,
                                                         {this, &PnlMailLayer::onConfirmDelete}, {})) {
        box->showMessageBox();
    }
}

void PnlMailLayer::onConfirmDelete() {
    if (MailSprite* row = m_selected.get()) {
        request(row->getTag(), Pending::kDelete);
    }
}

void PnlMailLayer::onDeleteSuccess() {
    // The rows need no care here: the rebuild that follows drops the erased mail's row, and if it
    // was the one shown, the first row is chosen.
    UserData::sharedInstance()->mails.erase(m_pendingMail);
}

void PnlMailLayer::onItemTouchEnd(Node* slotButton) {
    // One past the last slot stands for "not found", which also covers a null button.
    size_t index = kSlotTags.size();
    for (size_t i = 0; i < kSlotTags.size(); ++i) {
        if (slotButton && slotButton->getTag() == kSlotTags[i]) {
            index = i;
        }
    }
    // An item id of 0 marks an empty slot, which has no tip.
    if (index == kSlotTags.size() || m_slotItems[index] == 0) {
        return;
    }
    const uint32_t itemId = m_slotItems[index];
    const item* known = GameData::getItem(itemId);
    if (!known) {
        return;
    }
    HeroData* hero = UserData::sharedInstance()->getHero();
    const int itemClass = static_cast<int>(itemId) / kItemClassDivisor;
    // Stays null for item classes other than the two below, and no tip is then shown.
    KvTipsLayer* holder = nullptr;
    if (itemClass == kStuffClass) {
        StuffTips* tip = StuffTips::create();
        tip->setStuffInfo(slotButton, static_cast<int>(itemId), static_cast<int>(m_slotCounts[index]), false);
        holder = KvTipsLayer::create();
        holder->setTips(tip, nullptr);
    } else if (itemClass == kEquipmentClass) {
        // Built from the item id alone, since the tip describes the kind of item and not a piece
        // the player already owns.
        package_equipment_t piece;
        piece.item_id = itemId;
        EquipTips* tip = EquipTips::create();
        tip->setEquipInfo(hero, piece, EquipTips::kNoButtons, slotButton, false);
        EquipTips* worn = nullptr;
        // What the hero wears of the same item type goes beside the tip for comparison. Without a
        // hero or such a piece `worn` stays null and the tip stands alone.
        if (package_equipment_t* wornPiece = hero ? hero->equipmentAt(known->item_type) : nullptr) {
            worn = EquipTips::create();
            worn->setEquipInfo(hero, *wornPiece, EquipTips::kNoButtons, nullptr, false);
        }
        holder = KvTipsLayer::create();
        holder->setTips(tip, worn);
    }
    if (holder) {
        KvTopLayer::getInstance()->addChild(holder);
    }
}

void PnlMailLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
