#pragma once

/// Work that a `Thread` can run.
class Runnable {
public:
    virtual ~Runnable() = default;
    virtual void run() = 0;
};
