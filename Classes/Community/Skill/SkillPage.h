#pragma once

#include "Controlls/KvGroup.h"
#include "Controlls/TouchLayer.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <map>

class KvBaseButton;
class KvSelectButton;
class SkillDelegate;

/// One page of the skill screen: a round button for each of the page's skills, grey until it is learned, and the
/// three battle slots. The page's scene file places them with placeholder nodes; the screen shares its map of
/// learned skills with the page on show.
class SkillPage : public TouchLayer {
public:
    using Learned = std::map<int, user_skill_t>;
    /// What tells the two pages apart.
    struct Layout {
        int32_t firstSkillTag;
        int32_t lastSkillTag;
        std::array<int32_t, 3> slotTags;
        /// The level caption sits this far below a button's middle, or near its foot when `captionAtFoot`.
        float captionOffset;
        bool captionAtFoot;
        /// A filled slot that is the selected button is touched again, so that the screen shows its skill anew.
        bool reselectFilledSlot;
        /// A slot that empties is turned off besides.
        bool turnOffEmptySlot;
    };
    static constexpr int32_t kLockTag = 101;
    static constexpr int32_t kStateTag = 102;
    static constexpr int32_t kFocusTag = 1000;

    SkillPage();

    TouchLayer* loadLayer() override;
    /// Builds the buttons over the placeholders and selects the first; the map stays the screen's.
    void setSkill(const Learned* learned);
    void updateSkill();
    void updateRoleSkill();
    /// Turns the skill's button on, selects it and lights it for a while; nothing without such a button.
    void setSkillFocus(int skillId);
    void onSelectSkill(engine::Node* button);

    void setDelegate(SkillDelegate* delegate) { m_delegate = delegate; }
    SkillDelegate* getDelegate() const { return m_delegate; }

protected:
    virtual const Layout& layout() const = 0;

private:
    KvSelectButton* buttonOver(engine::Node* placeholder, int32_t tag);
    bool isSlot(const KvSelectButton* button) const;
    void putCaption(KvBaseButton& button, int level) const;
    void press(KvSelectButton& button);

    engine::Retained<KvGroup> m_group;
    const Learned* m_learned = nullptr;
    std::array<engine::Retained<KvSelectButton>, 3> m_slots;
    SkillDelegate* m_delegate = nullptr;
};
