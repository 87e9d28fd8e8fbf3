#pragma once

#include "Engine/Scene/Node.h"
#include "Tutorial/TutorialUIDelegate.h"

#include <utility>

struct TutorialConfig_t;

/// The driver of the guided tutorial: it holds the current step and sub-step and their status, asks the screen in
/// front whether the step is its own, has it show the hint, and saves the role's progress as steps are passed.
class TutorialManager : public engine::Node {
public:
    /// The town's own UI id, which it takes again whenever it becomes the screen in front.
    static constexpr int32_t kTownUiId = TutorialUIDelegate::kUiTown;
    static constexpr float kTickInterval = 1.0f / 30.0f;

    static TutorialManager* getInstance();
    /// The driver when it has been made; null otherwise.
    static TutorialManager* existingInstance();
    /// Nothing calls it in play; tests use it to start afresh.
    static void purgeInstance();
    bool init() { return true; }
    ~TutorialManager() override;

    /// Starts the driver where the role's saved progress, level and tasks say.
    void start();
    void stop();
    bool isStopped() const { return m_stopped; }
    /// The finish-task reply's notification: the payload is the task id as text.
    void postTaskFinish(engine::Object* taskId);

    /// Moves to step n and saves the progress.
    void setNextStep(int step);
    /// Finds the step to resume at.
    void initStepInfo();
    /// Whether the driver runs and (step, subStep) is where it stands.
    bool isCurTutorial(int step, int subStep) const;
    /// A panel that closes: the step, if current, counts as done to its last operation; the panel lets go.
    bool trySkipStep(int step);

    virtual int getCurStep() const { return m_curStep; }
    virtual void setCurStep(int step) { m_curStep = step; }
    virtual int getCurSubStep() const { return m_curSubStep; }
    virtual void setCurSubStep(int subStep) { m_curSubStep = subStep; }
    virtual int getCount() const { return m_count; }
    virtual void setCount(int count) { m_count = count; }
    virtual int getCurrTaskID() const { return m_currTaskID; }
    virtual void setCurrTaskID(int taskId) { m_currTaskID = taskId; }
    virtual Tutorial_status getTutorialStatus() const { return m_tutorialStatus; }
    virtual void setTutorialStatus(Tutorial_status status) { m_tutorialStatus = status; }
    virtual Tutorial_status getNextTutorialStatus() const { return m_nextTutorialStatus; }
    virtual void setNextTutorialStatus(Tutorial_status status) { m_nextTutorialStatus = status; }
    virtual TutorialUIDelegate* getDelegate() const { return m_delegate; }
    /// A screen that registers, or null when the screen in front lets go.
    virtual void setDelegate(TutorialUIDelegate* screen);
    virtual bool getFindRoad() const { return m_findRoad; }
    virtual void setFindRoad(bool findRoad) { m_findRoad = findRoad; }

    void update(float dt) override;

    /// The row of a step, or null.
    static const TutorialConfig_t* row(int step);
    /// The number of operations of a step; 0 without a row.
    static int operateCount(int step);
    /// The store's key of the role's progress.
    static std::string progressKey(const char* name);

    /// A screen that is destroyed while in front; the driver must not call it again.
    void forgetDelegate(const TutorialUIDelegate* screen);

private:
    void saveProgress();

    bool m_stopped = true;
    int m_curStep = 1;
    int m_curSubStep = 0;
    int m_count = 1;
    int m_currTaskID = 0;
    Tutorial_status m_tutorialStatus = kTutorialNone;
    Tutorial_status m_nextTutorialStatus = kTutorialNone;
    TutorialUIDelegate* m_delegate = nullptr;
    bool m_findRoad = false;
    /// The step and sub-step at which the town's statuses were parked.
    std::pair<int, int> m_parkedAt{0, 0};
};
