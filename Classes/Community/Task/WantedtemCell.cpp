/*
 * Builds a bounty row and refills it from server records combined with the bounty table. The
 * factory sets up the button and then its view, and gives up if either step fails. Loading takes
 * the name from the table, while stars, progress and state come from the record. The child nodes
 * are held by weak references, so the code that refills the row checks them before use.
 */
#include "Community/Task/WantedtemCell.h"

#include "Config/AwardTaskConfig.h"
#include "Config/GameData.h"
#include "Controlls/DxUtils.h"
#include "Controlls/HRichLabelTTF.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"
#include "QualityColors.h"

using namespace engine;

namespace {

constexpr int32_t kChildZ = 5;
constexpr float kNameX = 10;
constexpr float kStarsX = 135;
constexpr float kNameSize = 21;
constexpr uint8_t kAccepted = 1;
constexpr uint8_t kClaimed = 2;
constexpr const char* kOngoing = "PnlTaskResource/task_tip_ongoing.png";
constexpr const char* kSubmit = "PnlTaskResource/task_tip_submit.png";
constexpr const char* kReceived = "PnlTaskResource/task_tip_receive.png";
constexpr const char* kStar = "public/star.png";

} // namespace

WantedtemCell* WantedtemCell::create(int priority) {
    auto* cell = engine::make<WantedtemCell>();
    if (!cell->initWithFile("PnlTaskResource/task_cell.png", "PnlTaskResource/task_select.png", nullptr, priority,
                            true) ||
        !cell->initView()) {
        return nullptr;
    }
    return cell;
}

// Needs the button's images in place, since the parts are laid out from the content size. A false
// result makes create return null.
bool WantedtemCell::initView() {
    const Size size = getContentSize();
    Sprite* state = Sprite::create(kOngoing);
    state->setAnchorPoint({1, 1});
    state->setPosition(size.width, size.height);
    addChild(state, kChildZ);
    m_state = state;
    HRichLabelTTF* name = HRichLabelTTF::create("", "Arial-BoldMT", kNameSize, {255, 255, 255});
    if (!name) {
        return false;
    }
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(kNameX, size.height / 2);
    addChild(name, kChildZ);
    m_name = name;
    Node* stars = Node::create();
    stars->setPosition(kStarsX, size.height / 2);
    addChild(stars, kChildZ);
    m_stars = stars;
    // One star stands in until loadData brings the real number.
    refreshStar(1);
    return true;
}

void WantedtemCell::refreshStar(int stars) {
    Node* holder = m_stars.get();
    if (!holder) {
        return;
    }
    // The old stars go first, otherwise each refill would add to them. A count of zero or less
    // leaves the holder empty.
    holder->removeAllChildrenWithCleanup(true);
    for (int i = 0; i < stars; ++i) {
        Sprite* star = Sprite::create(kStar);
        star->setScale(0.5f);
        // Stars are drawn at half size and spaced by half their width, so they sit edge to edge: a
        // picture 40 wide gives the positions 0, 20, 40.
        star->setPosition(static_cast<float>(i) * star->getContentSize().width * 0.5f, 0);
        holder->addChild(star);
    }
}

void WantedtemCell::loadData(const award_task_info_t& task) {
    const AwardTask_t* row = GameData::getAwardTaskConfig(task.task_id);
    // Without a table row nothing is touched, so the cell keeps whatever it showed before.
    if (!row) {
        engine::log("task config error or server data error! (bounty task %d)", static_cast<int>(task.task_id));
        return;
    }
    if (HRichLabelTTF* name = m_name.get()) {
        name->setString(row->name.c_str());
        name->setColor(qualityColor(task.stars));
        name->setStroke({0, 0, 0}, 1, 255);
    }
    refreshStar(task.stars);
    Sprite* state = m_state.get();
    if (!state) {
        return;
    }
    // State 0 hides the mark. An accepted bounty at 4 of 5 shows as ongoing and at 5 of 5 as ready
    // to hand in; a state not handled below keeps the picture set last.
    state->setVisible(task.state != 0);
    if (task.state == kAccepted) {
        state->setDisplayFrame(DxUtils::initSpriteFrameWithName(task.progress < task.goal ? kOngoing : kSubmit));
    } else if (task.state == kClaimed) {
        state->setDisplayFrame(DxUtils::initSpriteFrameWithName(kReceived));
    }
}
