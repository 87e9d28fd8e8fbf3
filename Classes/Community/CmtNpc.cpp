/*
 * Builds a town figure from his config row and keeps what hangs over his head in step with the
 * tasks he holds. initWithID finds his look, loads its sheet when needed, and arranges picture,
 * shadow, shop signs and name around one shared foot line. It ends with updateState, which can be
 * run again whenever tasks change. That method swaps between the shop signs and a bobbing task
 * mark, and compares with m_shownState so that an unchanged mark is not rebuilt.
 */
#include "Community/CmtNpc.h"

#include "Config/GameData.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Player/TaskState.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/UnitResource.h"

namespace {

constexpr const char* kShadowImage = "public/public_role_shade.png";
constexpr const char* kShopImage = "PnlCommunityResource/shop.png";
constexpr const char* kSecretShopImage = "PnlCommunityResource/secrtshop.png";
constexpr const char* kNameFont = "Arial-BoldMT";
constexpr float kNameSize = 20;
constexpr float kFrameTime = 0.028571429f;
constexpr float kDepthBase = 1000;
constexpr float kSignAbove = 20;
constexpr float kBob = 10;
constexpr float kBobTime = 0.5f;

} // namespace

CmtNpc* CmtNpc::create(const CommunityNPC_t* row, int priority) {
    auto* npc = engine::make<CmtNpc>();
    return npc->initWithID(row, priority) ? npc : nullptr;
}

bool CmtNpc::initWithID(const CommunityNPC_t* row, int priority) {
    if (!row) {
        return false;
    }
    const CmtNPCResource_t* look = GameData::getNpcResourceConf(row->ResourceID);
    if (!look) {
        engine::log("npc %d: no look %d", row->npcID, row->ResourceID);
        return false;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The sheet must be in the cache before initWithFile asks for roleFile. Finding that one frame
    // is taken as proof that the whole sheet is loaded, so figures sharing a look load it once.
    if (!frames->hasSpriteFrame(look->roleFile)) {
        frames->addSpriteFramesWithFile("npc/" + look->plistFile);
    }
    if (!initWithFile(look->roleFile.c_str(), priority)) {
        return false;
    }
    m_npcId = row->npcID;

    // A missing idle frame is reported by the animation builder, and the NPC stands still.
    if (engine::Animation* idle = buildFrameAnimation(look->resFile, look->frameStart, look->frameCount, kFrameTime)) {
        runAction(engine::RepeatForever::create(engine::Animate::create(idle)));
    }

    const engine::Size size = getContentSize();
    const float lookWidth = look->contentSize[0];
    const float lookHeight = look->contentSize[1];
    const float offsetY = look->offPos[1];
    setTag(row->npcID);
    setPosition(row->pos[0], row->pos[1]);
    // The foot line is the bottom of the look's box inside the picture. With a picture 200 high, a
    // look 120 high and an offset of 10 it is 100 + 10 - 60 = 50, so the anchor becomes 0.25 and
    // the row's position marks the feet, not the picture's middle.
    const float footLine = size.height * 0.5f + offsetY - lookHeight * 0.5f;
    setAnchorPoint({0.5f, size.height > 0 ? footLine / size.height : 0});
    // A figure lower on the screen stands nearer and must cover those behind: y 300 gives order
    // 700, y 100 gives 900. CmtPartner uses the same base, so both kinds sort together.
    setZOrder(static_cast<int32_t>(kDepthBase - row->pos[1]));
    // Half the picture's width, as the marks were placed from the first.
    m_markHeight = size.width * 0.5f + lookHeight * 0.5f + offsetY + kSignAbove;
    setTouchRect({size.width * 0.5f - lookWidth * 0.5f, size.height * 0.5f - lookHeight * 0.5f + offsetY, lookWidth,
                  lookHeight});

    engine::Sprite* shadow = engine::Sprite::create(kShadowImage);
    shadow->setPosition(size.width * 0.5f, footLine);
    addChild(shadow, -1);

    const engine::Point signPlace{size.width * 0.5f, footLine + lookHeight + kSignAbove};
    if (const CommunityNPC_t* again = GameData::getNpcConf(row->npcID)) {
        if (again->shop == 1) {
            engine::Sprite* shop = engine::Sprite::create(kShopImage);
            shop->setAnchorPoint({0.5f, 0});
            shop->setPosition(signPlace);
            addChild(shop, 0, kShopTag);
        }
        if (again->secretShop == 1) {
            engine::Sprite* secret = engine::Sprite::create(kSecretShopImage);
            secret->setAnchorPoint({0.5f, 0});
            secret->setPosition(signPlace);
            addChild(secret, 0, kSecretShopTag);
        }
    }

    engine::LabelTTF* name = engine::LabelTTF::create(row->name, kNameFont, kNameSize);
    name->enableStroke({0, 0, 0}, 1);
    name->setPosition(size.width * 0.5f, footLine + lookHeight);
    addChild(name, 1);
    engine::log("npc name: %s", row->name.c_str());

    // This comes last because it needs m_npcId and m_markHeight, and can hide the shop signs only
    // once they have been added.
    updateState();
    return true;
}

void CmtNpc::setShopSignsVisible(bool visible) {
    for (const int32_t tag : {kShopTag, kSecretShopTag}) {
        if (engine::Node* sign = getChildByTag(tag)) {
            sign->setVisible(visible);
        }
    }
}

void CmtNpc::updateState() {
    const auto markers = UserDataEx::shareInstance()->getNpcTasks(m_npcId);
    if (markers.empty()) {
        removeChildByTag(kMarkTag);
        setShopSignsVisible(true);
        m_shownState = 0;
        return;
    }
    const int state = static_cast<int>(markers.front()->state);
    // Leaving early also lets the running bob go on without a jump.
    if (state == m_shownState) {
        return;
    }
    m_shownState = state;
    removeChildByTag(kMarkTag);
    setShopSignsVisible(false);
    engine::Sprite* mark = engine::Sprite::create(engine::format("public/mark_%d.png", state));
    mark->setAnchorPoint({0.5f, 0});
    mark->setPosition(getContentSize().width * 0.5f, m_markHeight);
    addChild(mark, 2, kMarkTag);
    // The two moves cancel out, so the mark returns to its starting height after each one-second
    // round and never drifts.
    mark->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kBobTime, {0, kBob}), engine::MoveBy::create(kBobTime, {0, -kBob}))));
}
