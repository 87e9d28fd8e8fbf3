#include "tools/driver/Monkey.h"

#include "Desktop/Host.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "tools/driver/Driver.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>

namespace drive {
namespace {

// Drawing to GL is most of a frame's cost without a display; the frames between are made but not shown.
constexpr long kShowEvery = 16;
// How often the monkey looks for a way back, in touches.
constexpr long kCheckEvery = 400;
// The bounds of a way back: touches, and minutes of game time, which lets a battle run out.
constexpr long kWayBackTouches = 300;
constexpr double kWayBackMinutes = 12;
// A finger near a control lands up to this far outside it, in design points.
constexpr float kNear = 30;
// How far from the screen's side a walking player taps, in design points.
constexpr float kEdge = 80;
// A node smaller than this across is a touch area drawn by its children.
constexpr float kTiny = 4;
// A touch-enabled layer covering most of the screen is a backdrop, not a control.
constexpr float kBackdropShare = 0.8f;
// The player's finger, and a second one held at the same time.
constexpr int kFinger = 0;
constexpr int kSecondFinger = 1;

// How long the mishaps last, in touches.
constexpr long kLongestDrop = 300;
constexpr long kLongestRefusal = 1500;
// Up to 10 s in the background.
constexpr long kLongestAway = 600;

// How the log ends the line of an asset that is not there.
constexpr std::string_view kMissingAsset = ": missing asset";

// The texts and member names of the ways out of a screen.
constexpr std::array kLeavingTexts{"确定", "取消", "关闭", "返回", "离开", "退出", "确认", "知道了", "跳过", "继续"};
constexpr std::array kLeavingNames{"close", "back", "return", "exit", "cancel", "ok", "confirm", "start"};
// The buttons that lead on into the game. On the login screens every way out leads back, and the zone screen has
// none, so home, the town, lies only forward through these.
constexpr std::array kForwardTexts{"进入游戏", "开始游戏", "创建角色"};

bool looksLikeWayOut(const engine::Node& node) {
    const std::string_view text = node.getDisplayedText();
    if (std::find(kLeavingTexts.begin(), kLeavingTexts.end(), text) != kLeavingTexts.end() ||
        std::find(kForwardTexts.begin(), kForwardTexts.end(), text) != kForwardTexts.end()) {
        return true;
    }
    std::string name = node.getName();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(kLeavingNames.begin(), kLeavingNames.end(),
                       [&](const char* word) { return name.find(word) != std::string::npos; });
}

/// Whether a player would take the node for something to touch.
bool touchable(engine::Node& node, const engine::Rect& box, engine::Size screen) {
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
        return item->isEnabled();
    }
    if (const auto* layer = dynamic_cast<const engine::Layer*>(&node)) {
        return layer->isTouchEnabled() &&
               box.size.width * box.size.height < kBackdropShare * screen.width * screen.height;
    }
    return dynamic_cast<const engine::TargetedTouchDelegate*>(&node) != nullptr || !node.getDisplayedText().empty();
}

bool isShown(const engine::Node& node) {
    return node.isVisible();
}

/// Whether a node shows nothing: hidden, or an empty holder of hidden or empty nodes.
bool showsNothing(const engine::Node& node) {
    if (!node.isVisible()) {
        return true;
    }
    const engine::Size size = node.getContentSize();
    if (size.width > 0 && size.height > 0) {
        return false;
    }
    return std::all_of(node.getChildren().begin(), node.getChildren().end(),
                       [](const auto& child) { return showsNothing(*child); });
}

} // namespace

Monkey::Monkey(Driver& driver, uint64_t seed, MonkeyMishaps mishaps)
    : m_driver(driver), m_seed(seed), m_mishaps(mishaps), m_random(seed) {}

bool Monkey::chance(double probability) {
    return std::uniform_real_distribution<double>(0, 1)(m_random) < probability;
}

long Monkey::between(long low, long high) {
    return std::uniform_int_distribution<long>(low, high)(m_random);
}

bool Monkey::atHome(const engine::Node& scene) {
    // The two overlays hold the tutorial's mask, message boxes and the spinner: home has none of them.
    const auto& layers = scene.getChildren();
    if (layers.empty()) {
        return false;
    }
    for (size_t i = 1; i < layers.size(); ++i) {
        if (!std::all_of(layers[i]->getChildren().begin(), layers[i]->getChildren().end(),
                         [](const auto& child) { return showsNothing(*child); })) {
            return false;
        }
    }
    const engine::Node& root = *layers.front();
    const std::string kind = classNameOf(root);
    // The town's standing parts: the map, the hero's card and the button bars. Whatever else shows is a screen,
    // dialog or story over it.
    static const std::set<std::string, std::less<>> standing{"CmtMap", "PnlCommunityHeroSprite", "Layer"};
    const auto& parts = root.getChildren();
    if (kind == "CommunityLayer") {
        return std::all_of(parts.begin(), parts.end(), [](const auto& part) {
            return standing.contains(classNameOf(*part)) || showsNothing(*part);
        });
    }
    if (kind == "LoginLayer") {
        return std::count_if(parts.begin(), parts.end(), [](const auto& part) { return !showsNothing(*part); }) == 1 &&
               std::any_of(parts.begin(), parts.end(),
                           [](const auto& part) { return isShown(*part) && classNameOf(*part) == "PnlStartLayer"; });
    }
    return false;
}

std::vector<Monkey::Control> Monkey::controls() const {
    std::vector<Control> found;
    engine::Director* director = engine::Director::sharedDirector();
    const engine::Size screen = director->getWinSize();
    const std::function<void(engine::Node&)> visit = [&](engine::Node& node) {
        if (!node.isVisible()) {
            return;
        }
        engine::Rect box = worldBoxOf(node);
        if (touchable(node, box, screen)) {
            if (box.size.width < kTiny || box.size.height < kTiny) {
                // A touch area drawn by its children: a finger aims at what is drawn.
                for (const auto& child : node.getChildren()) {
                    if (child->isVisible()) {
                        box = worldBoxOf(*child);
                        break;
                    }
                }
            }
            found.push_back({box, looksLikeWayOut(node)});
        }
        for (const auto& child : node.getChildren()) {
            visit(*child);
        }
    };
    if (engine::Node* scene = director->getRunningScene()) {
        visit(*scene);
    }
    return found;
}

engine::Point Monkey::anywhere() {
    const engine::Size screen = engine::Director::sharedDirector()->getWinSize();
    return {std::uniform_real_distribution<float>(0, screen.width)(m_random),
            std::uniform_real_distribution<float>(0, screen.height)(m_random)};
}

engine::Point Monkey::onOrNear(const Control& control) {
    // Mostly on the control, sometimes just beside it, as a hurried thumb lands.
    const float margin = chance(0.3) ? kNear : 0;
    const engine::Rect& box = control.box;
    return {std::uniform_real_distribution<float>(box.minX() - margin, box.maxX() + margin)(m_random),
            std::uniform_real_distribution<float>(box.minY() - margin, box.maxY() + margin)(m_random)};
}

engine::Point Monkey::somewhere(const std::vector<Control>& shown) {
    if (shown.empty() || chance(0.25)) {
        return anywhere();
    }
    return onOrNear(shown[static_cast<size_t>(between(0, static_cast<long>(shown.size()) - 1))]);
}

void Monkey::frames(long count) {
    for (long i = 0; i < count; ++i) {
        const bool show = ++m_frame % kShowEvery == 0;
        m_driver.frame(show);
        if (show) {
            const engine::Node* scene = engine::Director::sharedDirector()->getRunningScene();
            const std::string screen =
                scene && !scene->getChildren().empty() ? classNameOf(*scene->getChildren().front()) : "nothing";
            m_framesOn[screen] += kShowEvery;
        }
    }
}

void Monkey::press(engine::Point point, long heldFrames) {
    desktop::Host& host = m_driver.host();
    host.touchDown(kFinger, point);
    frames(heldFrames);
    host.touchUp(kFinger, point);
    frames(1);
}

void Monkey::tap(engine::Point point) {
    press(point, between(1, 3));
}

void Monkey::drag(engine::Point from, engine::Point to) {
    desktop::Host& host = m_driver.host();
    host.touchDown(kFinger, from);
    frames(1);
    const long steps = between(2, 8);
    for (long i = 1; i <= steps; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(steps);
        host.touchMove(kFinger, {from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along});
        frames(1);
    }
    host.touchUp(kFinger, to);
    frames(1);
}

void Monkey::hold(engine::Point point) {
    press(point, between(10, 40));
}

void Monkey::twoFingers(engine::Point held, engine::Point tapped) {
    // As in a fight: one thumb on the stick, the other on the buttons.
    desktop::Host& host = m_driver.host();
    host.touchDown(kSecondFinger, held);
    frames(2);
    tap(tapped);
    host.touchMove(kSecondFinger, {held.x + 20, held.y});
    frames(between(1, 10));
    host.touchUp(kSecondFinger, held);
    frames(1);
}

void Monkey::touchOnce() {
    const std::vector<Control> shown = controls();
    const long pick = between(0, 99);
    if (pick < 55) {
        ++m_tally["taps"];
        tap(somewhere(shown));
    } else if (pick < 70) {
        ++m_tally["drags"];
        const engine::Point from = somewhere(shown);
        drag(from, chance(0.5) ? anywhere() : engine::Point(from.x + kNear, from.y));
    } else if (pick < 82) {
        ++m_tally["held touches"];
        hold(somewhere(shown));
    } else if (pick < 88) {
        // A player heads off to one side of the town, where its stage and world portals stand.
        ++m_tally["walks"];
        const engine::Size screen = engine::Director::sharedDirector()->getWinSize();
        const bool right = chance(0.7);
        for (long step = between(3, 10); step > 0; --step) {
            const float across = std::uniform_real_distribution<float>(0, kEdge)(m_random);
            tap({right ? screen.width - across : across,
                 std::uniform_real_distribution<float>(screen.height / 4, screen.height * 2 / 3)(m_random)});
            frames(between(20, 60));
        }
    } else {
        ++m_tally["two-finger touches"];
        twoFingers(chance(0.5) ? anywhere() : somewhere(shown), somewhere(shown));
    }
    // A player looks before touching again.
    if (chance(0.15)) {
        frames(between(1, 30));
    }
}

std::string Monkey::outside(const std::string& word) {
    Step step;
    step.kind = Step::Kind::Server;
    step.text = word;
    return m_driver.outside(step);
}

void Monkey::mishaps() {
    desktop::Host& host = m_driver.host();
    if (chance(m_mishaps.background)) {
        ++m_tally["backgrounds"];
        host.enterBackground();
        frames(between(1, kLongestAway));
        host.enterForeground();
        frames(1);
    }
    if (m_downFor > 0 && --m_downFor == 0) {
        outside("up");
    } else if (m_downFor == 0 && chance(m_mishaps.drop) && outside("down").empty()) {
        ++m_tally["dropped links"];
        m_downFor = between(1, kLongestDrop);
    }
    if (m_refusingFor > 0 && --m_refusingFor == 0) {
        outside("answering");
    } else if (m_refusingFor == 0 && chance(m_mishaps.refusal) && outside("refusing").empty()) {
        ++m_tally["stretches of error replies"];
        m_refusingFor = between(1, kLongestRefusal);
    }
}

bool Monkey::findWayBack() {
    // A player looking for home waits for a dropped link to come back: without it the zone screen leads nowhere,
    // by design. Error replies go on; most requests still get through.
    if (m_downFor > 0) {
        m_downFor = 0;
        outside("up");
    }
    const double interval = engine::Director::sharedDirector()->getAnimationInterval();
    const long frameLimit = m_frame + std::lround(kWayBackMinutes * 60 / interval);
    for (long move = 0; move <= kWayBackTouches && m_frame <= frameLimit; ++move) {
        const engine::Node* scene = engine::Director::sharedDirector()->getRunningScene();
        if (scene && atHome(*scene)) {
            m_longestWayBack = std::max(m_longestWayBack, move);
            ++m_tally["ways back found"];
            return true;
        }
        std::vector<Control> shown = controls();
        std::vector<Control> waysOut;
        std::copy_if(shown.begin(), shown.end(), std::back_inserter(waysOut),
                     [](const Control& c) { return c.leaves; });
        if (!waysOut.empty() && chance(0.6)) {
            tap(waysOut[static_cast<size_t>(between(0, static_cast<long>(waysOut.size()) - 1))].box.center());
        } else if (!shown.empty() && chance(0.7)) {
            tap(onOrNear(shown[static_cast<size_t>(between(0, static_cast<long>(shown.size()) - 1))]));
        } else {
            // Stories end, battles run out and late replies arrive by themselves.
            frames(between(60, 240));
        }
        noteLog();
    }
    return false;
}

void Monkey::noteLog() {
    for (const std::string& problem : m_driver.takeLogProblems()) {
        // A missing picture or sheet is the art's to mend; the run lists it and goes on.
        if (const size_t end = problem.rfind(kMissingAsset);
            end != std::string::npos && end + kMissingAsset.size() == problem.size()) {
            m_missing.insert(problem.substr(0, end));
        } else if (!m_problems.contains(problem)) {
            // The game carries on after an assertion, and so does the run, so that one fault hides no other; the
            // run fails at its end.
            m_problems.emplace(problem, m_touch);
            std::printf("monkey, touch %ld: the log says: %s\n", m_touch, problem.c_str());
            std::fflush(stdout);
        }
    }
}

std::string Monkey::run(long touches) {
    const auto failed = [&](const std::string& why) {
        // The picture of the failure is of this very frame.
        m_driver.frame(true);
        return engine::format("touch %ld of %ld (seed %llu): %s", m_touch, touches,
                              static_cast<unsigned long long>(m_seed), why.c_str());
    };
    for (m_touch = 1; m_touch <= touches; ++m_touch) {
        touchOnce();
        m_played = m_touch;
        mishaps();
        noteLog();
        if (m_touch % kCheckEvery == 0 || m_touch == touches) {
            const bool back = findWayBack();
            noteLog();
            // Long runs show how far they are.
            std::printf("%s\n", summary().c_str());
            std::fflush(stdout);
            if (!back) {
                return failed(
                    engine::format("no way back to the town or the start screen within %ld touches and "
                                   "%.0f minutes",
                                   kWayBackTouches, kWayBackMinutes));
            }
        }
    }
    // The world is left as the journey had it.
    if (m_downFor > 0) {
        outside("up");
    }
    if (m_refusingFor > 0) {
        outside("answering");
    }
    if (m_problems.empty()) {
        return {};
    }
    const auto first = std::min_element(m_problems.begin(), m_problems.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    m_touch = first->second;
    return failed(engine::format("the log says: %s (and %zu more)", first->first.c_str(), m_problems.size() - 1));
}

std::string Monkey::summary() const {
    std::string text =
        engine::format("monkey, seed %llu: %ld touches", static_cast<unsigned long long>(m_seed), m_played);
    for (const auto& [what, count] : m_tally) {
        text += engine::format(", %s %ld", what.c_str(), count);
    }
    text += engine::format(", longest way back %ld touches; frames:", m_longestWayBack);
    for (const auto& [screen, count] : m_framesOn) {
        text += engine::format(" %s %ld", screen.c_str(), count);
    }
    if (!m_missing.empty()) {
        text += "; missing assets:";
        for (const std::string& asset : m_missing) {
            text += " " + asset;
        }
    }
    return text;
}

} // namespace drive
