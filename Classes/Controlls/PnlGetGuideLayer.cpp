/*
 * Shows where a resource can be had, as a numbered list of links that open the matching screens.
 * showGetGuideLayer loads the panel, during which loadLayer sets up the list view and the source
 * lists, and setType then fills the rows. A source number ties the steps together: it indexes
 * kSources and kMenuTags, and createNode stores it as the link's tag, from which goToLayer finds
 * the screen to open.
 */
#include "Controlls/PnlGetGuideLayer.h"

#include "Controlls/ArenaWayIn.h"
#include "Controlls/KvLblButton.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Scene/LabelAtlas.h"
#include "GameManager.h"
#include "Global.h"
#include "Player/UserData.h"

#include <array>

namespace {

struct Source {
    const char* text;
    int level;
    bool recommended;
};

// By source number; a level of 0 is offered to everyone.
constexpr std::array<Source, 13> kSources{{
    {"商城购买", 0, true},
    {"首次通关", 0, false},
    {"主线任务", 0, false},
    {"普通关卡", 0, false},
    {"精英关卡", 22, false},
    {"摇钱树", 22, true},
    {"", 0, false},
    {"竞技场挑战", 24, false},
    {"竞技场膜拜", 24, true},
    {"悬赏任务", 29, false},
    {"寻宝", 30, false},
    {"爬塔", 35, false},
    {"酒馆", 28, false},
}};

// The town screens the links open, by source number.
constexpr std::array<unsigned, 12> kMenuTags{305, 315, 109, 315, 273, 252, 0, 272, 272, 5009, 308, 307};

constexpr engine::Size kRowSize{177, 130};
constexpr engine::Point kRecommendAt{30, 110};
constexpr float kRecommendScale = 0.8f;
constexpr float kRowTextSize = 24;
constexpr engine::Point kRowTextAt{34, 60};
constexpr engine::Color kRowTextColour{250, 164, 42};
constexpr engine::Color kLinkColour{255, 62, 35};
constexpr float kLinkY = 17;
constexpr float kLinkMargin = 36;
constexpr uint32_t kDigitWidth = 72;
constexpr uint32_t kDigitHeight = 89;
constexpr float kNumberScale = 0.5f;
constexpr engine::Point kNumberAt{0, 53};
// The rows' links and the list between the popup and its close button, whose priority its file gives.
constexpr int32_t kLinkPriority = priority::kGuide - 1;
constexpr int32_t kListPriority = priority::kGuide - 2;
constexpr const char* kNoKeysText = "藏经阁钥匙不足，目前没有途径可获取";

} // namespace

// The panel is filled before it joins the top layer. A file that cannot be read or lacks a
// required member gives null, which is passed on to the caller.
PnlGetGuideLayer* PnlGetGuideLayer::showGetGuideLayer(GuideType type, const char* message) {
    KvTopLayer* top = KvTopLayer::getInstance();
    PnlGetGuideLayer* panel = load(kFile, top);
    if (panel != nullptr) {
        panel->setType(type, message);
        top->addChild(panel);
    }
    return panel;
}

TouchLayer* PnlGetGuideLayer::loadLayer() {
    setPrority(priority::kGuide);
    m_bgnode->setPosition(Global::_ui_width / 2, Global::_ui_heigth / 2);
    m_list = PnlUtils::createListView(kListPriority, m_bgnode->getChildByTag(kListTag));
    // setType looks here first and falls back on sourcesOf for a type not held.
    for (const GuideType type :
         {kGuidePills, kGuideSilver, kGuideInternalForce, kGuideTrueQi, kGuideLibraryKeys, kGuideSpare}) {
        m_sources[type] = sourcesOf(type);
    }
    return this;
}

// The lists are built on the first call and live to the end of the program, so the returned
// reference stays valid; an unlisted type gives the shared empty list.
const std::vector<int>& PnlGetGuideLayer::sourcesOf(GuideType type) {
    static const std::map<GuideType, std::vector<int>> lists{
        {kGuidePills, {kSourceMainTask, kSourceTreasureHunt}},
        {kGuideSilver,
         {kSourceMainTask, kSourceNormalStage, kSourceEliteStage, kSourceMoneyTree, kSourceArenaChallenge,
          kSourceBountyTask, kSourceTower}},
        {kGuideInternalForce, {kSourceFirstClear, kSourceArenaWorship, kSourceArenaChallenge}},
        {kGuideTrueQi, {kSourceMall}},
        {kGuideLibraryKeys, {kSourceTreasureHunt}},
        {kGuideSpare, {kSourceMall, kSourceTower, kSourceTreasureHunt}},
    };
    static const std::vector<int> none;
    const auto found = lists.find(type);
    return found != lists.end() ? found->second : none;
}

int PnlGetGuideLayer::levelOf(int source) {
    return source >= 0 && static_cast<size_t>(source) < kSources.size() ? kSources[static_cast<size_t>(source)].level
                                                                        : 0;
}

// Bounded by kMenuTags itself, which is one entry shorter than kSources. Numbers outside it, -1
// among them, give 0.
unsigned PnlGetGuideLayer::menuTagOf(int source) {
    return source >= 0 && static_cast<size_t>(source) < kMenuTags.size() ? kMenuTags[static_cast<size_t>(source)] : 0;
}

const char* PnlGetGuideLayer::textOf(int source) {
    return source >= 0 && static_cast<size_t>(source) < kSources.size() ? kSources[static_cast<size_t>(source)].text
                                                                        : "";
}

// Applies the level rule without building nodes. The level must exceed the source's: with source
// levels 0, 0, 22, 22, 24 a player at 24 gets four sources, and one at 25 gets all five. Whatever
// follows a locked source is left out too, so the order of a list matters.
std::vector<int> PnlGetGuideLayer::offeredSources(GuideType type, int level) {
    std::vector<int> offered;
    for (const int source : sourcesOf(type)) {
        // The sources are listed from the earliest unlocked; the first locked one ends the list.
        if (level <= levelOf(source)) {
            break;
        }
        offered.push_back(source);
    }
    return offered;
}

void PnlGetGuideLayer::setType(GuideType type, const char* message) {
    m_title->setString(message ? message : "");
    std::vector<engine::Node*> rows;
    const auto listed = m_sources.find(type);
    const std::vector<int>& sources = listed != m_sources.end() ? listed->second : sourcesOf(type);
    for (const int source : sources) {
        engine::Node* row = createNode(source);
        // Null means locked; stopping here keeps the rows in step with offeredSources.
        if (row == nullptr) {
            break;
        }
        // Taken before the row is added, so the first row is numbered 1.
        const std::string number = std::to_string(rows.size() + 1);
        engine::LabelAtlas* label =
            engine::LabelAtlas::create(number, "public/public_lblatles_yellow.png", kDigitWidth, kDigitHeight, '0');
        if (label != nullptr) {
            label->setScale(kNumberScale);
            label->setAnchorPoint({0, 0});
            label->setPosition(kNumberAt);
            row->addChild(label);
        }
        rows.push_back(row);
    }
    if (m_list) {
        m_list->resetarr(rows, KvListView::Axis::Vertical, KvListView::Container::Drop);
    }
    // The one source listed for library keys may be locked, and then the caller's message gives
    // way to this notice.
    if (rows.empty() && type == kGuideLibraryKeys) {
        m_title->setString(kNoKeysText);
    }
}

engine::Node* PnlGetGuideLayer::createNode(int source) {
    if (UserData::sharedInstance()->getLV() <= levelOf(source)) {
        return nullptr;
    }
    engine::Node* row = engine::Node::create();
    row->setContentSize(kRowSize);
    if (source >= 0 && static_cast<size_t>(source) < kSources.size() &&
        kSources[static_cast<size_t>(source)].recommended) {
        engine::Sprite* mark = engine::Sprite::create("public/public_recommend.png");
        mark->setPosition(kRecommendAt);
        mark->setScale(kRecommendScale);
        row->addChild(mark);
    }
    engine::LabelTTF* text = engine::LabelTTF::create(textOf(source), "Arial-BoldMT", kRowTextSize);
    text->setColor(kRowTextColour);
    text->setAnchorPoint({0, 0});
    text->setPosition(kRowTextAt);
    row->addChild(text);

    KvLblButton* link = KvLblButton::create("立即前往", "Arial-BoldMT", kRowTextSize, kLinkPriority);
    link->setEndCallback({this, &PnlGetGuideLayer::goToLayer});
    // Carries the source number to goToLayer, which receives only the node.
    link->setTag(source);
    link->setColor(kLinkColour);
    link->setLine(true);
    const engine::Rect own = link->getTouchRect();
    // Doubles the touch height around the same middle: a rectangle at y 0 and 24 high becomes one
    // from -12 to 36.
    link->setTouchRect({own.origin.x, own.origin.y - own.size.height / 2, own.size.width, own.size.height * 2});
    // Moves right with the width of the source's text; a text 100 wide puts the link at x 68.
    link->setPosition((text->getContentSize().width + kLinkMargin) / 2, kLinkY);
    row->addChild(link);
    return row;
}

void PnlGetGuideLayer::goToLayer(engine::Node* link) {
    const int source = link ? link->getTag() : -1;
    engine::Node* screen = GameManager::sharedInstance()->showLayerWithMenuType(menuTagOf(source), kSubLayerNewRoot);
    // Both arena entries share menu tag 272, so the source number decides whether the worship step
    // follows. The cast gives null for a null screen or one of another kind, and the step is
    // skipped.
    if (auto* arena = dynamic_cast<ArenaWayIn*>(screen); arena && source == kSourceArenaWorship) {
        arena->openWorshipAtOnce();
    }
    // Comes last, since it may release the panel.
    removeFromParent();
}

void PnlGetGuideLayer::onClose(engine::Node* /*sender*/) {
    removeFromParent();
}
