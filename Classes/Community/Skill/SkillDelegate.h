#pragma once

/// What a skill page tells the skill screen: the skill the player touched, by id.
class SkillDelegate {
public:
    virtual ~SkillDelegate() = default;
    virtual void selectIndex([[maybe_unused]] int skillId) {}
};
