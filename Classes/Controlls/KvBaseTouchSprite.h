#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/SceneFiles/Bindings.h"

#include <string>

/// A picture that claims a touch landing in its touch rectangle, at its own priority, and tells its owner when the
/// touch begins and when it ends without having strayed.
///
/// It is registered with the touch dispatcher, swallowing, only while it is on stage; nothing under a hidden ancestor
/// claims a touch.
class KvBaseTouchSprite : public engine::Sprite, public engine::TargetedTouchDelegate, public engine::SceneControl {
public:
    using Handler = engine::Callback<engine::Node*>;
    /// A finger that has gone further than this from where it came down no longer taps.
    static constexpr float kDragSlop = 35;

    static KvBaseTouchSprite* create(const char* image, int priority);
    /// An empty one, for scene files, which give the picture afterwards.
    static KvBaseTouchSprite* create() { return engine::create<KvBaseTouchSprite>(); }
    /// Placed by its centre, as every widget of the game is.
    KvBaseTouchSprite() { setAnchorPoint(engine::kAnchorCenter); }
    bool init() { return true; }

    virtual bool initWithFile(const char* name, int priority);
    virtual bool getEnable() const { return m_enable; }
    virtual void setEnable(bool enable) { m_enable = enable; }
    virtual int getProirity() const { return proirity; }
    /// A sprite on stage moves to the new priority at once.
    virtual void setProirity(int priority);
    virtual engine::Rect getTouchRect() const { return m_touchRect; }
    virtual void setTouchRect(engine::Rect rect) { m_touchRect = rect; }
    virtual void touchBegin();
    virtual void touchEnd();

    /// The owner's handlers; each holds its target weakly.
    void setBeginCallback(const Handler& handler) { m_beginCallback = handler; }
    void setEndCallback(const Handler& handler) { m_endCallback = handler; }
    const Handler& getBeginCallback() const { return m_beginCallback; }
    const Handler& getEndCallback() const { return m_endCallback; }
    /// Whether an owner listens at all.
    bool hasTarget() const { return m_beginCallback || m_endCallback; }
    const std::string& getImageName() const { return m_imageName; }

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

    void setSceneCallback(const engine::Callback<engine::Node*>& callback) override { setEndCallback(callback); }
    void setSceneTouchPriority(int32_t priority) override { setProirity(priority); }

protected:
    /// Whether the touch lies in the touch rectangle.
    bool isInTouchRect(const engine::Touch* touch) const;
    /// Whether the touch lies in the touch rectangle's size placed at the sprite's origin.
    bool isInOwnRect(const engine::Touch* touch) const;
    /// The drag rule of a moving touch.
    void noteMove(const engine::Touch* touch);
    bool isMoved() const { return m_moved; }
    void clearMoved() { m_moved = false; }
    void setStartPoint(engine::Point point) { m_startPoint = point; }
    void setImageName(const char* name) { m_imageName = name ? name : ""; }
    /// A picture that a scene file gave after creation becomes the one the sprite was made from.
    virtual void adoptScenePicture();

private:
    bool m_enable = true;
    int proirity = 0;
    engine::Rect m_touchRect;
    Handler m_beginCallback;
    Handler m_endCallback;
    std::string m_imageName;
    bool m_moved = false;
    engine::Point m_startPoint;
};
