/*
 * Runs the result box of a tower battle on top of BaseMessageBox. init builds the pictures and
 * labels, loadPrize fills the texts and the two icon columns, and setStatus picks the loss text or
 * starts the roll. During a roll a timer calls update, which drops one left and right pair per
 * tick; sortArr lifts fallen icons back to the top, and setTextVisible ends the roll by showing
 * the prize and the button. The prizes have to be loaded before the first tick, because update
 * ends the roll at once when it finds no pairs or no won item.
 */
#include "BattleScene/SubLayer/TowerBattleResult.h"

#include "BattleScene/SubLayer/ItemView.h"
#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Config/ItemConfig.h"
#include "Controlls/KvButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/TextureCache.h"
#include "GameManager.h"
#include "Network/Protocol/Records.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Size kRollWindow{250, 150};
constexpr float kColumnInset = 10;
// Heights are those of an icon's middle: with a window 150 high, an icon waits at 150 + 50 = 200
// and falls to -50.
constexpr float kAbove = 50;
constexpr float kBelow = -50;
constexpr float kStopRise = 10;
constexpr float kStopTime = 0.3f;
// The left fall must not outlast the right one: sortArr is called at the end of the right fall and
// counts on the left icon of the same pair being down already.
constexpr float kLeftFall = 0.4f;
constexpr float kRightFall = 0.6f;
constexpr float kOkDrop = 25;

// Stops the running move first; otherwise the move would go on and pull the icon away from its new
// place on the next frame.
void place(KvButton* icon, float x, float y) {
    icon->stopAllActions();
    icon->setPosition(x, y);
}

} // namespace

bool TowerBattleResult::init() {
    // The base box comes first, since loadView hangs everything on its window and moves its
    // button.
    if (!BaseMessageBox::init("", "", false, {}, {})) {
        return false;
    }
    setPrority(priority::kScreen);
    loadView();
    return true;
}

void TowerBattleResult::loadView() {
    Sprite* window = getWindow();
    const Size size = windowSize();
    Sprite* prizeBg = Sprite::create("tower/result_item_bg.png");
    prizeBg->setPosition(size.width / 2, size.height / 2 + 5);
    window->addChild(prizeBg);
    m_prizeBg = prizeBg;
    ItemView* roll = ItemView::create(kRollWindow);
    roll->setPosition(65, 10);
    prizeBg->addChild(roll);
    m_window = roll;
    // Both labels are filled by loadPrize but stay hidden until setTextVisible, so the prize is
    // not given away while the icons still roll.
    for (auto [slot, x] : {std::pair{&m_silver, 115.f}, std::pair{&m_item, prizeBg->getContentSize().width - 115}}) {
        LabelTTF* label = LabelTTF::create("", kFont, 18);
        label->setPosition(x, 30);
        label->setVisible(false);
        prizeBg->addChild(label, 1);
        *slot = label;
    }
    Sprite* picture = Sprite::create("PnlSportsResource/win.png");
    picture->setPosition(size.width / 2, size.height / 2 + 130);
    window->addChild(picture);
    m_picture = picture;
    KvButton* ok = getOkButton();
    if (ok) {
        ok->setPositionY(ok->getPositionY() - kOkDrop);
        ok->setName("BtnTowerResultOk");
    }
    // The waiting text takes the place of the button, which a win hides during the roll. It reads
    // the position after the button was lowered, so the two match; without a button it falls back
    // to the middle at height 40.
    LabelTTF* rolling = LabelTTF::create("正在摇奖，请等待…", kFont, 18);
    rolling->setPosition(ok ? ok->getPosition() : Point(size.width / 2, 40));
    rolling->setVisible(false);
    window->addChild(rolling, 1);
    m_rolling = rolling;
}

void TowerBattleResult::setStatus(bool win) {
    // A loss starts no roll, so with this flag set the button leaves at once. After a win startAni
    // also sets m_rollingNow, which keeps onFunc1 from leaving until the roll is over.
    m_finished = true;
    KvButton* ok = getOkButton();
    if (win) {
        m_prizeBg->setVisible(true);
        m_picture->setTexture(TextureCache::sharedTextureCache()->addImage("PnlSportsResource/win.png"));
        startAni();
        setBtnText(1, "领取奖励");
        m_rolling->setVisible(true);
        if (ok) {
            ok->setVisible(false);
        }
        return;
    }
    m_prizeBg->setVisible(false);
    m_picture->setTexture(TextureCache::sharedTextureCache()->addImage("PnlSportsResource/lose.png"));
    setMsg("你战败了，回家修炼下再来挑战吧！", kFont, 24);
    setMsgAlignment(TextAlignment::Center);
    setBtnText(1, "确定");
}

// Needs two prizes for a roll. With only one, the silver text is set and the columns stay empty;
// with none, both texts stay empty as well. In either case update closes the roll on its first
// tick.
void TowerBattleResult::loadPrize(int stageId, const std::vector<item_unit_t>* prizes) {
    if (prizes && prizes->size() >= 2) {
        const item_unit_t& silver = (*prizes)[0];
        const item_unit_t& won = (*prizes)[1];
        m_wonItem = static_cast<int>(won.item_id);
        m_silver->setString(engine::format("银两X%d", static_cast<int>(silver.count)));
        // An item without a config row still shows its count, with an empty name.
        const item* row = GameData::getItem(won.item_id);
        m_item->setString(engine::format("%sX%d", row ? row->item_name.c_str() : "", static_cast<int>(won.count)));
    } else if (prizes && !prizes->empty()) {
        m_silver->setString(engine::format("银两X%d", static_cast<int>((*prizes)[0].count)));
    }
    const MissionConf_t* stage = GameData::getBattleMission(static_cast<unsigned>(stageId));
    ItemView* roll = m_window.get();
    if (!stage || !roll || !prizes || prizes->size() < 2) {
        return;
    }
    const float top = kRollWindow.height + kAbove;
    for (const itemDrop_t& drop : stage->passChangePrize) {
        if (drop.itemId < 0) {
            continue;
        }
        // Each drop adds one icon to either column, so the same index in m_left and m_right is
        // always a pair, and update may index both by the size of m_left. The left icon shows
        // item_0.png on each row; the right one shows the drop. Both carry the drop's id as tag,
        // which is how update recognises the won item.
        for (auto [column, icon, anchorX, x] :
             {std::tuple{&m_left, 0, 0.f, kColumnInset},
              std::tuple{&m_right, drop.itemId, 1.f, kRollWindow.width - kColumnInset}}) {
            KvButton* button = KvButton::create("public/public_bag_frame.png", 0);
            button->setImage(engine::format("item_%d.png", icon).c_str(), 1);
            button->setAnchorPoint({anchorX, 0.5f});
            button->setPosition(x, top);
            button->setTag(drop.itemId);
            roll->addChild(button);
            column->emplace_back(button);
        }
    }
}

void TowerBattleResult::startAni() {
    if (KvButton* ok = getOkButton()) {
        ok->setEnable(false);
    }
    m_rolling->setVisible(true);
    m_rollingNow = true;
    schedule({this, &TowerBattleResult::update}, kTick);
}

// Handles one tick of the roll: either the next pair is dropped or the won pair is stopped. With
// five pairs, ticks 1 to 5 make the first pass and 6 to 10 the second; a won item at index 2 then
// stops on tick 13.
void TowerBattleResult::update([[maybe_unused]] float dt) {
    // Without a pair to roll, or without the won item, the box shows what it has.
    if (m_left.empty() || m_wonItem == 0) {
        unschedule({this, &TowerBattleResult::update});
        setTextVisible(nullptr);
        return;
    }
    // The wrap waits for the tick after the last pair, so m_passes counts completed passes and is
    // 2 throughout the third.
    if (m_position >= static_cast<int>(m_left.size())) {
        ++m_passes;
        m_position = 0;
    }
    KvButton* left = m_left[static_cast<size_t>(m_position)].get();
    KvButton* right = m_right[static_cast<size_t>(m_position)].get();
    const bool listed = std::ranges::any_of(m_right, [this](const auto& icon) { return icon->getTag() == m_wonItem; });
    const bool last = m_position == static_cast<int>(m_left.size()) - 1;
    // A won item that the stage does not list stops the third pass on its last pair.
    if (m_passes >= kPassesBeforeStop && (right->getTag() == m_wonItem || (!listed && last))) {
        unschedule({this, &TowerBattleResult::update});
        // The pairs still falling go back above the window, so that only the won pair shows.
        const float top = kRollWindow.height + kAbove;
        for (size_t i = 0; i < m_left.size(); ++i) {
            if (static_cast<int>(i) != m_position) {
                place(m_left[i].get(), kColumnInset, top);
                place(m_right[i].get(), kRollWindow.width - kColumnInset, top);
            }
        }
        // The won pair comes to rest at 150 / 2 + 10 = 85. Only the right icon carries the
        // callback, so the prize is revealed once, when the move has ended.
        const float middle = kRollWindow.height / 2 + kStopRise;
        left->stopAllActions();
        left->runAction(MoveTo::create(kStopTime, {kColumnInset, middle}));
        right->stopAllActions();
        right->runAction(Sequence::create({MoveTo::create(kStopTime, {kRollWindow.width - kColumnInset, middle}),
                                           CallFunc::create({this, &TowerBattleResult::setTextVisible})}));
        return;
    }
    // A short list comes round again before its icons have landed, so the old fall is dropped
    // before a new one starts.
    left->stopAllActions();
    left->runAction(MoveTo::create(kLeftFall, {kColumnInset, kBelow}));
    right->stopAllActions();
    right->runAction(Sequence::create({MoveTo::create(kRightFall, {kRollWindow.width - kColumnInset, kBelow}),
                                       CallFunc::create({this, &TowerBattleResult::sortArr})}));
    ++m_position;
}

void TowerBattleResult::sortArr([[maybe_unused]] Node* sender) {
    const float top = kRollWindow.height + kAbove;
    // An icon that has fallen out below goes back above the window for its next pass.
    for (const Retained<KvButton>& icon : m_left) {
        // The margin of 1 allows for rounding in the move: anything at -49 or lower counts as
        // fallen. Both columns are searched in full because the callback does not use which pair
        // has landed.
        if (icon->getPositionY() <= kBelow + 1) {
            place(icon.get(), kColumnInset, top);
        }
    }
    for (const Retained<KvButton>& icon : m_right) {
        if (icon->getPositionY() <= kBelow + 1) {
            place(icon.get(), kRollWindow.width - kColumnInset, top);
        }
    }
}

void TowerBattleResult::setTextVisible([[maybe_unused]] Node* sender) {
    m_silver->setVisible(true);
    m_item->setVisible(true);
    m_rolling->setVisible(false);
    m_rollingNow = false;
    m_finished = true;
    if (KvButton* ok = getOkButton()) {
        ok->setEnable(true);
        ok->setVisible(true);
    }
}

void TowerBattleResult::onFunc1([[maybe_unused]] Node* sender) {
    // A press during the roll does nothing. A press before setStatus was called starts the roll
    // instead of leaving.
    if (!m_finished || m_rollingNow) {
        if (!m_rollingNow) {
            startAni();
        }
        return;
    }
    GameManager::sharedInstance()->replaceScene(kSceneCommunity, true, kTowerTag);
}
