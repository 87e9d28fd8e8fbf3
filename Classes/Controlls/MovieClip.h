#pragma once

#include "Config/TaskConfig.h"
#include "Engine/Scene/Layer.h"

#include <cstdint>
#include <string>
#include <vector>

class MovieOver;

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

/// Which lines of a task's dialogue play: all, those before the task's split point (before its fight), or those from
/// it on (after the fight).
enum kClipState : int32_t {
    kClipAll = 0,
    kClipBeforeSplit = 1,
    kClipAfterSplit = 2,
};

/// The story dialogue of a task, one line at a time with its speaker's portrait and name; one touch completes a line,
/// the next goes on, and after the last line the box closes and tells its listener.
class MovieClip : public engine::Layer {
public:
    static constexpr int32_t kTouchPriority = -128;
    /// The task's finish kind whose tasks are done by reading their dialogue.
    static constexpr int kFinishByTalk = 4;
    /// The finish kind of tasks won against a monster, whose lines the monster speaks.
    static constexpr int kFinishByMonster = 2;
    static constexpr int32_t kMarkTag = 7001;
    static constexpr int32_t kBouncingMarkTag = 7002;
    /// What a line's "【】" stands for: the player's role name.
    static constexpr const char* kRoleNameMarker = "【】";

    static MovieClip* create(int taskId, kClipState state, MovieOver* listener) {
        return engine::create<MovieClip>(taskId, state, listener);
    }
    bool init(int taskId, kClipState state, MovieOver* listener);

    /// Shows the next line and moves on.
    void play();
    int getContentLength() const { return m_contentLength; }
    /// The first n characters of the current line, or all of it.
    std::string getContentByLength(int count) const;
    /// Reveals one more character; when the line is complete and lines remain, the continue marks appear.
    void logic(float dt);

    /// Replaces every occurrence, going on after each inserted text so that a replacement holding the searched text
    /// is not searched again.
    static std::string replace_all(std::string text, const std::string& from, const std::string& to);

    int getNextIndex() const { return m_nextIndex; }
    int getLastIndex() const { return m_lastIndex; }
    int getShownLength() const { return m_shownLength; }
    engine::LabelTTF* getTextLabel() const { return m_textLabel; }
    engine::Node* getContent() const { return m_content; }

    bool ccTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

private:
    void addSpeaker(const RoleTalk_t& line, engine::Sprite* bubble);
    void addMarks();

    MovieOver* m_listener = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Node* m_content = nullptr;
    engine::LabelTTF* m_textLabel = nullptr;
    std::vector<RoleTalk_t> m_lines;
    int m_lastIndex = 0;
    int m_nextIndex = 0;
    int m_taskId = 0;
    int m_finishType = 0;
    int m_npcId = 0;
    int m_contentLength = 0;
    int m_shownLength = 0;
    std::string m_text;
};
