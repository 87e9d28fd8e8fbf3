/*
 * Plays a task's talk lines in a box driven by touches. init picks the range of lines and calls
 * play, which rebuilds m_content for one line and advances m_nextIndex. From then on ccTouchBegan
 * completes the current line through logic, calls play for the next one, or ends the dialogue.
 * m_nextIndex against m_lastIndex decides whether lines remain, and m_shownLength against
 * m_contentLength whether the current one counts as complete.
 */
#include "Controlls/MovieClip.h"

#include "Config/GameData.h"
#include "Controlls/MovieOver.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/UnitResource.h"

#include <algorithm>

namespace {

constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;
constexpr float kTextSize = 20;
constexpr engine::Size kTextBox{480, 130};
constexpr float kTextTop = 140;
constexpr float kNameY = 130;
constexpr engine::Color kNameColour{255, 250, 0};
constexpr float kPlateY = 30;
constexpr float kPortraitY = 10;
constexpr float kHeroPortraitY = 20;
constexpr float kMarkInset = 250;
constexpr float kMarkY = 40;
constexpr float kBounce = 5;
constexpr float kBounceSeconds = 0.3f;

struct Speaker {
    std::string frame;
    std::string name;
    engine::Point offset;
    engine::Size body;
};

// Fills the look only and leaves the name to the caller. An unknown unit gives false and leaves
// the speaker untouched, so addSpeaker then omits the portrait.
bool speakerOfUnit(uint32_t unitId, Speaker& speaker) {
    const UnitResource_t* unit = UnitResource::sharedInstance()->getUnitResConf(unitId);
    if (unit == nullptr) {
        return false;
    }
    speaker.frame = unit->roleFile;
    speaker.offset = unit->offPos;
    speaker.body = unit->contentSize;
    return true;
}

} // namespace

// The lines, the next index, the finish type and the NPC must be set before play runs, since it
// builds the first line and its speaker from them. The listener may be null; otherwise it hears
// false before any line is built.
bool MovieClip::init(int taskId, kClipState state, MovieOver* listener) {
    if (!Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    m_listener = listener;
    if (m_listener != nullptr) {
        m_listener->onMovieOver(false);
    }
    m_background = engine::Sprite::create("public/task_dialog.png");
    m_background->setAnchorPoint({0, 0});
    m_background->setScaleX(Global::_ui_width / kDesignWidth);
    m_background->setScaleY(Global::_ui_heigth / kDesignHeight);
    addChild(m_background);
    m_content = engine::Node::create();
    addChild(m_content);

    m_taskId = taskId;
    if (const TaskConfig_t* task = GameData::getTaskConf(static_cast<unsigned>(taskId))) {
        m_lines = task->talks;
        m_finishType = task->finishType;
        m_npcId = task->npcID;
        const int last = static_cast<int>(m_lines.size()) - 1;
        switch (state) {
        case kClipBeforeSplit:
            m_nextIndex = 0;
            // A split point past the lines plays them all.
            m_lastIndex = std::min(task->overIndex - 1, last);
            break;
        case kClipAfterSplit:
            m_nextIndex = task->overIndex;
            m_lastIndex = last;
            break;
        case kClipAll:
            m_nextIndex = 0;
            m_lastIndex = last;
            break;
        }
    } else {
        engine::logAssertion("MovieClip: no task %d", taskId);
        // With no lines, play leaves the box empty; m_nextIndex is then 1, above -1, so the first
        // touch closes it and the listener still hears true.
        m_lastIndex = -1;
    }
    play();
    return true;
}

void MovieClip::registerWithTouchDispatcher() {
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void MovieClip::play() {
    // Drops the previous bubble, text and plate together; the continue marks hang on the layer
    // itself and survive this.
    m_content->removeAllChildren();
    const int index = m_nextIndex++;
    // A row whose split point lies outside its lines has nothing to show there; the next touch closes the box.
    if (m_lines.empty() || index < 0 || index >= static_cast<int>(m_lines.size())) {
        m_contentLength = 0;
        m_shownLength = 0;
        return;
    }
    const RoleTalk_t& line = m_lines[static_cast<size_t>(index)];

    engine::Sprite* bubble = engine::Sprite::create("public/task_dialog_chat.png");
    bubble->setAnchorPoint({0, 0});
    bubble->setScaleX(Global::_ui_width / kDesignWidth);
    m_content->addChild(bubble);

    // Counted before the name goes in: the marker counts, the name does not.
    m_contentLength = static_cast<int>(engine::utf8::length(line.msg));
    m_shownLength = 0;
    m_text = replace_all(line.msg, kRoleNameMarker, UserData::sharedInstance()->getRoleName());

    m_textLabel = engine::LabelTTF::create("", "Arial-BoldMT", kTextSize, kTextBox, engine::TextAlignment::Left);
    m_textLabel->setAnchorPoint({0.5f, 1});
    m_textLabel->setPosition(bubble->getContentSize().width / 2, kTextTop);
    bubble->addChild(m_textLabel);

    addSpeaker(line, bubble);
    // The label gets the whole text here while m_shownLength is still 0, so the first touch on a
    // line that has text takes the completing branch.
    m_textLabel->setString(m_text);
}

// Role 0 is the player's hero; under a monster task the line's id names a monster; otherwise the
// task's own NPC speaks, whatever id the line carries. The name hangs on the text label, so
// m_textLabel must exist before this runs.
void MovieClip::addSpeaker(const RoleTalk_t& line, engine::Sprite* bubble) {
    Speaker speaker;
    bool known = false;
    const bool hero = line.talkRoleID == 0;
    if (hero) {
        const HeroData* heroData = UserData::sharedInstance()->getHero();
        known = heroData != nullptr && speakerOfUnit(heroData->resourceId, speaker);
        speaker.name = UserData::sharedInstance()->getRoleName();
    } else if (m_finishType == kFinishByMonster) {
        if (const MonsterUnitConf* monster = GameData::getMonsterConf(static_cast<unsigned>(line.talkRoleID))) {
            known = speakerOfUnit(static_cast<uint32_t>(monster->resourceID), speaker);
            speaker.name = monster->name;
        }
    } else if (const CommunityNPC_t* npc = GameData::getNpcConf(m_npcId)) {
        speaker.name = npc->name;
        if (const CmtNPCResource_t* look = GameData::getNpcResourceConf(npc->ResourceID)) {
            speaker.frame = look->roleFile;
            speaker.offset = {look->offPos[0], look->offPos[1]};
            speaker.body = {look->contentSize[0], look->contentSize[1]};
            known = true;
        }
    }

    engine::Sprite* plate = engine::Sprite::create("public/task_Base.png");
    engine::LabelTTF* name =
        engine::LabelTTF::create(engine::format("%s：", speaker.name.c_str()), "Arial-BoldMT", kTextSize);
    name->setAnchorPoint({0, 0});
    name->setColor(kNameColour);
    name->setPositionY(kNameY);
    m_textLabel->addChild(name);

    // A speaker without a look in the tables still gets the plate and the name.
    if (known) {
        engine::Sprite* portrait = engine::Sprite::createWithSpriteFrameName(speaker.frame);
        const float height = portrait->getContentSize().height;
        // Puts the anchor on the bottom edge of the body, whose centre lies offset.y from the
        // frame's middle, so figures stand on their line whatever margin the frame has. A frame
        // 200 high with offset 10 and body height 120 gives (100 + 10 - 60) / 200 = 0.25. A frame
        // without height gets 0 instead of a division by zero.
        const float anchorY = height > 0 ? (height / 2 + speaker.offset.y - speaker.body.height / 2) / height : 0;
        portrait->setAnchorPoint({0.5f, anchorY});
        const float plateMiddle = plate->getContentSize().width / 2;
        portrait->setPosition(plateMiddle, hero ? kHeroPortraitY : kPortraitY);
        portrait->setFlipX(hero);
        plate->addChild(portrait);
    }
    if (hero) {
        plate->setAnchorPoint({1, 0});
        plate->setPosition(Global::_ui_width, 0);
        bubble->setFlipX(true);
    } else {
        plate->setAnchorPoint({0, 0});
        plate->setPosition(0, kPlateY);
    }
    m_content->addChild(plate);
}

std::string MovieClip::getContentByLength(int count) const {
    // m_contentLength counts the marker's two characters, not the name's. With a length of 10 and
    // a four-character name, m_text has 12: a count of 9 gives nine of them, and 10 gives all
    // twelve.
    if (count >= m_contentLength || count < 0) {
        return m_text;
    }
    const std::string shown(engine::utf8::prefix(m_text, static_cast<size_t>(count)));
    engine::log("index %d", count);
    engine::log("str %s", shown.c_str());
    return shown;
}

void MovieClip::logic(float /*dt*/) {
    ++m_shownLength;
    if (m_textLabel != nullptr) {
        m_textLabel->setString(getContentByLength(m_shownLength));
    }
    if (m_shownLength >= m_contentLength && m_lastIndex >= m_nextIndex) {
        addMarks();
    }
    unschedule({this, &MovieClip::logic});
}

void MovieClip::addMarks() {
    // The marks stay from the first completed line to the end; one pair is enough.
    if (getChildByTag(kMarkTag) != nullptr) {
        return;
    }
    const engine::Node* bubble = m_textLabel ? m_textLabel->getParent() : nullptr;
    const float x = (bubble ? bubble->getContentSize().width : Global::_ui_width) - kMarkInset;
    engine::Sprite* still = engine::Sprite::create("public/talk_end2.png");
    still->setPosition(x, kMarkY);
    addChild(still, 0, kMarkTag);
    engine::Sprite* bouncing = engine::Sprite::create("public/talk_end1.png");
    bouncing->setPosition(x, kMarkY);
    addChild(bouncing, 0, kBouncingMarkTag);
    bouncing->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kBounceSeconds, {0, -kBounce}), engine::MoveBy::create(kBounceSeconds, {0, kBounce}))));
}

bool MovieClip::ccTouchBegan(engine::Touch* /*touch*/) {
    if (m_shownLength < m_contentLength) {
        m_shownLength = m_contentLength;
        logic(0);
    } else if (m_lastIndex < m_nextIndex) {
        if (m_listener != nullptr) {
            m_listener->onMovieOver(true);
        }
        if (m_finishType == kFinishByTalk) {
            OnlineManager::sharedManager()->userSetTask(static_cast<uint32_t>(m_taskId), 1);
        }
        // Comes last, since leaving the parent can release the box and the steps above still read
        // its members.
        removeFromParent();
    } else {
        play();
    }
    return true;
}

std::string MovieClip::replace_all(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) {
        return text;
    }
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}
