#pragma once

/// The chat's word filter: refuses a text that contains a forbidden word, even with blanks between its letters.
class DirtyWordManager {
public:
    static DirtyWordManager* sharedManager();

    bool init() { return true; }
    /// Looks at the first 255 bytes only.
    bool isDirtyWord(const char* text) const;
};
