/*
 * Builds a full-screen menu whose entries carry a whole request in their node tag, and sends that
 * request to the server when one is pressed. init lays the entries out; onItemSelect decodes the
 * tag, sends it through cheatItem and keeps the request in m_pending. The player's data is changed
 * here only when CHEAT_ITEM_NOTE arrives: cheatItemSucc then takes the request from m_pending, as
 * it reads nothing from the note. The layer's own tag sets the touch priorities, so it has to be
 * set before the layer enters the stage.
 */
#include "Community/CheatLayer.h"

#include "Community/SubLayerManager.h"
#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/LabelTTF.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

#include <array>

namespace {

constexpr const char* kFont = "Arial";
constexpr float kTitleSize = 28;
constexpr float kEntrySize = 24;
constexpr float kEquipmentSize = 20;
constexpr float kCloseSize = 40;
constexpr engine::Color kCurrencyColour{255, 127, 0};
constexpr engine::Color kItemColour{255, 255, 0};
constexpr float kColumn = 140;
constexpr float kRow = 35;
constexpr float kLeft = 40;
constexpr int kEnergyCap = 199;
constexpr int kCloseTag = 99999999;

// Reward types of the debug command.
constexpr uint32_t kSilver = 0;
constexpr uint32_t kExperience = 1;
constexpr uint32_t kGold = 2;
constexpr uint32_t kInnerPower = 3;
constexpr uint32_t kNerve = 4;
constexpr uint32_t kEnergy = 5;

struct Entry {
    const char* text;
    int tag;
};

constexpr std::array<Entry, 20> kCurrencies{
    {{"+500银币", 1},       {"-500银币", 2},       {"+500exp", 11},        {"-500exp", 12},
     {"+5W经验", 10020001}, {"+5K经验", 10020002}, {"+500黄金(充值)", 81}, {"-500黄金(充值)", 82},
     {"+500黄金", 21},      {"-500黄金", 22},      {"+500内功值", 31},     {"+500真气", 41},
     {"+50体力", 51},       {"+500金", 10000300},  {"+500木", 10000400},   {"+500水", 10000500},
     {"+500火", 10000600},  {"+500土", 10000700},  {"+500钥匙1", 1001300}, {"+500经验丹", 1002000}}};

constexpr std::array<uint32_t, 14> kMaterials{30002, 20097, 20025, 20049, 20361, 20073, 10060,
                                              10063, 10066, 10005, 10006, 10007, 10008, 10009};

} // namespace

CheatLayer::CheatLayer() {
    engine::NotificationCenter::sharedInstance()->addObserver(note::CHEAT_ITEM_NOTE,
                                                              {this, &CheatLayer::cheatItemSucc});
}

CheatLayer::~CheatLayer() {
    // The observer added in the constructor is bound to this object, so it must not outlive it.
    engine::NotificationCenter::sharedInstance()->removeAllObservers(this);
}

// Above 9999 the last two digits are the count: 3000210 gives id 30002 and count 10, so a tag
// cannot carry a count over 99. Smaller tags keep the reward type in front of one last digit: 12
// gives type 1 and count -500. The tests further down replace what this split gives, so they must
// stay after it.
CheatLayer::Request CheatLayer::decode(int tag) {
    Request request;
    if (tag > 9999) {
        request.id = static_cast<uint32_t>(tag / 100);
        request.count = tag % 100;
    } else {
        request.id = static_cast<uint32_t>(tag / 10);
        request.count = tag == 11 ? 500 : (tag % 2 == 1 ? 50000 : -500);
    }
    // These tags end in 00, as 500 does not fit in two digits: 10000300 splits into id 100003 and
    // count 0, and the real count is filled in here.
    if ((request.id >= 100003 && request.id <= 100007) || request.id == 10013) {
        request.count = 500;
    } else if (request.id == 10020) {
        request.count = 5;
    }
    // The plain split would make id 100200 of these two tags, so the whole request is replaced
    // with an experience grant.
    if (tag == 10020001) {
        request = {kExperience, 50000};
    } else if (tag == 10020002) {
        request = {kExperience, 5000};
    }
    return request;
}

bool CheatLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    addChild(engine::LayerColor::create({0, 0, 0, 255}, Global::_ui_width, Global::_ui_heigth));
    // The layer owns the menu as its child; m_menu is a plain pointer, good only until the
    // children are removed.
    m_menu = engine::Menu::create();
    m_menu->setPosition(0, 0);
    addChild(m_menu, 1);

    engine::LabelTTF* user = engine::LabelTTF::create(
        engine::format("UserID:  %d", static_cast<int>(UserData::sharedInstance()->roleId)), kFont, kTitleSize);
    user->setAnchorPoint({0, 0});
    user->setPosition(200, 590);
    addChild(user, 1);
    struct Title {
        const char* text;
        float y;
    };
    for (const Title& title : {Title{"银两", 590}, Title{"道具", 490}, Title{"材料", 420}, Title{"装备", 190}}) {
        engine::LabelTTF* label = engine::LabelTTF::create(title.text, kFont, kTitleSize);
        label->setAnchorPoint({0, 0});
        label->setPosition(kLeft, title.y);
        addChild(label, 1);
    }

    // Currencies: five to a row below their title.
    for (size_t i = 0; i < kCurrencies.size(); ++i) {
        // Entry 7 falls in column 2 of the second row: x = 40 + 140 * 2 = 320 and y = 590 - 35 * 2
        // = 520.
        const float x = kLeft + kColumn * static_cast<float>(i % 5);
        const float y = 590 - kRow * static_cast<float>(i / 5 + 1);
        addEntry(kCurrencies[i].text, kCurrencies[i].tag, x, y, kEntrySize, false);
    }
    // Items 10001 to 10004, those the table knows.
    float x = kLeft;
    for (uint32_t id = 10001; id <= 10004; ++id) {
        if (const item* row = GameData::getItem(id)) {
            // A maximum below 2 offers one piece, otherwise five. The tag packs id and count the
            // way decode splits them: 10001 with 5 becomes 1000105.
            const int count = row->max < 2 ? 1 : 5;
            addEntry(engine::format("%s*%d", row->item_name.c_str(), count).c_str(), static_cast<int>(id) * 100 + count,
                     x, 490 - kRow, kEntrySize, true);
            // x moves on only after a known item, so an unknown id leaves no gap.
            x += kColumn;
        }
    }
    // Materials, the row starting again before the tenth.
    for (size_t i = 0; i < kMaterials.size(); ++i) {
        const item* row = GameData::getItem(kMaterials[i]);
        // Index 9 goes back to the left edge, 30 lower, and indices 9 to 13 fill columns 0 to 4.
        const float left = kLeft + kColumn * static_cast<float>(i < 9 ? i : i - 9);
        const float y = 420 - kRow - (i < 9 ? 0.0f : 30.0f);
        // A material that the table lacks still gets its entry, with the id as its name.
        const std::string name = row ? row->item_name : std::to_string(kMaterials[i]);
        addEntry(engine::format("%s*10", name.c_str()).c_str(), static_cast<int>(kMaterials[i]) * 100 + 10, left, y,
                 kEntrySize, true);
    }
    // Equipment of every profession or the hero's own, six to a row.
    const int profession = static_cast<int>(UserData::sharedInstance()->getHero()->getRoleId());
    for (int i = 1; i <= 24; ++i) {
        // Ids come in pairs 100 apart: i = 1 and 2 give 40001 and 40002, i = 3 gives 40101, and i
        // = 24 gives 41102.
        const uint32_t id = static_cast<uint32_t>((i - 1) / 2 * 100 + (i % 2 == 1 ? 40001 : 40002));
        const item* row = GameData::getItem(id);
        if (!row || (row->profession != 0 && row->profession != profession)) {
            continue;
        }
        // The place comes from i, not from the number of entries shown, so a skipped id leaves its
        // cell empty.
        addEntry(engine::format("%s*1", row->item_name.c_str()).c_str(), static_cast<int>(id) * 100 + 1,
                 kLeft + static_cast<float>((i - 1) % 6) * kColumn, 190 - kRow - static_cast<float>((i - 1) / 6) * kRow,
                 kEquipmentSize, true);
    }

    engine::LabelTTF* close = engine::LabelTTF::create("关闭", kFont, kCloseSize);
    // Close has a handler of its own, so its tag never goes through decode.
    auto* closeItem = engine::MenuItemLabel::create(close, {this, [this](engine::Node*) { onClose(nullptr); }});
    closeItem->setAnchorPoint({1, 1});
    closeItem->setPosition(Global::_ui_width - 20, Global::_ui_heigth - 20);
    closeItem->setTag(kCloseTag);
    m_menu->addChild(closeItem);
    setTouchEnabled(true);
    return true;
}

void CheatLayer::addEntry(const char* text, int tag, float x, float y, float fontSize, bool item) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, fontSize);
    label->setFontFillColor(item ? kItemColour : kCurrencyColour);
    auto* entry = engine::MenuItemLabel::create(label, {this, &CheatLayer::onItemSelect});
    entry->setAnchorPoint({0, 0});
    entry->setPosition(x, y);
    entry->setTag(tag);
    m_menu->addChild(entry);
}

void CheatLayer::onEnter() {
    // The menu is asked before the layer that swallows every touch, so that its entries and its close work.
    m_menu->setTouchPriority(-getTag() - 1);
    Layer::onEnter();
}

void CheatLayer::registerWithTouchDispatcher() {
    // Lower numbers are asked first: with a layer tag of 500 the layer claims touches at -500 and
    // the menu at -501.
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, -getTag(), true);
}

bool CheatLayer::ccTouchBegan([[maybe_unused]] engine::Touch* touch) {
    return true;
}

int CheatLayer::cheatItem(uint32_t id, int count) {
    return OnlineManager::sharedManager()->userCheatItem(id, count);
}

void CheatLayer::onItemSelect(engine::Node* item) {
    if (!item) {
        return;
    }
    const Request request = decode(item->getTag());
    if (cheatItem(request.id, request.count) < 1) {
        KvTopLayer::getInstance()->ShowTip("发送失败");
    }
    m_pending = request;
}

void CheatLayer::cheatItemSucc([[maybe_unused]] engine::Object* note) {
    // The request is taken and cleared before it is applied, so a second note cannot apply it
    // again.
    const Request granted = m_pending;
    m_pending = {};
    UserData* user = UserData::sharedInstance();
    KvTopLayer* top = KvTopLayer::getInstance();
    switch (granted.id) {
    case kSilver:
        // An empty request also has id 0, which is silver. A note that comes while nothing is
        // pending therefore lands here, adds nothing and shows a count of 0.
        if (granted.count != 0) {
            user->addYXB(granted.count);
        }
        top->ShowTip(engine::format("银两 %d", granted.count).c_str());
        break;
    case kExperience:
        user->addExp(static_cast<uint64_t>(granted.count));
        top->ShowTip(engine::format("经验 %d", granted.count).c_str());
        break;
    case kGold:
        user->addGold(granted.count);
        top->ShowTip(engine::format("黄金 %d", granted.count).c_str());
        break;
    case kInnerPower:
        user->addPower(granted.count);
        top->ShowTip(engine::format("内攻值 %d", granted.count).c_str());
        break;
    case kNerve:
        user->addNerve(granted.count);
        top->ShowTip(engine::format("真气值 %d", granted.count).c_str());
        break;
    case kEnergy:
        // The limit is compared with the energy before the grant: at 199 the count is still added
        // in full, at 200 nothing is. The tip shows the count either way.
        if (user->getEnery() <= kEnergyCap) {
            user->addEnery(granted.count);
        }
        top->ShowTip(engine::format("体力 %d", granted.count).c_str());
        break;
    default:
        // Nothing is added to UserData for other ids; the package is requested from the server
        // instead. The tip needs a table row for the name, so an unknown id shows none.
        OnlineManager::sharedManager()->userGetPackageToOnline();
        if (const item* row = GameData::getItem(granted.id)) {
            top->ShowTip(engine::format("%s *%d", row->item_name.c_str(), granted.count).c_str());
        }
        break;
    }
}

void CheatLayer::onClose([[maybe_unused]] engine::Object* sender) {
    // Close is pressed on one of the layer's own entries, and removing the layer can drop its last
    // reference while this method still runs; self holds it until the end.
    const engine::Retained<CheatLayer> self(this);
    // Cleared first, because the menu may be destroyed with the children and the plain pointer
    // would then dangle.
    m_menu = nullptr;
    removeAllChildren();
    SubLayerManager::getInstance()->removeSubLayer(this);
}
