#pragma once

#include "Controlls/Panel.h"
#include "Engine/Core/Retained.h"

#include <array>
#include <string>
#include <vector>

class KvButton;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

/// The lucky dial: ten prize slots round a wheel. For 5 gold the server names a prize; a highlight runs round the
/// wheel, speeds up, runs at full speed, slows down and stops on that slot, and the prize shows as a toast. The
/// prize table is the one of the dial's day, one of four kinds; the town writes the count-down to the next kind.
class LuckyDialLayer : public Panel<LuckyDialLayer, TouchLayer> {
public:
    static constexpr int kSlots = 10;
    static constexpr uint32_t kSpinKind = 1101;
    static constexpr uint32_t kSpinGold = 5;
    static constexpr int kFirstPrizeTable = 3060;
    static constexpr int kReminderKind = 17;
    static constexpr int kFullSpeedSteps = 23;

    /// The slot after the target's, where the slowing starts: target + 2, or slot 1 for the last target.
    static int startSlowIndex(int target) { return target >= 0 && target <= 8 ? target + 2 : 1; }

    LuckyDialLayer();
    ~LuckyDialLayer() override;
    bool init();

    void onStartClick(engine::Node* sender);
    void onCloseClick(engine::Node* sender);
    void onShowDetail(engine::Node* slot);

    /// The spin stepped by the frame instead of by the pointer's turns: each time the frames add up to the step's
    /// delay the highlight and the pointer move on a slot. It speeds up and slows down in larger strides than the
    /// turning spin, and starts slowing and stops where that one does. The dial does not schedule it itself.
    void updateHighlight(float dt);

private:
    void loadView();
    void loadTabelContent();
    void resetTitle();
    void tryLucky(engine::Node* sender);
    void getTryLuckyResult(engine::Object* payload);
    void activateHighLight();
    void startMove(engine::Node* sender);
    void itemHighLight(engine::Node* sender);
    void stopHighlight();
    void giveButtonsBack();
    engine::Point slotPlace(int slot) const;

    engine::Point m_centre;
    bool m_spinning = false;
    float m_frameTime = 0;
    float m_delay = 0.08f;
    int m_fullSpeedCount = 0;
    bool m_resultArrived = false;
    int m_highlighted = 1;
    int m_target = 0;
    bool m_slowing = false;
    int m_kind = 0;
    uint32_t m_dialSeconds = 0;
    int m_secondsLeft = 0;
    std::vector<std::string> m_pendingTexts;
    std::array<engine::Weak<KvButton>, kSlots> m_slots;
    engine::Weak<engine::Sprite> m_title;
    engine::Weak<engine::Sprite> m_highlight;
    engine::Weak<engine::Sprite> m_pointer;
    engine::Weak<KvButton> m_close;
    engine::Weak<KvButton> m_start;
    engine::Weak<engine::LabelTTF> m_timer;
};
