#pragma once

#include "Engine/Core/Geometry.h"

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace drive {

class Driver;

/// How often the world's mishaps come, each a chance per touch.
struct MonkeyMishaps {
    double background = 1.0 / 700;
    double drop = 1.0 / 1500;
    double refusal = 1.0 / 1000;
};

/// Random touches over whatever the game shows, seeded and repeatable, with backgrounding, dropped links and error
/// replies mixed in, to find crashes and screens that hold the player.
///
/// Every few hundred touches it looks for a way back: touching what the screen shows, the ways out first, and
/// waiting, it must reach the bare town or the start screen within a bound of touches and game time. A way found
/// proves that the screen could be left; none found fails the run on that screen.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed, MonkeyMishaps mishaps = {});

    /// Plays `touches` touches; empty when every check held, otherwise what failed and at which touch.
    std::string run(long touches);
    /// What the run did: its touches by kind, the mishaps, the ways back, and the frames shown on each screen.
    std::string summary() const;

    /// Whether the screen is the bare town or the start screen, with nothing over them.
    static bool atHome(const engine::Node& scene);

private:
    /// Something a player could touch: its box in design points, and whether it looks like a way out.
    struct Control {
        engine::Rect box;
        bool leaves = false;
    };

    std::vector<Control> controls() const;
    engine::Point anywhere();
    engine::Point onOrNear(const Control& control);
    engine::Point somewhere(const std::vector<Control>& shown);

    void frames(long count);
    /// One finger down on the point for that many frames, then up.
    void press(engine::Point point, long heldFrames);
    void tap(engine::Point point);
    void drag(engine::Point from, engine::Point to);
    void hold(engine::Point point);
    void twoFingers(engine::Point held, engine::Point tapped);
    void touchOnce();
    void mishaps();
    std::string outside(const std::string& word);
    /// Tries to get back home; false when no way was found within the bounds.
    bool findWayBack();
    /// Takes what the game logged as wrong: missing assets are listed, other lines kept with their first touch.
    void noteLog();

    bool chance(double probability);
    long between(long low, long high);

    Driver& m_driver;
    uint64_t m_seed;
    MonkeyMishaps m_mishaps;
    std::mt19937_64 m_random;
    long m_frame = 0;
    long m_touch = 0;
    long m_played = 0;
    // The mishaps under way: touches until the link comes back, or until the server answers all again.
    long m_downFor = 0;
    long m_refusingFor = 0;

    std::map<std::string, long> m_tally;
    std::map<std::string, long> m_framesOn;
    std::set<std::string> m_missing;
    std::map<std::string, long> m_problems;
    long m_longestWayBack = 0;
};

} // namespace drive
