// What the hub takes from the town's other parts: the walkable map with the hero, the portrait, the world map, the
// activity chooser's icons, the tutorial's pictures and popups, and the login server's first-recharge answer.

#include "Community/CmtHero.h"
#include "Community/CmtMap.h"
#include "Community/CommonPanel.h"
#include "Community/CommonPanelLayer.h"
#include "Community/CommunityLayer.h"
#include "Community/Map/PnlMap.h"
#include "Community/PnlCommunityHeroSprite.h"
#include "Controlls/GainToast.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/MovieClip.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Services/HttpResponse.h"
#include "GameManager.h"
#include "LoginLayer/KvHttpBridge.h"
#include "Player/UserData.h"
#include "Tutorial/Controls/LaunchTutorialLayer.h"
#include "Tutorial/Controls/OperateTutorial.h"
#include "Tutorial/Controls/StartTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "VisibleRect.h"

using namespace engine;

// These methods let the hub layer reach the objects it borrows from the rest of the town, and they
// allow for those objects being absent. The map is kept in m_map when it is added, and hero,
// effect and walking calls look it up again through getMap, so they quietly do nothing while there
// is no map. The tutorial methods create pictures and popups, and where one can't be made they
// report it or confirm the step so that the tutorial can go on. The recharge query is a request
// and callback pair.
CmtMap* CommunityLayer::getMap() const {
    return dynamic_cast<CmtMap*>(m_map.get());
}

CmtHero* CommunityLayer::getHero() const {
    CmtMap* map = getMap();
    return map ? map->getHero() : nullptr;
}

Node* CommunityLayer::townHero() {
    return getHero();
}

void CommunityLayer::addMap() {
    CmtMap* map = CmtMap::create(m_townId, m_arriveAtRightEnd, -1);
    // On failure m_map is left as it was, so the lookups don't pick up a half-built map.
    if (!map) {
        return;
    }
    addChild(map, kMapZOrder);
    m_map = map;
}

void CommunityLayer::addPortrait() {
    PnlCommunityHeroSprite* portrait = PnlCommunityHeroSprite::open(this);
    if (!portrait) {
        return;
    }
    // With the anchor at its own top left corner, the portrait hangs inward from the corner of the
    // visible area.
    portrait->setAnchorPoint({0, 1});
    portrait->setPosition(VisibleRect::leftTop());
    addChild(portrait);
}

void CommunityLayer::standHero() {
    if (CmtHero* hero = getHero()) {
        hero->playstand();
    }
}

void CommunityLayer::stopMapEffect() {
    if (CmtMap* map = getMap()) {
        map->stopEffect();
    }
}

void CommunityLayer::walkMapTo(int npcId) {
    if (CmtMap* map = getMap()) {
        map->onCallNpcID(npcId);
    }
}

void CommunityLayer::openWorldMapTowards(int townId) {
    // The cast also covers a null or different sub layer; the move is then skipped.
    if (auto* map = dynamic_cast<PnlMap*>(showSubLayerByTag(kMenuWorldMap, kSubLayerNewRoot))) {
        map->move(townId, true, 0);
    }
}

Node* CommunityLayer::makeMovie(int clipId, int clipState) {
    return MovieClip::create(clipId, static_cast<kClipState>(clipState), this);
}

// The icon exists only while the chooser hangs in the menu node under kMenuActivity; otherwise the
// result is null and callers must check it.
Node* CommunityLayer::chooserIcon(int iconTag) const {
    auto* chooser = m_menuNode ? m_menuNode->getChildByTag<CommonPanelLayer>(kMenuActivity) : nullptr;
    return chooser ? chooser->getPanel()->getIconBtn(static_cast<kUIMenuTag>(iconTag)) : nullptr;
}

void CommunityLayer::addOpeningStory() {
    // The tag marks a running story, so a second call doesn't stack another one on top.
    if (getChildByTag(kStoryTag)) {
        return;
    }
    if (StartTutorialLayer* story = StartTutorialLayer::create()) {
        addChild(story, kStoryZOrder, kStoryTag);
    }
}

// False tells onShowTutorial that there is nothing to touch, and it then confirms the step itself.
bool CommunityLayer::showLaunchPicture(int step) {
    LaunchTutorialLayer* picture = LaunchTutorialLayer::create(step);
    if (!picture) {
        return false;
    }
    KvTopLayer::getInstance()->addChild(picture);
    return true;
}

void CommunityLayer::showOperateTutorial(int step) {
    if (step == kSwapStepWithToast) {
        GainToast::showNextExchange();
    }
    if (OperateTutorial* popup = OperateTutorial::create(step)) {
        popup->show(this);
    } else {
        // With no popup to close, the step has to be confirmed here or the tutorial would wait on
        // it.
        TutorialManager::getInstance()->setNextTutorialStatus(kTutorialConfirm);
    }
}

void CommunityLayer::showNewSkillPopup(int skillId, int tab) {
    OperateTutorial* popup = OperateTutorial::create(0);
    if (!popup) {
        return;
    }
    // The picture path is built from the id: skill 12 gives skillicon/skillicon_12.png.
    popup->setTutorialInfo("查看", "有新技能开启", format("skillicon/skillicon_%d.png", skillId).c_str());
    popup->setTarget({this, &CommunityLayer::openSkillPanel}, Integer::create(tab));
    popup->show(this);
}

void CommunityLayer::getIsFristRecharge() {
    const std::string userId = format("%d", static_cast<int>(UserData::sharedInstance()->roleId));
    Dictionary* parameters = Dictionary::create();
    parameters->set("cmdid", String::create("812"));
    parameters->set("userid", String::create(userId));
    log("!!!userId:%s", userId.c_str());
    KvHttpBridge::getInstance()->sendData(parameters, {this, &CommunityLayer::getIsFristRecheageComplete});
}

void CommunityLayer::getIsFristRecheageComplete(HttpResponse* response) {
    // A null response is passed on as a failure with an empty body, so onFirstRechargeAnswer is
    // called in either case.
    onFirstRechargeAnswer(response && response->isSucceed(), response ? response->getResponseData() : std::string());
}
