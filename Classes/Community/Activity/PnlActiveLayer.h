#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

struct ActivityConf_t;
class ColorLabelTTF;
class KvGroup;
class KvListView;
namespace engine {
class Sprite;
}

/// The activity calendar: the timed activities of the activity table, and for the selected one its open days and
/// hours, a count-down to its next start or end, its description and prizes, and a go button while it is open. Only
/// the dice event has a place to go.
class PnlActiveLayer : public Panel<PnlActiveLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlAcitveResource/PnlActiveLayer.ccbi";
    static constexpr int kDiceActivity = 1001;
    static constexpr int32_t kListPlaceholderTag = 502;
    /// A start within this of now, on the HHMMSS numbers, is counted down by the second.
    static constexpr int kNearStart = 600;

    /// Where an activity stands on a day: its date window (YYYYMMDD; 0 without windows, -1 when all are over) and
    /// today's time window (HHMMSS; 0 without windows, a start of -1 when today's are over).
    struct Judgement {
        int dateStart = 0;
        int dateEnd = 0;
        int timeStart = 0;
        int timeEnd = 0;
    };
    /// The first date window whose end is after today and the first time window whose end is after now; a time end
    /// keeps `lastTimeEnd` when today's windows are over.
    static Judgement judge(const ActivityConf_t& activity, int today, int now, int lastTimeEnd);
    /// Seconds from one HHMMSS to another.
    static int secondsBetween(int from, int to);

    PnlActiveLayer();
    ~PnlActiveLayer() override;
    TouchLayer* loadLayer() override;

    void onClose(engine::Node* sender);
    void onGoClick(engine::Node* sender);
    static constexpr Tap<PnlActiveLayer> kTaps[] = {{"onClose", &PnlActiveLayer::onClose},
                                                    {"onGoClick", &PnlActiveLayer::onGoClick}};

private:
    void loadActivityList();
    void onSelectActivity(engine::Node* button);
    void judgeOpenTime(int id);
    void refreshState(int id);
    void update(float dt) override;
    void updateStartTime(float dt);
    void updateEndTime(float dt);
    void stopTimers();
    /// The time line shows a text of its own, without a count-down; the go button hides.
    void showClosed(const std::string& text, bool ended);
    void setWindowText();

    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Node> m_bg{this, "bgNode"};
    Part<engine::LabelTTF> m_timePlace{this, "lbl_time"};
    Part<engine::LabelTTF> m_desc{this, "lbl_desc"};
    Part<engine::LabelTTF> m_prizes{this, "lbl_prizes"};
    Part<engine::Button> m_go{this, "btn_go"};

    engine::Weak<ColorLabelTTF> m_timeLine;
    engine::Weak<engine::Sprite> m_status;
    int m_selected = 0;
    int m_needLevel = 1;
    Judgement m_window;
    int m_secondsToStart = 0;
    int m_secondsToEnd = 0;
    bool m_open = false;
    bool m_ended = false;
    engine::Weak<KvListView> m_list;
    engine::Retained<KvGroup> m_group;
};

using PnlActiveLayerLoader = PanelLoader<PnlActiveLayer>;
