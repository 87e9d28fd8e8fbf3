/*
 * Shows the configured activities as a list and keeps the selected one's opening state current
 * against server time. Choosing a button stops the old timers, judge picks the date and time
 * window that count now, and refreshState turns that result into texts, the go button or a status
 * picture. While nothing is about to change, a check runs once a minute; near a start, or while a
 * window is open, a count by the second takes over. The judged window, m_open and m_ended are
 * shared by the timers and by onGoClick, so judging must come before refreshing.
 */
#include "Community/Activity/PnlActiveLayer.h"

#include "Community/Activity/PnlDiceLayer.h"
#include "Community/MenuTags.h"
#include "Config/ActivityConf.h"
#include "Config/GameData.h"
#include "Controlls/ColorLabelTTF.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/TextureCache.h"
#include "GameManager.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "TownHub.h"
#include "Util/LocalCalendar.h"

using namespace engine;

namespace {

constexpr const char* kFont = "Arial-BoldMT";
constexpr Color kTimeColour{242, 190, 106};
constexpr Color kCountdownColour{0, 255, 0};
constexpr Color kNameColour{255, 255, 0};
constexpr Color kLevelShort{255, 0, 0};
constexpr Color kLevelMet{0, 255, 0};
constexpr int kGoPriority = -21;
constexpr int kClosePriority = -25;
constexpr int kListPriority = -22;
constexpr float kTick = 60.0f;
constexpr float kSecond = 1.0f;
constexpr Size kCell{105, 140};
constexpr const char* kNotStarted = "PnlCommunityResource/activity_not_start.png";
constexpr const char* kFinished = "PnlCommunityResource/activity_finish.png";

// Clock times are plain numbers of the form HHMMSS: 93015 gives 9 hours here, then 30 minutes and
// 15 seconds from the two helpers below.
int hours(int hhmmss) {
    return hhmmss / 10000;
}
int minutes(int hhmmss) {
    return hhmmss / 100 % 100;
}
int seconds(int hhmmss) {
    return hhmmss % 100;
}
int inSeconds(int hhmmss) {
    return hours(hhmmss) * 3600 + minutes(hhmmss) * 60 + seconds(hhmmss);
}

constexpr int kBanditsActivity = 1;
constexpr int kDoubleExpActivity = 2;

// Gives null for an id without a picture of its own; loadActivityList then leaves the button
// without an icon.
const char* getActivityRes(int id) {
    switch (id) {
    case PnlActiveLayer::kDiceActivity:
        return "PnlCommunityResource/dice.png";
    case kBanditsActivity:
        return "PnlCommunityResource/activity_bandits.png";
    case kDoubleExpActivity:
        return "PnlCommunityResource/activity_double_exp.png";
    default:
        return nullptr;
    }
}

} // namespace

// Windows are tried in table order and the first one not yet over wins, so a table must list them
// from early to late. With windows 120000-130000 and 200000-210000, a now of 133000 passes the
// first and picks the second, although that one has not begun; telling "not begun" from "open" is
// left to refreshState.
PnlActiveLayer::Judgement PnlActiveLayer::judge(const ActivityConf_t& activity, int today, int now, int lastTimeEnd) {
    Judgement judgement;
    if (!activity.dates.empty()) {
        judgement.dateStart = -1;
        judgement.dateEnd = -1;
        for (const StartEndDate_t& window : activity.dates) {
            if (today < window.end) {
                judgement.dateStart = window.start;
                judgement.dateEnd = window.end;
                break;
            }
        }
    }
    if (!activity.times.empty()) {
        // Set before the search as the answer for "all over"; a window that is found overwrites
        // both values.
        judgement.timeStart = -1;
        judgement.timeEnd = lastTimeEnd;
        for (const StartEndTime_t& window : activity.times) {
            if (now < window.end) {
                judgement.timeStart = window.start;
                judgement.timeEnd = window.end;
                break;
            }
        }
    }
    return judgement;
}

// Both times are turned into seconds first because HHMMSS numbers can't be subtracted directly:
// from 95930 to 100010 is 40 seconds, while the plain difference is 4080. The result is negative
// when `to` is the earlier time.
int PnlActiveLayer::secondsBetween(int from, int to) {
    return inSeconds(to) - inSeconds(from);
}

PnlActiveLayer::PnlActiveLayer() : m_group(KvGroup::create()) {
    m_group->setCallback({this, &PnlActiveLayer::onSelectActivity});
}

PnlActiveLayer::~PnlActiveLayer() {
    stopTimers();
}

TouchLayer* PnlActiveLayer::loadLayer() {
    setPrority(priority::kScreen);
    m_go->setTouchPriority(kGoPriority);
    m_desc->setColor(kTimeColour);
    m_timePlace->setColor(kTimeColour);
    // The text here is only a pattern for the line's two pieces. Later code finds the window text
    // as the child tagged 0 and the count-down as the child tagged 1, so both pieces must be
    // present from the start.
    if (ColorLabelTTF* line =
            ColorLabelTTF::create("00:00-00:00$（00:00:00后结束）$", kTimeColour, {kCountdownColour}, kFont, 20)) {
        line->setAnchorPoint({0, 0.5f});
        line->setPosition(m_timePlace->getPosition());
        line->setName("TimeLine");
        m_timePlace->getParent()->addChild(line);
        m_timeLine = line;
    }
    // The label from the layout only lends its position and parent to the coloured line, which is
    // shown in its stead.
    m_timePlace->setVisible(false);
    m_close->setTouchPriority(kClosePriority);
    m_list = PnlUtils::createListView(kListPriority, m_bg->getChildByTag(kListPlaceholderTag));
    // The status picture starts at the go button's left edge, since the two share one place:
    // refreshState shows the one and hides the other.
    Sprite* status = Sprite::create(kNotStarted);
    status->setAnchorPoint({0, 0.5f});
    status->setPosition(m_go->getPosition() - Point(m_go->getContentSize().width / 2, 0));
    status->setVisible(false);
    m_go->getParent()->addChild(status);
    m_status = status;
    // Comes last because it selects the first activity at once, and that writes to the time line,
    // the status picture and the list made above.
    loadActivityList();
    return this;
}

void PnlActiveLayer::loadActivityList() {
    std::vector<Node*> cells;
    KvSelectButton* first = nullptr;
    const int level = UserData::sharedInstance()->getLV();
    for (const auto& [id, activity] : GameData::getActivityMap()) {
        Node* cell = Node::create();
        cell->setContentSize(kCell);
        KvSelectButton* button =
            KvSelectButton::create("public/public_frame_1.png", "public/public_bag_frame_sele.png", kGoPriority, false);
        if (!button) {
            continue;
        }
        button->setPosition(kCell.width / 2, 96);
        // The tag carries the activity's id; onSelectActivity reads it back to learn what was
        // chosen.
        button->setTag(id);
        button->setName(engine::format("Activity%d", id));
        if (const char* icon = getActivityRes(id)) {
            button->setImage(icon, 1);
        }
        m_group->addBtn(button);
        cell->addChild(button);
        LabelTTF* name = LabelTTF::create(activity->name, kFont, 18);
        name->setColor(kNameColour);
        name->setPosition(kCell.width / 2, 40);
        cell->addChild(name);
        LabelTTF* needed = LabelTTF::create(engine::format("Lv.%d", activity->need_lv), kFont, 18);
        // A level that is too low only colours the text. The activity can still be selected, and
        // onGoClick is where the level is enforced.
        needed->setColor(level < activity->need_lv ? kLevelShort : kLevelMet);
        needed->setPosition(kCell.width / 2, 20);
        cell->addChild(needed);
        cells.push_back(cell);
        first = first ? first : button;
    }
    if (KvListView* list = m_list.get()) {
        list->resetarr(cells, KvListView::Axis::Vertical, KvListView::Container::Drop);
    }
    // The first button made is selected and its details are filled in by a direct call, so the
    // panel opens with contents. With no buttons, m_selected stays 0.
    if (first) {
        m_group->setSelectButton(first);
        onSelectActivity(first);
    }
}

// Clears all three timers, whichever of them is running, so that a count begun for one activity
// can't go on writing into the line of another.
void PnlActiveLayer::stopTimers() {
    unschedule({this, &PnlActiveLayer::update});
    unschedule({this, &PnlActiveLayer::updateStartTime});
    unschedule({this, &PnlActiveLayer::updateEndTime});
}

// The order matters: the old timers stop first, judgeOpenTime fills m_window, and refreshState
// reads it and sets m_ended, which decides below whether a minute check is wanted. A null button
// selects 0, which update takes as nothing selected.
void PnlActiveLayer::onSelectActivity(Node* button) {
    m_selected = button ? button->getTag() : 0;
    stopTimers();
    judgeOpenTime(m_selected);
    refreshState(m_selected);
    // The go button carries the id as well, so onGoClick can tell from its sender which activity
    // to open.
    m_go->setTag(m_selected);
    if (!m_ended) {
        schedule({this, &PnlActiveLayer::update}, kTick);
    }
}

// The minute check: it judges again from server time, so a window that opens or closes while the
// panel is up is noticed. It removes itself once the activity has ended or nothing is selected.
void PnlActiveLayer::update([[maybe_unused]] float dt) {
    if (m_selected == 0 || m_ended) {
        unschedule({this, &PnlActiveLayer::update});
        return;
    }
    judgeOpenTime(m_selected);
    refreshState(m_selected);
}

// Passes the end held in m_window back into judge, which keeps it when today's windows are over;
// refreshState still needs an end to print then. An unknown id leaves the former window in place.
void PnlActiveLayer::judgeOpenTime(int id) {
    const ActivityConf_t* activity = GameData::getActivityConf(id);
    if (!activity) {
        return;
    }
    const auto [today, now] = calendar::localtime(UserDataEx::shareInstance()->serverTime);
    m_window = judge(*activity, today, now, m_window.timeEnd);
}

// Used when the date, not the hour, keeps the activity shut. `ended` picks the picture and also
// the tip onGoClick gives, and it lets update stop itself.
void PnlActiveLayer::showClosed(const std::string& text, bool ended) {
    if (ColorLabelTTF* line = m_timeLine.get()) {
        if (auto* window = dynamic_cast<LabelTTF*>(line->getChildByTag(0))) {
            window->setString(text);
        }
        if (auto* countdown = dynamic_cast<LabelTTF*>(line->getChildByTag(1))) {
            countdown->setString("");
        }
    }
    m_go->setVisible(false);
    m_open = false;
    m_ended = ended;
    if (Sprite* status = m_status.get()) {
        status->setTexture(TextureCache::sharedTextureCache()->addImage(ended ? kFinished : kNotStarted));
        status->setVisible(true);
    }
}

void PnlActiveLayer::setWindowText() {
    ColorLabelTTF* line = m_timeLine.get();
    auto* window = line ? dynamic_cast<LabelTTF*>(line->getChildByTag(0)) : nullptr;
    if (window) {
        window->setString(engine::format("%02d:%02d-%02d:%02d", hours(m_window.timeStart), minutes(m_window.timeStart),
                                         hours(m_window.timeEnd), minutes(m_window.timeEnd)));
    }
}

// Goes from the coarse to the fine: dates first, then the hours of today. Each branch sets the
// texts, the picture, the go button and the two flags together, and the branches near a change
// also swap the minute check for a count by the second.
void PnlActiveLayer::refreshState(int id) {
    const ActivityConf_t* activity = GameData::getActivityConf(id);
    if (!activity) {
        return;
    }
    m_needLevel = activity->need_lv;
    m_desc->setString(activity->des);
    m_prizes->setString(activity->prizes);
    const auto [today, now] = calendar::localtime(UserDataEx::shareInstance()->serverTime);
    if (m_window.dateStart == -1) {
        return showClosed("活动已结束！", true);
    }
    // A dateStart of 0 means the activity has no date windows, so no day is ruled out here.
    if (m_window.dateStart != 0 && (today < m_window.dateStart || today > m_window.dateEnd)) {
        if (today > m_window.dateEnd) {
            return showClosed("活动已结束！", true);
        }
        return showClosed(engine::format("开放日期:%04d年%02d月%02d日", m_window.dateStart / 10000,
                                         m_window.dateStart / 100 % 100, m_window.dateStart % 100),
                          false);
    }
    // Taken as open from here on; the branches below for a finished or a coming window take that
    // back.
    m_ended = false;
    m_open = true;
    Sprite* status = m_status.get();
    ColorLabelTTF* line = m_timeLine.get();
    auto* countdown = line ? dynamic_cast<LabelTTF*>(line->getChildByTag(1)) : nullptr;
    if (m_window.timeStart == -1) {
        // Today's windows are over: the first window's start with the end last seen.
        if (!activity->times.empty()) {
            m_window.timeStart = activity->times.front().start;
        }
        setWindowText();
        // The start was borrowed only for printing; -1 goes back in so that m_window still says
        // today's windows are over.
        m_window.timeStart = -1;
        if (countdown) {
            countdown->setString("");
        }
        if (status) {
            status->setTexture(TextureCache::sharedTextureCache()->addImage(kFinished));
            status->setVisible(true);
        }
        m_go->setVisible(false);
        m_open = false;
        m_ended = true;
        return;
    }
    // With no time windows judge leaves the start at 0: the activity is open all day and has
    // nothing to count down to.
    if (m_window.timeStart == 0) {
        if (line) {
            if (auto* window = dynamic_cast<LabelTTF*>(line->getChildByTag(0))) {
                window->setString("全天！");
            }
        }
        if (countdown) {
            countdown->setString("");
        }
        if (status) {
            status->setVisible(false);
        }
        m_go->setVisible(true);
        return;
    }
    if (now < m_window.timeStart) {
        // With now at 120100 and a start at 120500 the difference is 400, below kNearStart, and
        // secondsBetween gives 240 seconds to count. The minute check is dropped because
        // updateStartTime judges again by itself at zero.
        if (m_window.timeStart - now < kNearStart) {
            m_secondsToStart = secondsBetween(now, m_window.timeStart);
            unschedule({this, &PnlActiveLayer::update});
            schedule({this, &PnlActiveLayer::updateStartTime}, kSecond);
        } else {
            setWindowText();
            if (countdown) {
                countdown->setString("");
            }
        }
        if (status) {
            status->setTexture(TextureCache::sharedTextureCache()->addImage(kNotStarted));
            status->setVisible(true);
        }
        m_go->setVisible(false);
        m_open = false;
        return;
    }
    if (now < m_window.timeEnd) {
        m_secondsToEnd = secondsBetween(now, m_window.timeEnd);
        if (status) {
            status->setVisible(false);
        }
        m_go->setVisible(true);
        unschedule({this, &PnlActiveLayer::update});
        // Called once by hand so the line is right at once instead of a second later. The call
        // already takes a second off: with 90 left, the first text reads 00:01:29.
        updateEndTime(0);
        schedule({this, &PnlActiveLayer::updateEndTime}, kSecond);
        return;
    }
    engine::log("Error time!");
}

// Counts its own seconds without asking for server time until it reaches zero. The tick after zero
// judges again, so if server time has not reached the start yet, refreshState simply begins
// another short count.
void PnlActiveLayer::updateStartTime([[maybe_unused]] float dt) {
    if (m_secondsToStart > 0) {
        --m_secondsToStart;
        setWindowText();
        if (auto* countdown = m_timeLine ? dynamic_cast<LabelTTF*>(m_timeLine->getChildByTag(1)) : nullptr) {
            countdown->setString(engine::format("（%02d:%02d:%02d后开始）", m_secondsToStart / 3600,
                                                m_secondsToStart / 60 % 60, m_secondsToStart % 60));
        }
        return;
    }
    // The window opens: it is judged afresh, which starts the end's count-down.
    unschedule({this, &PnlActiveLayer::updateStartTime});
    judgeOpenTime(m_selected);
    refreshState(m_selected);
}

// At zero it hands back to the minute check, which finds the next window or the end of the day.
// Until that check fires, the line and the go button stay as they are.
void PnlActiveLayer::updateEndTime([[maybe_unused]] float dt) {
    if (m_secondsToEnd > 0) {
        --m_secondsToEnd;
        setWindowText();
        if (auto* countdown = m_timeLine ? dynamic_cast<LabelTTF*>(m_timeLine->getChildByTag(1)) : nullptr) {
            countdown->setString(engine::format("（%02d:%02d:%02d后结束）", m_secondsToEnd / 3600,
                                                m_secondsToEnd / 60 % 60, m_secondsToEnd % 60));
        }
        return;
    }
    unschedule({this, &PnlActiveLayer::updateEndTime});
    schedule({this, &PnlActiveLayer::update}, kTick);
}

// Tests run from the broadest reason to the narrowest, and the first that fails gives its tip.
// Being ended must be tested before not being open, since an ended activity has m_open false too
// and would get the tip for one still to come.
void PnlActiveLayer::onGoClick(Node* sender) {
    if (m_ended) {
        return KvTopLayer::getInstance()->ShowTip("该活动已结束！");
    }
    if (!m_open) {
        return KvTopLayer::getInstance()->ShowTip("该活动还未到开始时间！");
    }
    if (UserData::sharedInstance()->getLV() < m_needLevel) {
        return KvTopLayer::getInstance()->ShowTip("您的等级不够！");
    }
    if (sender && sender->getTag() == kDiceActivity) {
        const int secondsLeft = m_secondsToEnd;
        Node* shown = GameManager::sharedInstance()->showLayerWithMenuType(kMenuDice, kSubLayerNewRoot);
        if (auto* dice = dynamic_cast<PnlDiceLayer*>(shown)) {
            dice->setTimeCountDown(secondsLeft);
        }
    }
}

void PnlActiveLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
