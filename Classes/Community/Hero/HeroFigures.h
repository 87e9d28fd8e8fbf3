#pragma once

#include <cstdint>
#include <string>

class RoleData;
class TutorialUIDelegate;

/// What the hero screens show alike: the experience line of a level and the profession's name, and their part in
/// the guided tutorial.
namespace HeroFigures {

/// "gained/needed" within the level, from the level table; "满级" at the top level, which has no next level.
std::string expText(uint64_t exp, int level);
/// The bar's share of the level, 0 to 100.
float expPercent(uint64_t exp);
/// "玄机", "武道" or "天策" for a hero (1 to 3) or a partner (its row's profession); empty for anything else.
std::string professionText(const RoleData& role);

/// Whether the tutorial shows this step and sub-step now.
bool tutorialShowing(int step, int subStep);
/// Lets the tutorial confirm this step and sub-step when it shows it now.
void confirmTutorial(int step, int subStep);
/// Ends the step when it is current: the pointer goes and the tutorial confirms. True when it was current.
bool finishTutorialStep(int step);
/// The screen takes the tutorial's screen in front.
void takeTutorial(TutorialUIDelegate* screen, int uiId);
/// The screen lets go, when it is the one in front.
void handTutorialBack(TutorialUIDelegate* screen);
/// The text of the step's operate entry, or empty.
std::string operateText(int step, size_t entry);

} // namespace HeroFigures
