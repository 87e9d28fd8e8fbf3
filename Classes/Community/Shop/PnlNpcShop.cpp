/*
 * Builds a shop screen from a table of goods and sends purchases to the server, with the player's
 * bag open beside the list. Each row keeps its item id and count in the tag and number of its
 * icon, and the tap handlers read them back from there, so the screen holds no list of its own. A
 * purchase is checked here for silver and bag room, then sent. The success notification brings a
 * tip and a fresh request for the bag's contents.
 */
#include "Community/Shop/PnlNpcShop.h"

#include "Community/CommunityLayer.h"
#include "Community/Shop/PnlBagLayer.h"
#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvTips.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Platform/Analytics.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int kListPriority = -28;
constexpr int kRowPriority = -27;
constexpr float kRowGap = 10;
constexpr int kBagZ = 1;
constexpr int kDecorationZ = 1;

// An item id's class is its quotient by this number: 40012 / 10000 = 4, which is equipment.
constexpr uint32_t kClassDivisor = 10000;
constexpr uint32_t kClassItem = 1;
constexpr uint32_t kClassMaterial = 2;
constexpr uint32_t kClassRareMaterial = 3;
constexpr uint32_t kClassEquipment = 4;
constexpr uint32_t kClassCard = 6;

const Color kNameColour{255, 250, 0};

/// The row's total: the item's price times the count of the entry.
int rowPrice(const item& row, int count) {
    // The price label, the silver check and the item tip all take their total from here, so they
    // agree: a price of 50 and a count of 20 give 1000.
    return row.price_buy * count;
}

} // namespace

PnlNpcShop::PnlNpcShop() {
    observe(note::BUY_NPC_ITEM_NOTE, &PnlNpcShop::buyNpcItemSucc);
}

// The goods are listed only after open has succeeded, because setShop looks for its placeholder
// inside m_frame. The result is null when the panel did not open.
Node* PnlNpcShop::openInTown(CommunityLayer& hub) {
    PnlNpcShop* shop = open(&hub);
    if (shop) {
        shop->setShop(kTownShop);
    }
    return shop;
}

// Both material classes share one page, so 20005 and 30005 lead to the same place. A card such as
// 60001 has no page here and gives -1, which onSell tests before it turns the bag.
int PnlNpcShop::bagPageFor(uint32_t itemId) {
    switch (itemId / kClassDivisor) {
    case kClassEquipment:
        return PnlBagLayer::kEquipmentPage;
    case kClassItem:
        return PnlBagLayer::kItemPage;
    case kClassMaterial:
    case kClassRareMaterial:
        return PnlBagLayer::kMaterialPage;
    default:
        return -1;
    }
}

TouchLayer* PnlNpcShop::loadLayer() {
    setPrority(priority::kScreen);
    if (Node* decoration = m_frame->getChildByTag(kDecorationTag)) {
        decoration->getParent()->reorderChild(decoration, kDecorationZ);
    }
    // The shop works without the bag: if it does not open, m_bag stays empty and onSell skips
    // turning its page.
    if (PnlBagLayer* bag = PnlBagLayer::open(this)) {
        bag->setHeroData(UserData::sharedInstance()->getHero());
        bag->setBagSelectByType(PnlBagLayer::kItemPage);
        bag->setShopMode(true);
        m_frame->addChild(bag, kBagZ);
        m_bag = bag;
    }
    // The bag's contents are asked for on opening and again after each purchase, in
    // buyNpcItemSucc.
    OnlineManager::sharedManager()->userGetPackageToOnline();
    return this;
}

void PnlNpcShop::setShop(int shopId) {
    // The frame must hold a node with this tag to mark where the list goes; without it nothing is
    // listed.
    Node* placeholder = m_frame->getChildByTag(kListTag);
    KvListView* list = placeholder ? PnlUtils::createListView(kListPriority, placeholder) : nullptr;
    if (!list) {
        return;
    }
    list->setTag(kListTag);
    list->setDistence(kRowGap);
    std::vector<Node*> rows;
    if (const std::vector<ItemUnit_t>* goods = GameData::getShopItem(shopId)) {
        for (const ItemUnit_t& entry : *goods) {
            // Both numbers are signed in the table, so entries of zero or below are dropped before
            // the id is cast to unsigned. An item that is entered twice gets two rows.
            if (entry.itemId > 0 && entry.count > 0) {
                if (Node* row = makeRow(static_cast<uint32_t>(entry.itemId), entry.count)) {
                    rows.push_back(row);
                }
            }
        }
    }
    // This runs with no rows too, which is how an unknown shop ends up with an empty list.
    list->resetarr(rows, KvListView::Axis::Vertical, KvListView::Container::Drop);
}

// Builds one row: icon, name, total price and buy button, all children of the backdrop that is
// returned. Null tells setShop to leave the entry out.
Node* PnlNpcShop::makeRow(uint32_t itemId, int count) {
    // An entry whose item the table lacks has no name or price to show.
    const item* row = GameData::getItem(itemId);
    if (!row) {
        return nullptr;
    }
    Sprite* backdrop = Sprite::create("Shop/shop_bg.png");
    // Classes 1 and 6 share one plain frame. The others take a frame by quality, so an item of
    // class 4 with quarty 3 uses public_frame_3.png.
    const uint32_t itemClass = itemId / kClassDivisor;
    const std::string frame = itemClass == kClassItem || itemClass == kClassCard
                                  ? std::string("public/public_bag_frame.png")
                                  : engine::format("public/public_frame_%d.png", row->quarty);
    BagItemButton* goods = BagItemButton::create(frame.c_str(), kRowPriority);
    goods->setImage(engine::format("item_%d.png", static_cast<int>(itemId)).c_str(), 1);
    // The count set here and the tag below are the row's only record of what it sells. onSell and
    // onItemClick read both, so neither may be used for anything else.
    goods->setItemNum(count);
    goods->setTag(static_cast<int32_t>(itemId));
    goods->setPosition(64, 50);
    goods->setEndCallback({this, &PnlNpcShop::onItemClick});
    backdrop->addChild(goods);

    LabelTTF* name = LabelTTF::create(row->item_name, "Arial-BoldMT", 20);
    name->setColor(kNameColour);
    name->setAnchorPoint({0, 0});
    name->setPosition(130, 60);
    backdrop->addChild(name);

    Sprite* plate = Sprite::create("public/public_num_bg.png");
    plate->setAnchorPoint({0, 0});
    plate->setPosition(200, 23);
    Sprite* coin = Sprite::create("public/money.png");
    coin->setAnchorPoint({0, 0});
    coin->setPosition(-5, 2);
    plate->addChild(coin);
    LabelTTF* price = LabelTTF::create(engine::format("%d", rowPrice(*row, count)), "Arial-BoldMT", 16);
    price->setAnchorPoint({0, 0});
    price->setPosition(40, 5);
    plate->addChild(price);
    backdrop->addChild(plate);

    KvButton* buy = KvButton::create("public/public_btn_red.png", kRowPriority);
    buy->setLbl("购买", "Arial-BoldMT", 22, 0);
    buy->setPosition(400, 40);
    // Ties the button to its row's icon. onSell gets only the button and, without this link,
    // returns without buying.
    buy->setUserObject(goods);
    buy->setEndCallback({this, &PnlNpcShop::onSell});
    backdrop->addChild(buy);
    return backdrop;
}

// Finds the item through the button's icon, then checks silver before bag room, so a player short
// of both hears about the silver. Nothing is deducted or added here.
void PnlNpcShop::onSell(Node* buyButton) {
    const auto* goods = dynamic_cast<BagItemButton*>(buyButton->getUserObject());
    const item* row = goods ? GameData::getItem(static_cast<uint32_t>(goods->getTag())) : nullptr;
    if (!row) {
        return;
    }
    const auto itemId = static_cast<uint32_t>(goods->getTag());
    const int count = goods->getItemNum();
    UserData* user = UserData::sharedInstance();
    // Both sides are compared as signed 64-bit numbers, so a large unsigned balance is not read as
    // negative.
    if (static_cast<int64_t>(rowPrice(*row, count)) > static_cast<int64_t>(user->getyxb())) {
        PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足，无法进行购买!");
        return;
    }
    if (user->bagUsed >= user->bagCapacity) {
        KvTopLayer::getInstance()->ShowTip("背包空间不足！");
        return;
    }
    // Turns the bag to the page where the item will appear before the request goes out, so the
    // player is already looking at it when the new contents come.
    if (PnlBagLayer* bag = m_bag.get(); bag && bagPageFor(itemId) >= 0) {
        bag->setBagSelectByType(bagPageFor(itemId));
    }
    platform::Analytics::buy(engine::format("%d", static_cast<int>(itemId)), 1, row->price_buy);
    // The whole count of the row is bought in one request; there is no choice of a smaller amount.
    OnlineManager::sharedManager()->userBuyItemToOnline(itemId, static_cast<uint32_t>(count));
}

// The tip shows the total for the row's count, not the price of one piece.
void PnlNpcShop::onItemClick(Node* itemButton) {
    const auto* goods = dynamic_cast<BagItemButton*>(itemButton);
    const item* row = goods ? GameData::getItem(static_cast<uint32_t>(goods->getTag())) : nullptr;
    if (row) {
        KvTips::showItemTip(0, goods->getTag(), rowPrice(*row, goods->getItemNum()), 0, itemButton);
    }
}

// The notification's contents are not used: the bag learns what was bought from the package
// requested here.
void PnlNpcShop::buyNpcItemSucc() {
    KvTopLayer::getInstance()->ShowTip("购买成功！");
    OnlineManager::sharedManager()->userGetPackageToOnline();
}

void PnlNpcShop::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
