#include "bench/Crowd.h"

#include "BattleScene/BattleLayer.h"
#include "BattleScene/BattleMapUnits.h"
#include "BattleScene/BattleSubBGNode.h"
#include "BattleScene/BattleTypes.h"
#include "BattleScene/BattleUnitConf.h"
#include "BattleScene/BattleUnitFactory.h"
#include "BattleScene/BattleUnitSprite.h"
#include "BattleScene/MapCoord.h"
#include "BattleScene/MonsterContainer.h"
#include "BattleScene/ThrowSprite.h"
#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Desktop/Host.h"
#include "Engine/Actions/ActionManager.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Scheduler.h"
#include "Global.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "ResourcesManager/ResourcesManager.h"
#include "ResourcesManager/UnitResource.h"
#include "bench/Figures.h"

#include <array>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kFirstStage = 11;
constexpr int kSwordsman = 1;
/// A sheet a frame and the second that the full bar stays, with room to spare.
constexpr int kMostPreloadingFrames = 600;
constexpr engine::Size kScreen{960, 640};
// The stage's own monsters, taken in turn: a bandit and a wolf.
constexpr std::array<unsigned, 2> kMonsterIds{101, 103};
// The two partners of the table; the third seat repeats the first.
constexpr std::array<int, Crowd::kPartners> kPartnerIds{1001, 1002, 1001};
constexpr uint16_t kStraightThrow = 1;
// The crowd stands over three screens' width about the hero, who stands in the middle of the first.
constexpr float kCrowdWidth = 3 * 960;
constexpr float kGroundY = 200;
constexpr uint32_t kEnoughDrops = 1000000;
constexpr std::array<uint32_t, 3> kDroppedItems{10001, 20001, 20002};
constexpr int64_t kSeed = 17;
// The stage is won at its sixth kill; a crowd held at its size makes that in its first seconds, so while the crowd
// fights, the stage asks for more kills than any run makes.
constexpr int kKillsOutOfReach = 1000000;

std::unique_ptr<desktop::Host>& host() {
    static std::unique_ptr<desktop::Host> window;
    return window;
}

/// A frame's draw list as it was drawn, holding what it names: a label's texture may go with its label.
struct KeptList {
    engine::DrawList list;
    std::vector<engine::Retained<engine::Texture>> textures;
    std::vector<engine::Retained<engine::Shader>> shaders;
};

std::vector<KeptList>& keptLists() {
    static std::vector<KeptList> lists;
    return lists;
}

void drawToTheLastPixel(const engine::DrawList& list) {
    engine::Director* director = engine::Director::sharedDirector();
    engine::Renderer* renderer = director->getRenderer();
    renderer->setViewport(director->getWinSize(), director->getFrameSize());
    renderer->render(list);
    // Reading a pixel back waits until the whole frame is drawn.
    (void)renderer->readPixels(0, 0, 1, 1);
}

/// The first attack among the units' that throws something, for the projectiles' damage.
const AttackInfo_t* throwingAttack() {
    const AttackInfo_t* any = nullptr;
    for (const auto& [id, unit] : UnitResource::sharedInstance()->units()) {
        for (const AttackInfo_t& attack : unit.attacks) {
            if (!attack.throwIds.empty()) {
                return &attack;
            }
            any = any ? any : &attack;
        }
    }
    return any;
}

} // namespace

bool Crowd::prepare() {
    static const bool prepared = [] {
        engine::FileUtils::sharedInstance()->setAssetRoot(benchAssets());
        // A software GL draws in this thread then, so that the thread's CPU time holds the drawing too.
        setenv("LP_NUM_THREADS", "0", 1);
        host() = std::make_unique<desktop::Host>(desktop::Host::Display::Offscreen, kScreen);
        if (!host()->open()) {
            return false;
        }
        engine::Director::sharedDirector()->setDesignResolutionSize(kScreen, engine::ResolutionPolicy::FixedHeight);
        Global::initGlobalParams(kScreen.width, kScreen.height);
        return GameData::loadAllConf() == 1 && ResourcesManager::sharedInstance()->initResources();
    }();
    return prepared;
}

Crowd::Crowd(int monsters, int projectiles) : m_monsters(monsters), m_projectiles(projectiles) {
    if (!prepare()) {
        m_problem = "no offscreen window or tables";
        return;
    }
    engine::pinRandomSeed(kSeed);
    engine::seedRandom();
    UserData* user = UserData::sharedInstance();
    user->getHero()->setRoleId(kSwordsman);
    user->getHero()->resourceId = kSwordsman;
    user->battleSkills = {};
    user->battlePartners().clear();
    for (size_t seat = 0; seat < kPartnerIds.size(); ++seat) {
        engine::Retained<PartnerData> partner = PartnerData::create(kPartnerIds[seat]);
        if (partner) {
            partner->setSeat(static_cast<int>(seat) + 1);
            user->battlePartners()[static_cast<int>(seat) + 1] = partner;
        }
    }
    // The table's rows are its own, not constant: the stage's row is lent to the crowd and given back.
    m_stage = const_cast<MissionConf_t*>(GameData::getBattleMission(kFirstStage));
    if (m_stage) {
        m_killGoal = m_stage->killCnt;
        m_stage->killCnt = kKillsOutOfReach;
    }
    m_scene = engine::Scene::create();
    engine::Director::sharedDirector()->runWithScene(m_scene);
    engine::Director::sharedDirector()->drawScene();
    m_layer = BattleLayer::create(kFirstStage);
    if (!m_layer) {
        m_problem = "no battle layer";
        return;
    }
    std::vector<item_unit_t> quotas;
    for (const uint32_t item : kDroppedItems) {
        quotas.push_back({item, kEnoughDrops});
    }
    m_layer->setConfig(0, 0, &quotas, nullptr);
    m_scene->addChild(m_layer);
    // The battle is built once its preloading screen has read the sheets.
    for (int frame = 0; frame < kMostPreloadingFrames && !m_layer->getMap(); ++frame) {
        engine::Director::sharedDirector()->drawScene();
    }
    m_map = BattleMapUnits::currentMap();
    m_throw = throwingAttack();
    // A crowd without its partners is not the battle it claims to be.
    if (!m_map || !m_map->getHero()) {
        m_problem = "no hero on the battle's map";
    } else if (m_map->getPartners().size() != kPartners) {
        m_problem = engine::format("%zu partners on the map", m_map->getPartners().size());
    } else if (!m_throw) {
        m_problem = "no attack that throws";
    }
    if (!m_problem.empty()) {
        m_map = nullptr;
        return;
    }
    keepUp();
}

Crowd::~Crowd() {
    if (m_scene) {
        m_scene->removeAllChildren();
    }
    engine::Director::sharedDirector()->drawScene();
    if (m_stage) {
        m_stage->killCnt = m_killGoal;
    }
    UserData::sharedInstance()->battlePartners().clear();
    engine::pinRandomSeed(std::nullopt);
}

void Crowd::addMonster() {
    const MonsterUnitConf* row =
        GameData::getMonsterConf(kMonsterIds[static_cast<size_t>(m_added) % kMonsterIds.size()]);
    const auto& make = BattleUnitFactory::shared().monster;
    if (!row || !make) {
        return;
    }
    BattleUnitSprite* monster = make(BattleUnitConf::fromMonster(*row), *row);
    if (!monster) {
        return;
    }
    // Spread evenly over the crowd's width, never twice in one place.
    const float x = MapCoord::layerToScreen(m_map->getHero()->getPosition()).x - kCrowdWidth / 2 +
                    static_cast<float>((m_added * 37) % 101) / 101 * kCrowdWidth;
    monster->setCenterPosition(MapCoord::screenToLayer({x, kGroundY}));
    monster->setAwake(true);
    monster->setFlipX(monster->getPositionX() > m_map->getHero()->getPositionX());
    m_map->getBackground()->addChild(monster, BattleMapUnits::kZMonster);
    m_map->getMonsters().addMonster(monster);
    ++m_added;
}

void Crowd::addProjectile() {
    const MonsterContainer::Units monsters = m_map->getMonsters().all();
    if (monsters.empty()) {
        return;
    }
    BattleUnitSprite* thrower = monsters[static_cast<size_t>(m_added++) % monsters.size()].get();
    m_map->addThrowSprite(m_throw, 0, thrower->getStats(), GameData::getThrowAttackConf(kStraightThrow), thrower,
                          kThrowAsOwner);
}

void Crowd::keepUp() {
    if (!m_map) {
        return;
    }
    while (static_cast<int>(m_map->getMonsters().all().size()) < m_monsters) {
        addMonster();
    }
    while (static_cast<int>(m_map->getThrowSprites().size()) < m_projectiles) {
        const size_t before = m_map->getThrowSprites().size();
        addProjectile();
        if (m_map->getThrowSprites().size() == before) {
            break;
        }
    }
    BattleUnitSprite* hero = m_map->getHero();
    hero->setHp(hero->getStats().maxHp);
    for (const auto& partner : m_map->getPartners()) {
        partner->setHp(partner->getStats().maxHp);
    }
    hero->attackBegin();
}

bool Crowd::fighting() const {
    return m_map && m_map->isFighting() && !m_map->getisStop();
}

void Crowd::update() {
    const auto dt = static_cast<float>(engine::Director::sharedDirector()->getAnimationInterval());
    engine::Scheduler::sharedInstance()->update(dt);
    engine::ActionManager::sharedManager()->update(dt);
}

void Crowd::frame() {
    engine::Director::sharedDirector()->drawScene();
    drawToTheLastPixel(engine::Director::sharedDirector()->frameDrawList());
}

void Crowd::keepDrawList() {
    KeptList& kept = keptLists().emplace_back();
    kept.list = engine::Director::sharedDirector()->frameDrawList();
    for (const engine::DrawList::Command& command : kept.list.commands()) {
        if (command.texture) {
            kept.textures.emplace_back(const_cast<engine::Texture*>(command.texture));
        }
        if (command.shader) {
            kept.shaders.emplace_back(const_cast<engine::Shader*>(command.shader));
        }
    }
}

void Crowd::forgetDrawLists() {
    keptLists().clear();
}

size_t Crowd::keptDrawLists() {
    return keptLists().size();
}

void Crowd::replay(size_t index) {
    drawToTheLastPixel(keptLists()[index].list);
}
