/*
 * Shows a strip of partner cards and the pieces that the selected one costs. Selecting a card runs
 * onTitleClick, which rebuilds m_required with counts of 0 and asks the server for the real ones;
 * getCardCountSucc fills them in and setTicket repaints the labels and the exchange button. That
 * button's tag carries the verdict to onExchange, which sends the swap. Once the swap is answered,
 * the card is used and the counts are asked for again, so the page refreshes along the same path.
 */
#include "Community/Partner/PnlExchangeLayer.h"

#include "Community/Partner/PnlPartnerCard.h"
#include "Config/GameData.h"
#include "Controlls/DxUtils.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/Formulas/LibFormula.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

#include <map>

using namespace engine;

namespace {

constexpr int kButtonPriority = -49;
constexpr int kContainerPriority = -56;
constexpr int kStripPriority = -55;
constexpr int kCardPriority = -54;
// Both count requests go through the same online call: this kind goes with the all-purpose cards,
// the next one with the pieces of the selected card.
constexpr int kAllPurposeKind = 5;
constexpr int kCardCountKind = 6;
constexpr uint32_t kReserveList = 2;
// The base to which a quality is added: qualities 2 to 5 give the card ids 10202 to 10205.
constexpr uint32_t kFirstAllPurposeCard = 10200;
constexpr uint32_t kLowestAllPurposeQuality = 2;
constexpr uint32_t kHighestAllPurposeQuality = 5;
// Step 18, sub-step 2 is the one in which the partner hub's tutorial arrow points at this page's
// exchange button.
constexpr int kExchangeStep = 18;
constexpr int kExchangeSubStep = 2;
constexpr float kFaceX = 48.5f;
constexpr float kFaceY = 61.5f;
constexpr float kPlateY = 100;
constexpr float kPlateScaleX = 0.35f;
constexpr float kNameSize = 20;
constexpr float kNameMargin = 6;
constexpr float kCountSize = 16;
constexpr float kCountY = 13;
const Color kCountYellow{255, 255, 0};
const Color kCountWhite{255, 255, 255};
const Color kCountRed{255, 0, 0};
const Color kCountGreen{0, 255, 0};

std::vector<uint32_t> allPurposeCards() {
    std::vector<uint32_t> ids;
    for (uint32_t quality = kLowestAllPurposeQuality; quality <= kHighestAllPurposeQuality; ++quality) {
        ids.push_back(kFirstAllPurposeCard + quality);
    }
    return ids;
}

} // namespace

// The observers are in place before loadLayer sends its first request, so its answer finds a
// listener.
PnlExchangeLayer::PnlExchangeLayer() : m_cards(KvGroup::create()) {
    m_cards->setCallback({this, &PnlExchangeLayer::onTitleClick});
    observe(note::GET_ALL_PURPOSE_CARD_COUNT_NOTE, &PnlExchangeLayer::getAllPurposeCardCountSucc);
    observe(note::GET_CARD_COUNT_NOTE, &PnlExchangeLayer::getCardCountSucc);
    observe(note::SWAP_PARTNER_CARD_NOTE, &PnlExchangeLayer::swapPartnerCardSucc);
}

// Fills the strip, then asks for the all-purpose counts; the handler of that answer touches the
// selected card and so brings up its pieces. Without the strip's area the page stays empty and
// nothing is asked.
TouchLayer* PnlExchangeLayer::loadLayer() {
    setPrority(priority::kScreen);
    m_info->setTouchPriority(kButtonPriority);
    m_exchange->setTouchPriority(kButtonPriority);
    unsigned count = 0;
    const uint32_t* ids = LIB_FORMULA::get_exchange_partner_list(count);
    for (unsigned i = 0; i < count; ++i) {
        // An id without an item row is dropped here, before positions are given out, so it leaves
        // no hole in the strip.
        if (GameData::getItem(ids[i])) {
            m_cardIds.push_back(ids[i]);
        }
    }
    Node* area = getChildByTag(kStripArea);
    if (!area) {
        logBadAsset(kFile, "it lacks the strip's area");
        return this;
    }
    const Size stripSize = area->getContentSize();
    KvContainLayer* container = KvContainLayer::create(kContainerPriority);
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    KvScrollView* strip = KvScrollView::create(kStripPriority, stripSize, container);
    strip->setAnchorPoint({0, 0});
    strip->setPosition(area->getPosition());
    strip->setDirection(ScrollView::Direction::Horizontal);
    addChild(strip);
    for (size_t i = 0; i < m_cardIds.size(); ++i) {
        KvSelectButton* button = KvSelectButton::create("PnlPartnerResource/card_orange.png",
                                                        "PnlPartnerResource/card_light.png", kCardPriority, false);
        if (!button) {
            continue;
        }
        button->setAnchorPoint({0, 0.5f});
        // The place follows the index in m_cardIds, 140 apart: the third card stands at x 280.
        // Three cards make the container 420 wide.
        button->setPosition(kCardStep * static_cast<float>(i), stripSize.height * 0.5f);
        // The tag is the item id. createCardFace, onTitleClick, selectedPartner and onInfo read it
        // back, so it has to be set before the face is drawn.
        button->setTag(static_cast<int32_t>(m_cardIds[i]));
        container->addChild(button);
        m_cards->addBtn(button);
        const item* row = GameData::getItem(m_cardIds[i]);
        // A need of 0 marks a strip card: it gets a face but no count label and no entry in
        // m_required.
        createCardFace(button, row ? GameData::getPartnerConf(row->partnerID) : nullptr, 0, 0);
    }
    container->setContentSize({kCardStep * static_cast<float>(m_cardIds.size()), stripSize.height * 0.5f});
    if (!m_cards->getButtons().empty()) {
        // The selection comes before the request below because getAllPurposeCardCountSucc acts
        // only when a card is selected.
        m_cards->setSelectButton(m_cards->getButtons().front().get());
    }
    OnlineManager::sharedManager()->userGetItemListCountToOnline(allPurposeCards(), kAllPurposeKind);
    return this;
}

// Draws either a partner's portrait or, when the item leads to no partner row, the item's own
// icon, name and quality. The item id comes from the button's tag. A need above 0 also registers
// the button in m_required, which is how the pieces reach setTicket and onExchange.
void PnlExchangeLayer::createCardFace(KvSelectButton* button, const PartnerConf_t* partner, uint32_t have,
                                      uint32_t need) {
    const auto itemId = static_cast<uint32_t>(button->getTag());
    const item* row = GameData::getItem(itemId);
    uint32_t quality = 0;
    if (partner) {
        quality = partner->quarty;
        Sprite* head = Sprite::create(format("headicon/headicon_%d.png", partner->id));
        head->setPosition(kFaceX, kFaceY);
        button->addChild(head);
        Sprite* ring = Sprite::create(format("PnlPartnerResource/circle_%d.png", static_cast<int>(quality)));
        ring->setPosition(kFaceX, kFaceY);
        button->addChild(ring);
        Sprite* plate = Sprite::create("PnlPartnerResource/label_bottom.png");
        plate->setPosition(kFaceX, kPlateY);
        plate->setScaleX(kPlateScaleX);
        button->addChild(plate);
        LabelTTF* name = LabelTTF::create(partner->name, "Arial-BoldMT", kNameSize);
        name->setColor(kCountYellow);
        name->setPosition(kFaceX, kPlateY);
        button->addChild(name);
    } else {
        // The item's own quality picks the ring here, and 0 is used when the item has no row
        // either.
        quality = row ? row->quarty : 0;
        Sprite* icon = Sprite::createWithSpriteFrameName(format("item_%u.png", itemId));
        icon->setPosition(kFaceX, kFaceY);
        button->addChild(icon);
        Sprite* ring = Sprite::create(format("PnlPartnerResource/circle_%d.png", static_cast<int>(quality)));
        ring->setPosition(kFaceX, kFaceY);
        button->addChild(ring);
        Sprite* plate = Sprite::create("PnlPartnerResource/label_bottom.png");
        // In this branch the plate and the name go to a negative y, each by its own height,
        // instead of to y 100 as with a partner.
        plate->setPosition(kFaceX, -plate->getContentSize().height);
        plate->setScaleX(kPlateScaleX);
        button->addChild(plate);
        LabelTTF* name = LabelTTF::create(row ? row->item_name : "", "Arial-BoldMT", kNameSize);
        name->setColor(kCountYellow);
        name->setPosition(kFaceX, -name->getContentSize().height);
        // The pieces stand side by side: a long name shrinks to its card's width rather than run into the next.
        const float room = button->getContentSize().width - kNameMargin;
        // A button 126 wide leaves room for 120, so a name 160 wide is scaled to 0.75. The test of
        // room keeps a button narrower than the margin from giving a zero or negative scale.
        if (const float width = name->getContentSize().width; width > room && room > 0) {
            name->setScale(room / width);
        }
        button->addChild(name);
    }
    if (need == 0) {
        return;
    }
    LabelTTF* count = LabelTTF::create(format("%u/%u", have, need), "Arial-BoldMT", kCountSize);
    count->setPosition(kFaceX, kCountY);
    count->setColor(countColour(have, need));
    button->addChild(count, 1, kCountLabelTag);
    // Keeps the label with its numbers so that a later answer can be written in without redrawing
    // the card. The button and the label are held weakly, since the holder owns them and may drop
    // them first.
    m_required.push_back({button, count, itemId, quality, have, need});
}

// With a need of 3, a count of 0 gives white, 1 or 2 red, and 3 or more green. The test for 0
// comes first, so nothing had is white even when the need is 0 too.
Color PnlExchangeLayer::countColour(uint32_t have, uint32_t need) {
    if (have == 0) {
        return kCountWhite;
    }
    return have < need ? kCountRed : kCountGreen;
}

void PnlExchangeLayer::getAllPurposeCardCountSucc() {
    // The all-purpose cards stand in for no piece on this page: their counts stay 0.
    m_allPurpose.fill(0);
    // Touching the selected card again goes through the group's callback, onTitleClick, which
    // rebuilds the pieces and asks for their counts.
    if (KvSelectButton* selected = m_cards->getSelectBtn()) {
        m_cards->btnTouch(selected);
    }
}

// Rebuilds the list of pieces for the card touched. Everything from the previous card goes first,
// then each piece gets a button at its place, and the counts are requested last, when m_required
// is ready to take them.
void PnlExchangeLayer::onTitleClick(Node* cardButton) {
    Node* holder = getChildByTag(kRequiredHolder);
    if (!cardButton || !holder) {
        return;
    }
    // The buttons and m_required are emptied together, because the entries refer to labels under
    // this holder.
    holder->removeAllChildren();
    m_required.clear();
    const auto cardId = static_cast<uint32_t>(cardButton->getTag());
    const std::vector<uint32_t> pieces = GameData::getPartnerPiece(cardId);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Node* place = getChildByTag(kFirstRequiredPlace + static_cast<int32_t>(i));
        if (!place) {
            logBadAsset(kFile, "it has no place for piece " + std::to_string(i + 1));
            break;
        }
        KvSelectButton* button = KvSelectButton::create("PnlPartnerResource/card_green.png",
                                                        "PnlPartnerResource/card_light.png", kButtonPriority, false);
        if (!button) {
            continue;
        }
        // The pieces are only shown; unlike the strip's cards they join no group and cannot be
        // selected.
        button->setEnable(false);
        button->setPosition(place->getPosition());
        button->setTag(static_cast<int32_t>(pieces[i]));
        holder->addChild(button);
        const item* row = GameData::getItem(pieces[i]);
        // Each piece is needed once, and none counts as had until the server has answered, so the
        // label starts as a white 0/1.
        createCardFace(button, row ? GameData::getPartnerConf(row->partnerID) : nullptr, 0, 1);
    }
    const PartnerConf_t* partner = selectedPartner();
    m_name->setString(partner ? partner->name : "");
    // With the counts still at 0 this turns the exchange off for a card that takes pieces, so a
    // full set for the previous card does not carry over while the answer is awaited.
    setTicket(false);
    OnlineManager::sharedManager()->userGetItemListCountToOnline(pieces, kCardCountKind);
}

// Matches the answer to the pieces by item id, not by position. An answer to an earlier selection
// can therefore only change pieces that the present card takes as well. A payload of another type
// is ignored.
void PnlExchangeLayer::getCardCountSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_item_list_count_out>() : nullptr;
    if (!reply) {
        return;
    }
    std::map<uint32_t, uint32_t> counts;
    for (const item_unit_t& entry : reply->items) {
        // Should an id come twice, the last entry wins; the counts are not added up.
        counts[entry.item_id] = entry.count;
    }
    for (Requirement& required : m_required) {
        const auto found = counts.find(required.itemId);
        // A piece that the answer leaves out keeps the count it has, which is 0 after a fresh
        // selection.
        if (found != counts.end()) {
            required.have = found->second;
        }
    }
    setTicket(false);
}

// Brings the page in line with m_required: the labels first, then the exchange button. With
// useAllPurpose set the labels are left alone and only the button is judged anew.
void PnlExchangeLayer::setTicket(bool useAllPurpose) {
    if (!useAllPurpose) {
        for (const Requirement& required : m_required) {
            // The label is held weakly and may be gone with its card, so it is tested before use.
            if (LabelTTF* count = required.count.get()) {
                count->setString(format("%u/%u", required.have, required.need));
                count->setColor(countColour(required.have, required.need));
            }
        }
    }
    setButtonGrayBg(*m_exchange, isEnoughCard(m_required, m_allPurpose, useAllPurpose), "public/public_btn_red.png",
                    "public/public_btn_gray.png");
}

bool PnlExchangeLayer::isEnoughCard(const std::vector<Requirement>& required, const std::array<uint32_t, 6>& allPurpose,
                                    bool useAllPurpose) {
    // The shortfalls are summed by quality in 64 bits, so several 32-bit differences cannot wrap
    // round to a small sum.
    std::array<uint64_t, 6> shortfall{};
    bool short_ = false;
    for (const Requirement& piece : required) {
        if (piece.have < piece.need) {
            short_ = true;
            // A quality beyond the table is counted under 0, a slot that no all-purpose card can
            // cover, so such a piece has to be had in full.
            shortfall[piece.quality < shortfall.size() ? piece.quality : 0] += piece.need - piece.have;
        }
    }
    if (!useAllPurpose) {
        return !short_;
    }
    for (size_t quality = 0; quality < shortfall.size(); ++quality) {
        // Qualities 2 to 5 may be made up, the others must have no shortfall at all. Two quality 3
        // pieces lacking one each make shortfall[3] 2, so allPurpose[3] has to be at least 2.
        const bool covered = quality >= kLowestAllPurposeQuality && quality <= kHighestAllPurposeQuality
                                 ? allPurpose[quality] >= shortfall[quality]
                                 : shortfall[quality] == 0;
        if (!covered) {
            return false;
        }
    }
    return true;
}

// The caller passes the same allPurposeLeft for one piece after another, so earlier pieces are
// served first. With 1 of 3 had and 5 left, the label reads 3/3 and 3 are left; with only 1 left
// it reads 2/3 in red and nothing remains.
void PnlExchangeLayer::calculate(LabelTTF& label, uint32_t have, uint32_t need, uint32_t& allPurposeLeft) {
    if (have >= need) {
        label.setString(format("%u/%u", have, need));
        label.setColor(kCountGreen);
        return;
    }
    const uint32_t shortfall = need - have;
    if (allPurposeLeft >= shortfall) {
        label.setString(format("%u/%u", need, need));
        label.setColor(kCountGreen);
        allPurposeLeft -= shortfall;
        return;
    }
    label.setString(format("%u/%u", have + allPurposeLeft, need));
    label.setColor(have == 0 ? kCountWhite : kCountRed);
    allPurposeLeft = 0;
}

// Changes the art and the tag but does not disable the button, so a tap on the grey one still
// reaches onExchange, which answers with a tip.
void PnlExchangeLayer::setButtonGrayBg(Button& button, bool enabled, const char* onImage, const char* offImage) {
    const char* normal = enabled ? onImage : offImage;
    // The size is read before any background is replaced and given to each new sprite, so the
    // button keeps its size whatever the image measures.
    const Size size = button.getPreferredSize();
    const auto background = [&](Scale9Sprite* sprite, Button::State state) {
        if (sprite) {
            sprite->setPreferredSize(size);
            button.setBackgroundSpriteForState(sprite, state);
        }
    };
    background(Scale9Sprite::create(normal), Button::State::Normal);
    background(Scale9Sprite::create(normal), Button::State::Disabled);
    if (enabled) {
        background(Scale9Sprite::createWithSpriteFrame(DxUtils::getlightSpriteFrame(onImage)),
                   Button::State::Highlighted);
    } else {
        background(Scale9Sprite::create(offImage), Button::State::Highlighted);
    }
    // The button's tag is the flag that the exchange tests.
    button.setTag(enabled ? 1 : 0);
}

// Goes from the selected card's tag to its item row and from there to the partner row; a gap
// anywhere on that way gives null.
const PartnerConf_t* PnlExchangeLayer::selectedPartner() const {
    const KvSelectButton* selected = m_cards->getSelectBtn();
    const item* row = selected ? GameData::getItem(static_cast<uint32_t>(selected->getTag())) : nullptr;
    return row ? GameData::getPartnerConf(row->partnerID) : nullptr;
}

void PnlExchangeLayer::onInfo([[maybe_unused]] Node* sender) {
    const KvSelectButton* selected = m_cards->getSelectBtn();
    const item* row = selected ? GameData::getItem(static_cast<uint32_t>(selected->getTag())) : nullptr;
    if (row) {
        PnlPartnerCard::present(this, static_cast<int>(row->item_id), row->partnerID, false, true);
    }
}

// Sends the swap after three checks: the button's tag, a selected card with a partner row, and
// that the partner is not owned yet. Nothing changes locally here; the result comes through
// swapPartnerCardSucc.
void PnlExchangeLayer::onExchange(Node* sender) {
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (tutorial->getTutorialStatus() == kTutorialShow && tutorial->isCurTutorial(kExchangeStep, kExchangeSubStep)) {
        KvTutorialLayer::getInstance()->removeControlTip();
        tutorial->setNextTutorialStatus(kTutorialConfirm);
    }
    // The tag was set by setButtonGrayBg: 0 means that a piece falls short.
    if (!sender || sender->getTag() == 0) {
        KvTopLayer::getInstance()->ShowTip("所需的伙伴卡牌数量不足，快去酒馆招募吧！");
        return;
    }
    std::vector<item_unit_t> cards;
    for (const Requirement& required : m_required) {
        // A tag of 1 from setTicket(false) means that no piece falls short, so each goes out with
        // a count of 1, the need that onTitleClick gave it.
        cards.push_back({required.itemId, required.have < required.need ? required.need - required.have : 1});
    }
    const PartnerConf_t* partner = selectedPartner();
    const KvSelectButton* selected = m_cards->getSelectBtn();
    if (!partner || !selected) {
        return;
    }
    // The counts say nothing about ownership, so the partner's id is compared with the role id of
    // each partner the player has before the request is sent.
    for (const Retained<PartnerData>& owned : UserData::sharedInstance()->getAllPartner(-1)) {
        if (static_cast<int>(owned->getRoleId()) == partner->id) {
            KvTopLayer::getInstance()->ShowTip("已经拥有了这个伙伴，不能再次拥有");
            return;
        }
    }
    OnlineManager::sharedManager()->userSwapPartnerCard(selected->getTag(), cards);
}

void PnlExchangeLayer::swapPartnerCardSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_swap_partner_card_out>() : nullptr;
    if (!reply) {
        return;
    }
    KvTopLayer::getInstance()->ShowTip("兑换伙伴成功！");
    OnlineManager* online = OnlineManager::sharedManager();
    // The swap yields a card, not the partner, so the card named in the answer is used straight
    // away; the partner list is then requested last.
    online->userUsePartnerCard(static_cast<int>(reply->card_item_id), 0);
    // The answer to this request touches the selected card again, which in turn fetches the piece
    // counts as they are after the swap.
    online->userGetItemListCountToOnline(allPurposeCards(), kAllPurposeKind);
    online->usergetPartnerList(kReserveList);
}
