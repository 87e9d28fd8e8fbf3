#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <array>

class BagItemButton;
class KvContainLayer;
class KvVertScrollView;
class MailSprite;

/// The mailbox: the player's mails newest first, the chosen one read with up to three attachments and the money it
/// holds; its attachments are taken or it is deleted. The list is asked for on opening; a change that the server
/// confirms is made to the mailbox here, and the goods reach the bag through the server's own later replies.
class PnlMailLayer : public Panel<PnlMailLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlMail/PnlMail.ccbi";
    static constexpr const char* kSheet = "PnlMail/ui_mail_a.plist";
    static constexpr int kPanelPriority = -20;
    static constexpr int kListPriority = -33;
    static constexpr int kMailboxSize = 15;
    static constexpr float kRowPitch = 104;
    static constexpr int32_t kListAreaTag = 10000;
    static constexpr std::array<int32_t, 3> kSlotMarkTags = {111, 112, 113};
    static constexpr std::array<int32_t, 3> kSlotTags = {100, 101, 102};
    /// The attachment that is money rather than an item: it shows in the money label.
    static constexpr uint32_t kMoneyItem = 1;

    PnlMailLayer();

    void onTakeMail(engine::Node* sender);
    void onDeleteMail(engine::Node* sender);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlMailLayer> kTaps[] = {
        {"onTakeMail", &PnlMailLayer::onTakeMail},
        {"onDeleteMail", &PnlMailLayer::onDeleteMail},
        {"onClose", &PnlMailLayer::onClose},
    };

private:
    enum class Pending { kNone = 0, kTake = 2, kDelete = 3 };

    TouchLayer* loadLayer() override;
    void receiveMail();
    /// A change the mailbox asked for was made: it completes, then the list is built again.
    void updateMail();
    void rebuildList();
    void updateUI();
    void onItemTouchBegan(engine::Node* row);
    void onItemTouchEnd(engine::Node* slot);
    void onConfirmDelete();
    void takeItemSucc();
    void onDeleteSuccess();
    /// Sends the change and records it as the one waited for; a refused send records nothing.
    void request(int mailId, Pending operation);
    BagItemButton* slot(size_t index);

    Part<engine::Button> m_take{this, "takeBtn"};
    Part<engine::Button> m_delete{this, "deleteBtn"};
    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Node> m_frame{this, "sprBg"};
    Part<engine::Node> m_detail{this, "mailInfo"};
    Part<engine::LabelTTF> m_sender{this, "senderName"};
    Part<engine::LabelTTF> m_title{this, "mailTitle"};
    Part<engine::LabelTTF> m_content{this, "mailContent"};
    Part<engine::LabelTTF> m_money{this, "moneyInside"};
    Part<engine::LabelTTF> m_count{this, "mailNum"};

    engine::Weak<KvVertScrollView> m_list;
    engine::Weak<KvContainLayer> m_rows;
    engine::Weak<MailSprite> m_selected;
    std::array<uint32_t, 3> m_slotItems{};
    std::array<uint32_t, 3> m_slotCounts{};
    Pending m_pending = Pending::kNone;
    int m_pendingMail = 0;
    /// The mail last shown, chosen again when the list is built anew; 0 for none.
    int m_shownMail = 0;
};

using PnlMailLayerLoader = PanelLoader<PnlMailLayer>;
