#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The real game on an offscreen window, with fresh saves, played by the driver on a stepped clock as a player would.
class GameSession {
public:
    /// Against the servers of the settings file, or a stand-in server of its own when there is none.
    explicit GameSession(const std::string& settings = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Empty once the game runs; otherwise what stopped it.
    const std::string& problem() const { return m_problem; }

    /// Plays the lines of a journey; false, with the failure as the problem, when one fails.
    bool play(const std::string& journey);
    /// One frame of the game, after any reply on its way has arrived; drawn to GL unless `drawn` is false.
    void frame(bool drawn = true);
    /// Has `play` draw every frame to GL, as the game does on a phone; otherwise only some reach it.
    void drawEveryFrame();
    /// The settings file the game started with.
    const std::string& settings() const;
    /// The process's CPU seconds as each step of starting the game ended, with the step's name.
    const std::vector<std::pair<std::string, double>>& startMarks() const { return m_startMarks; }

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
    std::string m_problem;
    std::vector<std::pair<std::string, double>> m_startMarks;
};
