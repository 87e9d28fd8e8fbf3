#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"

#include <cstdint>
#include <string>

struct mail_info_t;

/// One row of the mailbox: the letter's state and attachment marks, sender, title, the day it was sent and the time
/// it has left. A touch that begins on it selects it.
class MailSprite : public engine::Layer {
public:
    using Handler = engine::Callback<engine::Node*>;
    static constexpr float kWidth = 420;
    static constexpr float kHeight = 101;
    static constexpr int kTouchPriority = -32;
    static constexpr int32_t kBackgroundTag = 10;
    /// A mail expires this long after it was sent.
    static constexpr int64_t kLifetime = 7 * 24 * 3600;

    /// The row of the mail of that id in the player's mailbox; null when the mailbox has no such mail.
    static MailSprite* create(int mailId, const Handler& selected);

    /// "%d天%d时" or "%d时" for what is left of a mail's life at `now`; empty once it has expired.
    static std::string timeLeft(int64_t sendTime, int64_t now);

    bool init(int mailId, const Handler& selected);
    void setSelected(bool selected);
    engine::Rect getTouchRect() const { return m_touchRect; }
    void setTouchRect(engine::Rect rect) { m_touchRect = rect; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;

private:
    void build(const mail_info_t& mail);

    Handler m_selected;
    engine::Rect m_touchRect;
    engine::Weak<engine::Sprite> m_background;
};
