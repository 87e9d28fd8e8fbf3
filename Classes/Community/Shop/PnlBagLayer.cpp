/*
 * Draws the player's bag as three scrolling grids side by side and turns taps on cells into tips,
 * sales and purchases. loadLayer builds the pages, and each change note then rebuilds its page
 * from UserData: beginPage clears and frames it, the update method adds the cells, endPage sizes
 * and scrolls it. A cell carries only its bag key in the tag, and the record is looked up again on
 * a tap. Sales and expansions pass through a confirmation box before a request goes to the server.
 */
#include "Community/Shop/PnlBagLayer.h"

#include "Community/MenuTags.h"
#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/EquipTips.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/KvVertScrollView.h"
#include "Controlls/PartnerTips.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/SpendCheck.h"
#include "Controlls/StuffTips.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/UserData.h"

#include <algorithm>

using namespace engine;

namespace {

// More places cost 2 gold for each place above 59, at most 200.
constexpr uint32_t kPlacePriceStep = 2;
constexpr uint32_t kFreePlaces = 59;
constexpr uint32_t kMostPlacePrice = 200;

// Below the panel's own priority: the page buttons and the two buttons, the list, its pages, the cells.
constexpr int kButtonsBelow = 9;
// These are subtracted from the panel's priority, so the cells, their page, the list and the
// buttons each get a lower number than the one before.
constexpr int kListBelow = 3;
constexpr int kPageBelow = 2;
constexpr int kCellBelow = 1;

constexpr float kPageHeightAtFirst = 540;
constexpr int kListZ = 10;
constexpr float kCaptionSize = 20;
const Color kCaptionColour{255, 250, 0};
constexpr float kTipHolderPriority = priority::kWindow;
constexpr float kSaleLineSize = 20;
constexpr float kSaleLineBelow = 30;

constexpr std::array<const char*, PnlBagLayer::kPages> kCaptions = {"装备", "道具", "材料"};

// An item missing from the game data gets frame 1, so the cell can still be drawn.
std::string framePicture(uint32_t itemId) {
    const item* row = GameData::getItem(itemId);
    return engine::format("public/public_frame_%d.png", row ? row->quarty : 1);
}

std::string iconPicture(uint32_t itemId) {
    return engine::format("item_%d.png", static_cast<int>(itemId));
}

} // namespace

// The notes are observed before loadLayer has made the pages; the three page updates return early
// as long as their page has no cells.
PnlBagLayer::PnlBagLayer() : m_group(KvGroup::create()) {
    observe(note::BAGEQUIPCHANGE_NOTE, &PnlBagLayer::updateEquip);
    observe(note::BAGITEMCHANGE_NOTE, &PnlBagLayer::updateItem);
    observe(note::BAGSTUFFCHANGE_NOTE, &PnlBagLayer::updateStuff);
    observe(note::BAGCARDCHANGE_NOTE, &PnlBagLayer::updateCard);
    observe(note::BAGCHANGE_NOTE, &PnlBagLayer::updateAll);
    observe(note::BAGSIZECHANGE_NOTE, &PnlBagLayer::setBagCount);
}

PnlBagLayer::~PnlBagLayer() = default;

// For example, 60 places give 1 step and cost 2, 70 give 11 and cost 22, and from 159 on the price
// stays at 200. The product is taken in 64 bits so that a huge capacity cannot wrap round to a
// small price before the cap applies.
uint32_t PnlBagLayer::placePrice(uint32_t capacity) {
    // A bag below 60 places still pays the first step, so that a place is never free.
    const uint32_t above = capacity > kFreePlaces ? capacity - kFreePlaces : 1;
    return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{kPlacePriceStep} * above, kMostPlacePrice));
}

// Rounds up to whole rows: 17 records need 5 rows, while 0 to 16 records all give the fewest, 4.
int PnlBagLayer::rowsFor(size_t records) {
    const auto rows = static_cast<int>((records + kColumns - 1) / kColumns);
    return std::max(rows, kFewestRows);
}

TouchLayer* PnlBagLayer::loadLayer() {
    // Set first, because the priorities of the list, pages, tabs and cells are all worked out from
    // it.
    setPrority(priority::kScreen);
    const int panel = getPrority();
    const Size area = m_pageArea->getContentSize();
    // The strip is the content of the sideways list: 3 pages of 360 make it 1080 wide, and page k
    // starts at k * 360.
    Node* strip = KvContainLayer::create(panel - kListBelow);
    strip->setContentSize({kPageSide * kPages, kPageSide});
    KvListScrollView* list = KvListScrollView::create(0, kPages, area.width, panel - kListBelow, area, strip);
    list->setDelegate(this);
    list->setPosition(m_pageArea->getPosition());
    m_pageArea->getParent()->addChild(list, kListZ);
    m_list = list;
    for (int k = 0; k < kPages; ++k) {
        KvContainLayer* cells = KvContainLayer::create(panel - kPageBelow);
        // Only a starting height; endPage replaces it with the height of the real rows.
        cells->setContentSize({kPageSide, kPageHeightAtFirst});
        KvVertScrollView* view = KvVertScrollView::create(panel - kPageBelow, {kPageSide, kPageSide}, cells);
        view->setContentSize({kPageSide, kPageHeightAtFirst});
        view->setPosition(static_cast<float>(k) * kPageSide, 0);
        strip->addChild(view);
        // The page must be stored before the updates below, which do nothing for a page without
        // cells.
        m_pages[static_cast<size_t>(k)] = {view, cells};
    }
    updateEquip();
    updateItem();
    updateStuff();

    const float width = m_menu->getContentSize().width;
    for (int k = 0; k < kPages; ++k) {
        KvSelectButton* tab = KvSelectButton::create("public/public_btn_menu2.png", "public/public_btn_menu2_sele.png",
                                                     panel - kButtonsBelow, true);
        tab->setLbl(kCaptions[static_cast<size_t>(k)], "Arial-BoldMT", kCaptionSize, 0);
        tab->setLblColor(kCaptionColour);
        // The tag is the page number that onSelectType turns the list to, so it must match the
        // order of m_pages and kCaptions.
        tab->setTag(k);
        tab->setAnchorPoint({0.5f, 1});
        // Centres the tabs in the first three quarters of the menu: at a width of 400 they stand
        // at 50, 150 and 250.
        tab->setPosition(width * static_cast<float>(2 * k + 1) / 8, 0);
        m_menu->addChild(tab);
        m_group->addBtn(tab);
    }
    // Marked before the callback is connected, so this first selection cannot reach onSelectType.
    m_group->setSelectButtonByIndex(kItemPage);
    m_group->setCallback({this, &PnlBagLayer::onSelectType});
    setBagCount();
    return this;
}

// The flag is read when an equipment cell is tapped, so switching the mode needs no rebuild of the
// pages.
void PnlBagLayer::setShopMode(bool on) {
    m_shopMode = on;
    m_shop->setVisible(!on);
}

void PnlBagLayer::setBagSelectByType(int page) {
    // kCardPage is 3, equal to kPages, so it is turned away here; the check also guards the index
    // into the buttons below.
    if (page < 0 || page >= kPages) {
        return;
    }
    // Marked on and turned to even when the page's button is on already.
    m_group->setSelectButtonByIndex(page);
    onSelectType(m_group->getButtons()[static_cast<size_t>(page)]);
}

// Keeps the tabs in step with the page the list reports. It marks the button without calling
// onSelectType itself, as the list is the one reporting.
void PnlBagLayer::scrollViewIndex(int page) {
    if (page >= 0 && page < kPages) {
        m_group->setSelectButtonByIndex(page);
    }
}

void PnlBagLayer::onSelectType(Node* button) {
    if (KvListScrollView* list = m_list.get(); list && button) {
        list->setListIndex(button->getTag(), true);
    }
}

// Gives the centre of a cell. Heights grow upwards, so the first row gets the highest place: with
// 4 rows, index 0 lies at (45, 315) and index 5, in column 1 of row 1, at (135, 225). The rows
// must be those the page is sized to, or the cells slip off their frames.
Point PnlBagLayer::cellPlace(size_t index, int rows) const {
    const auto column = static_cast<float>(index % kColumns);
    const auto row = static_cast<float>(index / kColumns);
    return {(column + 0.5f) * kCell, (static_cast<float>(rows) - row - 0.5f) * kCell};
}

int PnlBagLayer::beginPage(PageView& page, size_t records) {
    KvContainLayer* cells = page.cells.get();
    KvVertScrollView* view = page.view.get();
    // The scroll position has to be read before the children are removed. An empty container means
    // the first fill, which has no position worth keeping, so endPage picks the starting one.
    if (!cells->getChildren().empty()) {
        page.savedOffset = view->getContentOffset().y;
        page.restore = true;
    }
    const int rows = rowsFor(records);
    cells->removeAllChildrenWithCleanup(true);
    const auto cellCount = static_cast<size_t>(rows) * kColumns;
    // Every place of the grid gets a frame, filled or not: 17 records make 5 rows and so 20
    // frames. The cells are added afterwards and lie over them.
    for (size_t i = 0; i < cellCount; ++i) {
        Sprite* frame = Sprite::create("public/public_bag_frame.png");
        frame->setPosition(cellPlace(i, rows));
        cells->addChild(frame);
    }
    return rows;
}

// Finishes what beginPage started and must get the rows it returned. The sizes are set before the
// offset, so that the limit is asked for with the new content in place.
void PnlBagLayer::endPage(PageView& page, int rows) {
    const Size size{kPageSide, static_cast<float>(rows) * kCell};
    page.cells->setContentSize(size);
    page.view->setContentSize(size);
    if (page.restore) {
        page.restore = false;
        // The grid may have changed its height since the offset was saved, so it is held to the
        // new lower limit: a saved -180 with a limit of -90 becomes -90.
        page.view->setContentOffset({0, std::max(page.savedOffset, page.view->minContainerOffset().y)});
    } else {
        // The lowest offset brings the top of the grid, where the first records lie, into view.
        page.view->setContentOffset(page.view->minContainerOffset());
    }
    setBagCount();
}

// Rebuilds the equipment page. The tag holds the piece's unique id, by which onEquipInfo finds it
// again; pieces show no count.
void PnlBagLayer::updateEquip() {
    PageView& page = m_pages[kEquipmentPage];
    if (!page.cells) {
        return;
    }
    const UserData::EquipmentMap& pieces = UserData::sharedInstance()->bagEquips();
    const int rows = beginPage(page, pieces.size());
    size_t index = 0;
    for (const auto& [uniqueId, piece] : pieces) {
        // A piece without an item keeps its place empty.
        if (piece.item_id != 0) {
            BagItemButton* cell = BagItemButton::create(framePicture(piece.item_id).c_str(), getPrority() - kCellBelow);
            cell->setImage(iconPicture(piece.item_id).c_str(), 1);
            cell->setTag(static_cast<int32_t>(uniqueId));
            cell->setPosition(cellPlace(index, rows));
            cell->setEndCallback({this, &PnlBagLayer::onEquipInfo});
            page.cells->addChild(cell);
        }
        ++index;
    }
    endPage(page, rows);
}

void PnlBagLayer::updateItem() {
    PageView& page = m_pages[kItemPage];
    if (!page.cells) {
        return;
    }
    const UserData::ItemMap& items = UserData::sharedInstance()->bagItems();
    const int rows = beginPage(page, items.size());
    size_t index = 0;
    for (const auto& [key, record] : items) {
        // Here the icon itself is the button's picture, unlike equipment and materials, which lay
        // the icon over a frame chosen by the item's quarty.
        BagItemButton* cell = BagItemButton::create(iconPicture(record.item_id).c_str(), getPrority() - kCellBelow);
        cell->setItemNum(static_cast<int>(record.count));
        cell->setTag(static_cast<int32_t>(key));
        cell->setPosition(cellPlace(index++, rows));
        cell->setEndCallback({this, &PnlBagLayer::onItemInfo});
        page.cells->addChild(cell);
    }
    endPage(page, rows);
}

void PnlBagLayer::updateStuff() {
    PageView& page = m_pages[kMaterialPage];
    if (!page.cells) {
        return;
    }
    const UserData::ItemMap& materials = UserData::sharedInstance()->bagStuff();
    const int rows = beginPage(page, materials.size());
    size_t index = 0;
    // The tag is the key in bagStuff, not in bagItems, so these cells need their own handler to
    // search the right map.
    for (const auto& [key, record] : materials) {
        BagItemButton* cell = BagItemButton::create(framePicture(record.item_id).c_str(), getPrority() - kCellBelow);
        cell->setImage(iconPicture(record.item_id).c_str(), 1);
        cell->setItemNum(static_cast<int>(record.count));
        cell->setTag(static_cast<int32_t>(key));
        cell->setPosition(cellPlace(index++, rows));
        cell->setEndCallback({this, &PnlBagLayer::onStuffInfo});
        page.cells->addChild(cell);
    }
    endPage(page, rows);
}

// The places label needs no call of its own, because each endPage refreshes it.
void PnlBagLayer::updateAll() {
    updateEquip();
    updateItem();
    updateCard();
    updateStuff();
}

void PnlBagLayer::setBagCount() {
    const UserData* user = UserData::sharedInstance();
    m_count->setString(engine::format("%d/%d", static_cast<int>(user->bagUsed), static_cast<int>(user->bagCapacity)));
}

void PnlBagLayer::onEquipInfo(Node* cell) {
    UserData::EquipmentMap& pieces = UserData::sharedInstance()->bagEquips();
    // The piece is searched anew by its id, cast back to unsigned, as the bag may have changed
    // since the cell was made. A piece that is gone and an item missing from the game data both
    // leave row null, and no tip opens.
    const auto found = pieces.find(static_cast<uint32_t>(cell->getTag()));
    const item* row = found != pieces.end() ? GameData::getItem(found->second.item_id) : nullptr;
    if (!row) {
        return;
    }
    EquipTips* tip = EquipTips::create();
    tip->setSellCallback({this, &PnlBagLayer::onSaleItem});
    EquipTips* worn = nullptr;
    if (m_shopMode) {
        tip->setEquipInfo(m_role.get(), found->second, EquipTips::kSellOnly, cell, true);
    } else {
        tip->setEquipInfo(m_role.get(), found->second, EquipTips::kInBag, cell, true);
        // The comparison is with whatever the role wears in the slot of this item type. Without a
        // role, or with an item id of 0 in the slot, worn stays null and the tip stands alone.
        const package_equipment_t* current = m_role ? m_role->equipmentAt(row->item_type) : nullptr;
        if (current && current->item_id != 0) {
            worn = EquipTips::create();
            worn->setEquipInfo(m_role.get(), *current, EquipTips::kNoButtons, nullptr, true);
        }
    }
    KvTipsLayer* holder = KvTipsLayer::create();
    holder->setTips(tip, worn);
    holder->setPrority(static_cast<int>(kTipHolderPriority));
    KvTopLayer::getInstance()->addChild(holder);
}

void PnlBagLayer::onItemInfo(Node* cell) {
    showStuffTip(UserData::sharedInstance()->bagItems(), cell);
}

void PnlBagLayer::onStuffInfo(Node* cell) {
    showStuffTip(UserData::sharedInstance()->bagStuff(), cell);
}

// The caller passes the map its page was built from, since the tag is a key in that map alone; a
// key no longer there opens nothing.
void PnlBagLayer::showStuffTip(UserData::ItemMap& items, Node* cell) {
    if (const auto found = items.find(static_cast<uint32_t>(cell->getTag())); found != items.end()) {
        StuffTips* tip = StuffTips::create();
        tip->setStuffInfo(m_role.get(), found->second, cell);
        tip->setSellCallback({this, &PnlBagLayer::onSaleItem});
        KvTipsLayer* holder = KvTipsLayer::create();
        holder->setTips(tip, nullptr);
        KvTopLayer::getInstance()->addChild(holder);
    }
}

void PnlBagLayer::onCardInfo(Node* cell) {
    UserData::ItemMap& cards = UserData::sharedInstance()->bagCards();
    if (const auto found = cards.find(static_cast<uint32_t>(cell->getTag())); found != cards.end()) {
        PartnerTips* tip = PartnerTips::create();
        tip->setContent(found->second);
        tip->setSellCallback({this, &PnlBagLayer::onSaleItem});
        KvTipsLayer* holder = KvTipsLayer::create();
        holder->setTips(tip, nullptr);
        KvTopLayer::getInstance()->addChild(holder);
    }
}

void PnlBagLayer::onSaleItem(Array* sale) {
    // Kept until the confirmation, which gets only the pressed button and not the sale. A new sale
    // replaces one still waiting.
    m_sale = sale;
    if (!sale || sale->size() < 3) {
        return;
    }
    const int count = intValueOf(sale->at(2));
    // An item missing from the game data still gets a box, with an empty name and a gain of 0.
    const item* row = GameData::getItem(static_cast<uint32_t>(intValueOf(sale->at(1))));
    const std::string name = row ? row->item_name : "";
    RemindMessageBox* box = RemindMessageBox::create(RemindMessageBox::kSellItems,
                                                     engine::format("您将出售%d个%s", count, name.c_str()).c_str(),
                                                     {this, &PnlBagLayer::onSaleItemComfirm}, {});
    if (!box) {
        return;
    }
    if (LabelTTF* message = box->getMsgLabel()) {
        message->setHorizontalAlignment(TextAlignment::Center);
        // The total for the whole stack: 3 pieces at a selling price of 50 show 150. It is only
        // shown; the request carries no price.
        const int gain = count * (row ? row->price_sell : 0);
        LabelTTF* second = LabelTTF::create(engine::format("可获得%d银两", gain), "Arial-BoldMT", kSaleLineSize);
        second->setHorizontalAlignment(TextAlignment::Center);
        // Placed from the message's own position, so it has to be added to the same parent to land
        // 30 below it.
        second->setPosition(message->getPosition() - Point(0, kSaleLineBelow));
        if (Node* parent = message->getParent()) {
            parent->addChild(second);
        }
    }
    box->showMessageBox();
}

void PnlBagLayer::onSaleItemComfirm([[maybe_unused]] Node* sender) {
    // The local reference keeps the array alive once m_sale is cleared. Clearing it before the
    // request means that a second press finds no sale and sends nothing.
    const Retained<Array> sale = m_sale;
    if (!sale || sale->size() <= 2) {
        return;
    }
    m_sale = nullptr;
    OnlineManager::sharedManager()->userSellItemToOnline(static_cast<uint32_t>(intValueOf(sale->at(0))),
                                                         static_cast<uint32_t>(intValueOf(sale->at(1))),
                                                         static_cast<uint32_t>(intValueOf(sale->at(2))));
}

void PnlBagLayer::onAddBag([[maybe_unused]] Node* sender) {
    // Worked out anew from the current capacity on each tap, as each expansion can raise the
    // price.
    const uint32_t price = placePrice(UserData::sharedInstance()->bagCapacity);
    if (!SpendCheck::requireGold(price, "您的黄金不足，无法购买背包，是否充值？")) {
        return;
    }
    // Cancelling has an empty callback, so only the confirm button leads to a request.
    KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "",
                                             engine::format("花费%d黄金扩充背包", static_cast<int>(price)).c_str(),
                                             {this, &PnlBagLayer::onAddBagConfirm}, {});
    if (box) {
        box->setMsgAlignment(TextAlignment::Center);
        KvTopLayer::getInstance()->addChild(box);
    }
}

// The request carries neither price nor capacity: changing placePrice alters the gold check and
// the text here, not what is sent.
void PnlBagLayer::onAddBagConfirm([[maybe_unused]] Node* sender) {
    OnlineManager::sharedManager()->userExpandPackageToOnline();
}

void PnlBagLayer::onShop([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuNpcShop, kSubLayerOnTop);
}

void PnlBagLayer::onClose() {
    removeFromParent();
}
