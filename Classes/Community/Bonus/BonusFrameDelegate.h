#pragma once

/// What a reward row tells the window that holds it once its claim has been paid.
class BonusFrameDelegate {
public:
    virtual ~BonusFrameDelegate() = default;
    virtual void onGetBonusSucc([[maybe_unused]] int kind) {}
};
