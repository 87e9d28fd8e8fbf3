#pragma once

/// Who is told when a story dialogue opens and when its last line has been read.
class MovieOver {
public:
    virtual ~MovieOver() = default;
    /// False when the dialogue opens, true when it is over.
    virtual void onMovieOver(bool finished) = 0;
};
