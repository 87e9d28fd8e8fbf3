#pragma once

#include "Controlls/TouchLayer.h"

class KvButton;

/// The opening story before the first visit to the town: a drifting view, four lines of the tale fading in one
/// after another, and a start button that grows in at the end and leads into the town.
class StartTutorialLayer : public TouchLayer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr const char* kStoryMusic = "music/taoyuan.mp3";
    static constexpr const char* kTownMusic = "music/city1.mp3";

    static StartTutorialLayer* create() { return engine::create<StartTutorialLayer>(); }
    bool init();

    void onStartClick(engine::Node* sender);
    void startAni();
    void endAni();

    KvButton* startButton() const { return m_start; }

private:
    KvButton* m_start = nullptr;
};
