#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// One line of a journey: what a player does or expects to see.
struct Step {
    enum class Kind {
        /// Until a visible node shows the text, carries the member name, or a node of the class is on screen.
        Wait,
        /// Until no visible node shows the text or carries the member name.
        Gone,
        /// A touch down and up on a text, a member or a point. A negative coordinate of a point counts from the right
        /// or the top edge, so that one journey aims at the same control on screens of other widths and heights.
        Tap,
        Down,
        Move,
        Up,
        Type,
        /// Text that the input method is still composing, shown in the focused field until it is typed.
        Compose,
        Seconds,
        Frames,
        /// The phone is put aside for `amount` seconds: the game goes to the background, the journey's clock (and its
        /// server's) moves on at once by that much, and the game comes back, as after a night away.
        Later,
        Background,
        Foreground,
        /// A picture of the screen; "{size}" in its name stands for the screen's size in pixels, as "960x640".
        Shot,
        Tree,
        /// The journey's own server stops (`server down`) or comes back on the same ports with its saves (`server up`),
        /// as an operator's would, or starts refusing one request in four with an error result (`server refusing`)
        /// until it answers all again (`server answering`); `text` is the word.
        Server,
        /// Another client, on this one's account and server, plays the journey named by `text` to its end, as the
        /// same player on a second phone would.
        Elsewhere,
        /// Another player, on a fresh data folder and the same server, starts the journey named by `text` beside
        /// this one and plays on; the journey ends it when it ends, and fails if it failed before.
        Alongside,
        /// The steps of `body`, `amount` times over, as a player repeats a gesture; with a target (`until`), it stops
        /// before a round once a visible node shows the text or has the class.
        Repeat,
        /// The steps of `body` once, when a visible node shows the text, has the class or shows the picture; nothing
        /// otherwise, as a player answers a popup only when it comes.
        When,
        /// The game ends as a player closes it, and a new one starts on the same saves and servers for the rest of
        /// the journey.
        Restart,
        /// `amount` random touches over whatever the game shows, with the world's mishaps mixed in; it fails on a
        /// screen from which no way of touches leads back to the town or the login.
        Monkey,
        /// Prints "mark " and `text` once every line before it has passed, for a program that watches the journey,
        /// and tells the other players of the journey.
        Mark,
        /// Waits, in real time and for a minute at most, until another player of the journey has passed its mark of
        /// `text`; the game's clock stands still meanwhile.
        Await,
    };
    /// What a wait or a tap looks for. A picture is a sprite's image, optionally one that covers the point x y.
    enum class Target { None, Text, ClassName, Member, Point, Picture };

    Kind kind = Kind::Tree;
    Target target = Target::None;
    std::string text;
    double x = 0;
    double y = 0;
    /// Whether a picture must cover the point x y.
    bool atPoint = false;
    int finger = 0;
    double amount = 0;
    int line = 0;
    /// The steps that a repeat or a when plays, up to its `end`.
    std::vector<Step> body;
};

/// Reads a journey; on a line it cannot read, `problem` names the line and why.
std::optional<std::vector<Step>> parseScript(std::string_view text, std::string& problem);

} // namespace drive
