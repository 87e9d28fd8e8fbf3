/*
 * Checks that the first battle hint pauses the director and hides a given control, and that one
 * tap undoes both and stores the seen flag for the role.
 */
#include "Engine/Services/UserDefault.h"
#include "Tutorial/Controls/BattleTutorial.h"
#include "tests/controlls/Touches.h"
#include "tests/tutorial/TutorialFixtures.h"

using namespace engine;

class BattleHint : public OnStage {
protected:
    TutorialWorld m_world;
};

TEST_F(BattleHint, TheFirstBattleHintHoldsTheGameAndATouchMarksItSeen) {
    Retained<Node> control = Node::create();
    BattleTutorial* hint = BattleTutorial::create();
    EXPECT_TRUE(Director::sharedDirector()->isPaused());
    hint->dismissControl({control.get()});
    EXPECT_FALSE(control->isVisible());
    place(hint, {0, 0});
    finger.tap({480, 320});
    frames(1);
    EXPECT_TRUE(control->isVisible());
    EXPECT_FALSE(Director::sharedDirector()->isPaused()) << "the hint is gone and the game goes on";
    // The fallback is false, so only a flag that was really stored passes.
    EXPECT_TRUE(UserDefault::sharedInstance()->getBoolForKey(BattleTutorial::seenKey(TutorialWorld::kRole), false));
}
