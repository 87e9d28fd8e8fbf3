/*
 * Reads the projectile table from its XML file and turns a projectile's frame sequences into
 * animations. ThrowFile supplies the row handling for ConfigTable and writes straight into the map
 * owned by the shared ThrowResource. Callers look a record up with getConf, then pass one of its
 * actions to createAnimation or createAnimate. The sheets with the frames must be in the sprite
 * frame cache by then.
 */
#include "ResourcesManager/ThrowResource.h"

#include "Config/ConfigTable.h"
#include "Config/TableRow.h"
#include "Engine/Actions/Animate.h"

#include <array>
#include <memory>

namespace {

constexpr const char* kThrowFile = "config/throw_resource_config.xml";
constexpr size_t kTextBytes = 63;

// Holds the one table. It starts empty, is filled on demand by sharedInstance and is emptied by
// purgeInstance.
std::unique_ptr<ThrowResource>& instance() {
    static std::unique_ptr<ThrowResource> table;
    return table;
}

std::array<float, 2> pair(TableRow& row, const char* name) {
    // Zero-filled, so a number that is not written by the read stays 0.
    std::array<float, 2> values{};
    row.floats(name, values);
    return values;
}

bool readThrow(engine::XmlElement element, ThrowResource_t& row) {
    TableRow values(element);
    values.required("ID", row.id);
    const auto collide = pair(values, "collideStart");
    const auto explode = pair(values, "explodeStart");
    const auto content = pair(values, "contentSize");
    const auto explodeSize = pair(values, "explodeSize");
    row.collideStart = {collide[0], collide[1]};
    row.explodeStart = {explode[0], explode[1]};
    row.contentSize = {content[0], content[1]};
    row.explodeSize = {explodeSize[0], explodeSize[1]};
    // ok() is asked once at the end of the chain and also covers the ID read above. Without a
    // valid set of required values the row is refused.
    if (!values.required("attackCount", row.attackCount)
             .required("hitRecover", row.hitRecover)
             .required("underAttackIndex", row.underAttackIndex)
             .ok()) {
        return false;
    }
    for (const engine::XmlElement child : element.children()) {
        const std::string_view name = child.name();
        // Elements with any other name get a null slot and are skipped.
        std::optional<AttackEffectInfo_t>* slot = name == "CREATE_ACTION"   ? &row.createAction
                                                  : name == "MOVE_ACTION"   ? &row.moveAction
                                                  : name == "ATTACK_ACTION" ? &row.attackAction
                                                                            : nullptr;
        // An action with a missing attribute leaves its slot empty, but the projectile still
        // loads. If the same element appears twice, the later one replaces the earlier.
        if (slot) {
            *slot = ThrowResource::parseAction(child);
        }
    }
    return true;
}

class ThrowFile : public ConfigTable {
public:
    explicit ThrowFile(std::map<uint32_t, ThrowResource_t>& throws)
        : ConfigTable("ThrowResource::initAllThrowResource xmlParseDoc throw_resource_config.xml failded",
                      "ThrowResource::initAllThrowResource xmlDocGetRootElement throw_resource_config.xml failded"),
          m_throws(throws) {}

private:
    bool readRows(engine::XmlElement root) override {
        for (const engine::XmlElement element : childrenNamed(root, "THROW_RESOURCE")) {
            ThrowResource_t row;
            // The first bad row ends the reading, so rows after it are not looked at.
            if (!readThrow(element, row)) {
                return false;
            }
            // With a duplicate ID the first row is kept and the later one is ignored.
            m_throws.try_emplace(row.id, std::move(row));
        }
        return true;
    }
    void clearRows() override { m_throws.clear(); }

    // A reference to the map inside ThrowResource, which must outlive this reader. The reader
    // lives only for the length of initAllThrowResource.
    std::map<uint32_t, ThrowResource_t>& m_throws;
};

} // namespace

ThrowResource* ThrowResource::sharedInstance() {
    std::unique_ptr<ThrowResource>& table = instance();
    if (!table) {
        table = std::make_unique<ThrowResource>();
    }
    return table.get();
}

// Pointers from getConf and sharedInstance dangle after this. The next sharedInstance call makes a
// new, empty table that has to be loaded again.
void ThrowResource::purgeInstance() {
    instance().reset();
}

bool ThrowResource::initAllThrowResource() {
    ThrowFile file(m_throws);
    return file.loadFromFile(kThrowFile);
}

// The attribute here is "startFrame", while attack effects in the unit file spell it "frameStart".
// The two formats are not interchangeable.
std::optional<AttackEffectInfo_t> ThrowResource::parseAction(engine::XmlElement node) {
    AttackEffectInfo_t action;
    if (!TableRow(node)
             .requiredText("fileHead", action.fileHead, kTextBytes)
             .required("startFrame", action.startFrame)
             .required("frameCount", action.frameCount)
             .ok()) {
        return std::nullopt;
    }
    return action;
}

// The pointer goes into the map and stays valid until the row is cleared or the table is purged.
// An unknown id gives null without a log line.
const ThrowResource_t* ThrowResource::getConf(uint32_t id) const {
    const auto found = m_throws.find(id);
    return found == m_throws.end() ? nullptr : &found->second;
}

// A null action is accepted and gives null, so callers can pass on an absent sequence without
// checking it first.
engine::Animation* ThrowResource::createAnimation(const AttackEffectInfo_t* action) const {
    return action ? buildFrameAnimation(action->fileHead, action->startFrame, action->frameCount, kFrameTime) : nullptr;
}

engine::Animate* ThrowResource::createAnimate(const AttackEffectInfo_t* action) const {
    engine::Animation* animation = createAnimation(action);
    return animation ? engine::Animate::create(animation) : nullptr;
}
