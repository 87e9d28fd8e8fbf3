/*
 * Shows exchange offers on sideways-scrolling pages and trades essences for skill books. loadLayer
 * builds the offers and then asks for the essence counts; the reply fills m_stock, from which the
 * count labels, cost colours and buttons are drawn. A touch on a button checks that stock,
 * remembers the exchange in m_swapId and sends it. Success takes the inputs off the local stock
 * and redraws, while failure only clears m_swapId. Tags built from the offer's number link the
 * nodes to the configuration, so the numbering must stay the same where nodes are built and where
 * they are looked up.
 */
#include "Community/SkillMission/PnlExchangeSkillLayer.h"

#include "Config/GameData.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Notifications.h"

#include <tuple>
#include <vector>

using namespace engine;

namespace {

constexpr int kKeyCountKind = 2;
constexpr int kListBelow = 5;
constexpr int kContainerBelow = 4;
constexpr int kButtonBelow = 9;
constexpr float kDotsBelow = 10;
// With offers of 405 by 185, a step of 415 leaves 10 between columns, and the upper row at 196
// leaves 11 between rows.
constexpr float kColumnStep = 415;
constexpr float kUpperRow = 196;
const Size kOfferSize{405, 185};
constexpr float kCostStep = 96;
constexpr float kCostRow = 160;
constexpr float kFrameRise = 3;
constexpr float kShadeMargin = 12;
const Point kBookAt{60, 90};
const Point kNameAt{130, 107};
const Point kLevelAt{130, 85};
const Point kHurtAt{130, 15};
const Size kHurtBox{270, 70};
const Point kButtonAt{66, 25};
const Color kBookText{255, 250, 0};
constexpr const char* kGreyButton = "public/public_btn_small_gray.png";

} // namespace

PnlExchangeSkillLayer::PnlExchangeSkillLayer() {
    observe(note::GET_KEY_COUNT_NOTE, &PnlExchangeSkillLayer::getItem);
    observe(note::SWAPCOMPLETE_NOTE, &PnlExchangeSkillLayer::swapComplete);
    // A refused or lost exchange leaves the stock as it was, and the next reply is for a later request.
    onRequestFailed(cmd::EXCHANGE, &PnlExchangeSkillLayer::forgetSwap);
}

// An item missing from the stock counts as short, so before the first reply any offer with inputs
// is refused. The held count is widened to 64 bits, so that an unsigned count and a signed need
// compare by value.
bool PnlExchangeSkillLayer::isEnoughSutff(const SwapItem_t& swap, const std::map<uint32_t, item_unit_t>& stock) {
    for (const ItemUnit_t& input : swap.itemIn) {
        const auto found = stock.find(static_cast<uint32_t>(input.itemId));
        if (found == stock.end() || static_cast<int64_t>(found->second.count) < input.count) {
            return false;
        }
    }
    return true;
}

TouchLayer* PnlExchangeSkillLayer::loadLayer() {
    setPrority(priority::kScreen);
    createSkill();
    for (size_t i = 0; i < m_essences.size(); ++i) {
        if (Sprite* picture =
                Sprite::createWithSpriteFrameName(format("item_%u.png", kFirstEssence + static_cast<uint32_t>(i)))) {
            // Only the picture's frame is borrowed; the sprite from the scene keeps its place.
            // Without a picture it keeps the frame it had.
            m_essences[i]->setDisplayFrame(picture->displayFrame());
        }
    }
    std::vector<uint32_t> ids;
    for (int i = 0; i < kEssences; ++i) {
        ids.push_back(kFirstEssence + static_cast<uint32_t>(i));
    }
    // The counts arrive later through getItem, which fills the labels and colours the offers built
    // above.
    OnlineManager::sharedManager()->userGetItemListCountToOnline(ids, kKeyCountKind);
    return this;
}

void PnlExchangeSkillLayer::createSkill() {
    m_bg->setPosition(Global::_ui_middle);
    Node* placeholder = m_bg->getChildByTag(kListTag);
    // Without the place no list is built and m_container is not set here; offerNode then finds no
    // page, and redrawing the offers ends at once.
    if (!placeholder) {
        logBadAsset(kFile, "nodeBg has no list place");
        return;
    }
    const Size size = placeholder->getContentSize();
    // Touch priorities are set relative to the screen's own: the container at 4 below it, the list
    // at 5 and the offer buttons at 9. Changing one means checking its order against the others.
    KvContainLayer* container = KvContainLayer::create(getPrority() - kContainerBelow);
    container->setContentSize({size.width * kPages, size.height});
    container->setPosition(0, 0);
    // Pages lie side by side, each one list width further right, so that a scroll by size.width
    // shows the next one whole.
    for (int p = 0; p < kPages; ++p) {
        Layer* page = Layer::create();
        page->setContentSize(size);
        page->setPosition(size.width * static_cast<float>(p), 0);
        page->setTag(kFirstPageTag + p);
        for (int k = 0; k < kOffersPerPage; ++k) {
            // Offers are numbered on through the pages, and an offer without configuration leaves
            // its place empty.
            if (Node* offer = createSkillFrameNode(p * kOffersPerPage + k)) {
                // Fills column by column, upper row first: k = 0 stands at (0, 196), k = 1 at (0,
                // 0) and k = 3 at (415, 0).
                offer->setPosition(static_cast<float>(k / 2) * kColumnStep, k % 2 == 0 ? kUpperRow : 0);
                page->addChild(offer);
            }
        }
        container->addChild(page);
    }
    KvListScrollView* list =
        KvListScrollView::create(0, kPages, size.width, getPrority() - kListBelow, size, container);
    list->setPosition(placeholder->getPosition());
    list->setDelegate(this);
    // Size and position have been read by now; the node must not be used after this.
    placeholder->removeFromParentAndCleanup(true);
    m_bg->addChild(list);
    // The page marks are placed half a page to the right of the list's x and 10 below its y.
    list->setScrollPage({list->getPositionX() + size.width / 2, list->getPositionY() - kDotsBelow}, nullptr);
    m_list = list;
    m_container = container;
    m_page = 0;
    list->setListIndex(0, false);
}

// Builds one offer: frame and shades, the row of costs, the book with its text, and the exchange
// button. Gives null when the exchange is not configured. Cost labels and button must stay direct
// children of this node, because setSkillFremeState looks them up here by tag.
Node* PnlExchangeSkillLayer::createSkillFrameNode(int offer) {
    const SwapItem_t* swap = GameData::getSwapItem(kFirstSwap + offer);
    if (!swap) {
        return nullptr;
    }
    Node* node = Node::create();
    node->setContentSize(kOfferSize);
    node->setTag(kFirstOfferTag + offer);
    Scale9Sprite* frame = Scale9Sprite::create("public/public_bottom_frame_gray.png");
    frame->setPreferredSize(kOfferSize);
    frame->setAnchorPoint({0, 0});
    // Raised a little, so that its thin top rim passes over the cost tokens and its foot stays under the button.
    frame->setPosition(0, kFrameRise);
    node->addChild(frame);
    // The shades fade in from the frame's top and foot; the dark band runs under the whole row of costs.
    for (const auto& [picture, anchor, at, size] :
         {std::tuple{"public/fade_up.png", Point{0, 1}, Point{0, kOfferSize.height + kFrameRise}, kOfferSize},
          std::tuple{"public/fade_down.png", Point{0, 0}, Point{0, kFrameRise}, kOfferSize},
          std::tuple{"public/public_label_shade.png", Point{0.5f, 0.5f}, Point{kOfferSize.width / 2, kCostRow},
                     Size{kOfferSize.width - 2 * kShadeMargin, 0}}}) {
        Sprite* decoration = Sprite::create(picture);
        const Size own = decoration->getContentSize();
        decoration->setAnchorPoint(anchor);
        decoration->setPosition(at);
        // A picture without size would make the scale a division by zero, so it is left unscaled.
        if (own.width > 0 && own.height > 0) {
            decoration->setScaleX(size.width / own.width);
            decoration->setScaleY(size.height > 0 ? size.height / own.height : 1.0f);
        }
        node->addChild(decoration);
    }
    for (size_t c = 0; c < swap->itemIn.size(); ++c) {
        const ItemUnit_t& input = swap->itemIn[c];
        // Each cost moves icon and count by 96: the third, c = 2, has its icon at x = 34 + 192 =
        // 226 and its count at 246.
        const float step = kCostStep * static_cast<float>(c);
        Sprite* icon = Sprite::createWithSpriteFrameName(format("item_%d.png", input.itemId));
        icon->setScale(0.7f);
        icon->setPosition(34 + step, kCostRow);
        node->addChild(icon, 1);
        LabelTTF* count = LabelTTF::create(format("%d", input.count), "Arial-BoldMT", 18);
        count->setAnchorPoint({0, 0});
        count->setPosition(54 + step, 146);
        // The tag follows the input's index, by which the label is found again when its colour
        // changes.
        node->addChild(count, 2, kFirstCostTag + static_cast<int32_t>(c));
    }
    Sprite* word = Sprite::create("public/bottom_word.png");
    word->setPosition(202, 50);
    node->addChild(word);
    Sprite* bookFrame = Sprite::create("public/public_bag_frame.png");
    bookFrame->setPosition(kBookAt);
    node->addChild(bookFrame, 1, kBookFrameTag);
    // Only the first output is shown; an exchange without outputs goes on with number 0.
    const int book = swap->itemOut.empty() ? 0 : swap->itemOut.front().itemId;
    Sprite* bookIcon = Sprite::create(format("skillicon/skillicon_%d.png", book));
    bookIcon->setPosition(bookFrame->getContentSize().center());
    bookFrame->addChild(bookIcon);
    // An output that is no partner skill shows its picture alone.
    if (const PartnerSkillConf_t* skill = GameData::getPartnerSkillConf(static_cast<unsigned>(book))) {
        LabelTTF* name = LabelTTF::create(skill->name, "Arial-BoldMT", 20);
        name->setColor(kBookText);
        name->setAnchorPoint({0, 0});
        name->setPosition(kNameAt);
        node->addChild(name);
        LabelTTF* level = LabelTTF::create(format("装备等级：%d", skill->maxLevel), "Arial-BoldMT", 18);
        level->setColor(kBookText);
        level->setAnchorPoint({0, 0});
        level->setPosition(kLevelAt);
        node->addChild(level);
        LabelTTF* hurt = LabelTTF::create(format("技能攻击增加%d伤害", skill->addHurt), "Arial-BoldMT", 18, kHurtBox,
                                          TextAlignment::Left);
        hurt->setAnchorPoint({0, 0});
        hurt->setPosition(kHurtAt);
        node->addChild(hurt);
    } else {
        log("exchange %d gives %d, which is no partner skill", kFirstSwap + offer, book);
    }
    KvScaleButton* button = KvScaleButton::createWithFileAndPriority("public/public_btn_red_small.png",
                                                                     "public/public_btn_red_small_light.png",
                                                                     kGreyButton, getPrority() - kButtonBelow);
    button->setLbl("兑换", "Arial-BoldMT", 20, 0);
    button->setPosition(kButtonAt + Point(275, 0));
    // onSwapSkill works the exchange out from this tag alone.
    button->setTag(kFirstButtonTag + offer);
    button->setEndCallback({this, &PnlExchangeSkillLayer::onSwapSkill});
    node->addChild(button, 2);
    return node;
}

// Undoes the numbering of createSkill: the whole-number division gives the page, while the offer's
// own tag uses its full number, not its place on the page. Null when either node does not exist.
Node* PnlExchangeSkillLayer::offerNode(int offer) const {
    Node* container = m_container.get();
    Node* page = container ? container->getChildByTag(kFirstPageTag + offer / kOffersPerPage) : nullptr;
    return page ? page->getChildByTag(kFirstOfferTag + offer) : nullptr;
}

void PnlExchangeSkillLayer::getItem(Object* reply) {
    const auto* note = dynamic_cast<NotificeObject*>(reply);
    // A notification that carries anything else is ignored and leaves stock and display alone.
    const auto* counts = note ? note->message<cli_user_get_item_list_count_out>() : nullptr;
    if (!counts) {
        return;
    }
    // Counts already known stay: the stock is lowered here after each exchange.
    for (const item_unit_t& pair : counts->items) {
        m_stock.try_emplace(pair.item_id, pair);
    }
    setLblValue();
    setSkillFremeState();
}

void PnlExchangeSkillLayer::setLblValue() {
    for (size_t i = 0; i < m_counts.size(); ++i) {
        const auto found = m_stock.find(kFirstEssence + static_cast<uint32_t>(i));
        // An essence the stock has no entry for reads X0.
        m_counts[i]->setString(format("X%u", found == m_stock.end() ? 0u : found->second.count));
    }
}

// Colours each cost by whether the stock covers it and greys the button when one falls short. It
// has to run after every change to m_stock.
void PnlExchangeSkillLayer::setSkillFremeState() {
    for (int offer = 0; offer < kOffers; ++offer) {
        const SwapItem_t* swap = GameData::getSwapItem(kFirstSwap + offer);
        Node* node = offerNode(offer);
        if (!swap || !node) {
            // Ends the whole pass, not just this offer, so offers are expected to be numbered
            // without gaps.
            return;
        }
        bool shortOfAny = false;
        for (size_t c = 0; c < swap->itemIn.size(); ++c) {
            const auto item = static_cast<uint32_t>(swap->itemIn[c].itemId);
            // loadLayer asks for the essence counts alone, so the pass over the costs stops at the
            // first input outside that range. That input and those after it keep their colour and
            // do not grey the button; the check on the touch still covers them.
            if (item < kFirstEssence || item >= kFirstEssence + kEssences) {
                break;
            }
            const auto found = m_stock.find(item);
            const int64_t held = found == m_stock.end() ? 0 : found->second.count;
            const bool isShort = held < swap->itemIn[c].count;
            // No early exit on a shortage, because the remaining costs still need their colours.
            shortOfAny = shortOfAny || isShort;
            if (auto* cost = dynamic_cast<LabelTTF*>(node->getChildByTag(kFirstCostTag + static_cast<int32_t>(c)))) {
                cost->setColor(isShort ? kRed : kWhite);
            }
        }
        auto* button = dynamic_cast<KvScaleButton*>(node->getChildByTag(kFirstButtonTag + offer));
        if (!button) {
            continue;
        }
        if (shortOfAny) {
            // Grey, and still touchable: the check on the touch refuses it.
            button->setButtonBgImage(kGreyButton, kGreyButton, kGreyButton);
        } else {
            button->setEnable(true);
        }
    }
}

void PnlExchangeSkillLayer::onSwapSkill(Node* button) {
    // The tag's distance from the first button tag is the offer's number: the button tagged
    // kFirstButtonTag + 4 stands for exchange kFirstSwap + 4.
    const int swapId = kFirstSwap + (button->getTag() - kFirstButtonTag);
    const SwapItem_t* swap = GameData::getSwapItem(swapId);
    // The stock is checked again here because a greyed button still takes touches. An exchange
    // without configuration gets the same message as a shortage.
    if (!swap || !isEnoughSutff(*swap, m_stock)) {
        KvTopLayer::getInstance()->ShowTip("兑换材料不足!");
        return;
    }
    // Kept only for a request that is sent: its reply takes this offer's inputs.
    m_swapId = swapId;
    OnlineManager::sharedManager()->userSwap(static_cast<uint32_t>(swapId));
}

void PnlExchangeSkillLayer::forgetSwap() {
    m_swapId = 0;
}

// Lowers the local stock by the inputs of the remembered exchange, without asking for the counts
// again. With no exchange remembered it does nothing and shows no message.
void PnlExchangeSkillLayer::swapComplete() {
    const SwapItem_t* swap = m_swapId != 0 ? GameData::getSwapItem(m_swapId) : nullptr;
    // Cleared before anything else, so a second notification cannot take the same inputs twice.
    m_swapId = 0;
    if (!swap) {
        return;
    }
    KvTopLayer::getInstance()->ShowTip("兑换成功!");
    for (const ItemUnit_t& input : swap->itemIn) {
        const auto found = m_stock.find(static_cast<uint32_t>(input.itemId));
        if (found == m_stock.end()) {
            continue;
        }
        // A negative need takes nothing. The count stops at 0, since an unsigned subtraction would
        // wrap: 3 held and 5 spent leave 0, not a huge number.
        const auto spent = static_cast<uint32_t>(std::max(input.count, 0));
        found->second.count = found->second.count > spent ? found->second.count - spent : 0;
    }
    // Both displays read m_stock, so they are redrawn only once all inputs have been taken off.
    setLblValue();
    setSkillFremeState();
}
