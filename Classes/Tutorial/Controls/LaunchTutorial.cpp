/*
 * Builds the card from the tutorial row of a step: the row's feature id picks the picture and its
 * text becomes the line. The light is made hidden and starts turning only after show has finished
 * the growth. Missing rows and most missing pictures leave a gap in the card instead of failing
 * init.
 */
#include "Tutorial/Controls/LaunchTutorial.h"

#include "Config/GameData.h"
#include "Config/TutorialConfig.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/TextureCache.h"

using namespace engine;

namespace {

constexpr float kIconRise = 10;
constexpr float kLightScale = 1.5f;
constexpr float kShadeScale = 2.0f;
constexpr float kLineHeight = 50;
constexpr float kLineFontSize = 24;
constexpr float kStartScale = 0.5f;

struct FeaturePicture {
    int featureId;
    const char* picture;
};

// Searched from top to bottom by feature id. The ids have gaps, such as 1009 and 2004, and an id
// not listed yields an empty string.
constexpr FeaturePicture kFeaturePictures[] = {
    {1001, "PnlCommunityResource/role_unselect.png"},
    {1002, "PnlCommunityResource/strengthen_unselect.png"},
    {1003, "PnlCommunityResource/skill_unselect.png"},
    {1004, "PnlCommunityResource/nerve_unselect.png"},
    {1005, "PnlCommunityResource/inforce_unselect.png"},
    {1006, "PnlCommunityResource/knight_unselect.png"},
    {1007, "PnlCommunityResource/prestige_unselect.png"},
    {1008, "PnlCommunityResource/bonus_platform.png"},
    {1011, "PnlCommunityResource/hero_rank_unselect.png"},
    {1012, "PnlCommunityResource/village.png"},
    {2001, "Bonus/icon_booked.png"},
    {2002, "PnlCommunityResource/eliteboss.png"},
    {2003, "PnlCommunityResource/tree.png"},
    {2005, "PnlCommunityResource/top_attic_btn.png"},
    {2006, "PnlCommunityResource/tower.png"},
    {2007, "PnlCommunityResource/store_unselect.png"},
    {2008, "PnlCommunityResource/sports.png"},
    {2009, "PnlCommunityResource/top_pot_btn.png"},
};

} // namespace

std::string LaunchTutorial::getFuncImg(int featureId) {
    for (const FeaturePicture& feature : kFeaturePictures) {
        if (feature.featureId == featureId) {
            return feature.picture;
        }
    }
    return {};
}

bool LaunchTutorial::init(int step) {
    if (!Sprite::init()) {
        return false;
    }
    setTexture(TextureCache::sharedTextureCache()->addImage(kCard));
    m_step = step;
    const Size size = getContentSize();
    // Common centre of light, stand and feature picture, a little above the card's middle: a 400
    // by 300 card gives (200, 160).
    const Point middle{size.width / 2, size.height / 2 + kIconRise};
    const TutorialConfig_t* row = GameData::getTutorialConfByStep(step);
    // A missing row is logged, and the code below copes with the null: both the icon name and the
    // line become empty strings.
    if (!row) {
        logAssertion("Config file Error!");
    }
    m_light = Sprite::create("public/light.png");
    // The pointer stays null when the picture cannot be made, which is why lightAction checks it.
    if (m_light) {
        m_light->setPosition(middle);
        m_light->setScale(kLightScale);
        m_light->setVisible(false);
        addChild(m_light);
    }
    if (Sprite* stand = Sprite::create("Pot/pot_bottom.png")) {
        stand->setPosition(middle);
        addChild(stand);
    }
    const std::string icon = row ? getFuncImg(row->func_id) : std::string();
    // Reached both for a missing row and for a feature id without a table entry. The popup then
    // shows the bare stand.
    if (icon.empty()) {
        logAssertion("There is not Res!");
    } else if (Sprite* feature = Sprite::create(icon)) {
        feature->setPosition(middle);
        addChild(feature);
    }
    if (Sprite* ribbon = Sprite::create("public/new_func.png")) {
        ribbon->setPosition(size.width / 2, size.height);
        addChild(ribbon);
    }
    if (Sprite* shade = Sprite::create("public/public_label_shade.png")) {
        shade->setScale(kShadeScale);
        // Same point as the line added below, so the shade lies behind the text.
        shade->setPosition(size.width / 2, kLineHeight);
        addChild(shade);
    }
    LabelTTF* line = LabelTTF::create(row ? row->play_describe : std::string(), "Arial-BoldMT", kLineFontSize);
    line->setPosition(size.width / 2, kLineHeight);
    addChild(line);
    return true;
}

void LaunchTutorial::show() {
    setScale(kStartScale);
    // The sequence calls lightAction only after the 0.4 s growth from 0.5 to 1.0 has ended, so the
    // light does not show while the card is still growing.
    runAction(
        Sequence::create(ScaleTo::create(kGrowSeconds, 1.0f), CallFunc::create({this, &LaunchTutorial::lightAction})));
}

void LaunchTutorial::lightAction() {
    if (!m_light) {
        return;
    }
    m_light->setVisible(true);
    // One full turn takes 4 s, that is 90 degrees per second, and a full turn ends at the starting
    // angle, so the repeat has no visible jump.
    m_light->runAction(RepeatForever::create(RotateBy::create(kLightTurnSeconds, 360)));
}
