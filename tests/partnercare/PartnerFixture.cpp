#include "tests/partnercare/PartnerFixture.h"

#include "Config/GameData.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Image.h"
#include "Engine/Services/UserDefault.h"
#include "Global.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/render/GlContext.h"
#include "tests/support/Folders.h"
#include "tests/support/PhoneScreen.h"

#include <filesystem>

namespace {

/// One hidden window for every picture of the run, as large as the largest screen.
struct Gpu {
    GlContext context{1136, 768};
    engine::Renderer renderer;
    bool ready = context && renderer.init();
};

Gpu& gpu() {
    static Gpu* shared = new Gpu;
    return *shared;
}

void clearPartners() {
    UserData* user = UserData::sharedInstance();
    user->battlePartners().clear();
    user->reservePartners().clear();
}

} // namespace

PartnerTest::PartnerTest() {
    clearPartners();
    // The hero is far enough on for any partner level a test asks for.
    UserData::sharedInstance()->getHero()->setExp(GameData::getLVExp(40));
}

PartnerTest::~PartnerTest() {
    clearPartners();
}

PartnerData* PartnerTest::carry(int partnerId, int level, int seat) {
    engine::Retained<PartnerData> partner = PartnerData::create(partnerId);
    EXPECT_NE(partner, nullptr) << partnerId;
    if (!partner) {
        return nullptr;
    }
    partner->setExp(GameData::getLVExp(level));
    partner->setSeat(seat);
    UserData* user = UserData::sharedInstance();
    if (seat == PartnerData::kReserve) {
        user->reservePartners().push_back(partner);
    } else {
        user->battlePartners()[seat] = partner;
    }
    return partner;
}

void PartnerTest::answerList(const std::vector<partner_info_t>& entries) {
    cli_user_get_partner_list_out reply;
    reply.partners.assign(entries.begin(), entries.end());
    replied(cmd::GET_PARTNER_LIST, &reply);
    Stage::frames(1);
}

PartnerLooks::PartnerLooks() = default;

PartnerLooks::~PartnerLooks() {
    phone::restore();
}

void PartnerLooks::SetUp() {
    if (!gpu().ready) {
        GTEST_SKIP() << "no GL ES 2 context here";
    }
    phone::use(GetParam());
}

void PartnerLooks::shoot(const std::string& name) {
    engine::Director* director = engine::Director::sharedDirector();
    Stage::frames(1);
    const engine::Size visible = director->getWinSize();
    const int width = static_cast<int>(visible.width);
    const int height = static_cast<int>(visible.height);
    gpu().renderer.setViewport(visible, visible);
    gpu().renderer.render(director->frameDrawList(), {24, 18, 12, 255});
    engine::Image shot(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    shot.pixels() = gpu().renderer.readPixels(0, 0, width, height);
    const std::filesystem::path folder = std::filesystem::path(folders::build()) / "shots";
    std::filesystem::create_directories(folder);
    const engine::Size frame = GetParam();
    const std::string file = std::to_string(static_cast<int>(frame.width)) + "x" +
                             std::to_string(static_cast<int>(frame.height)) + "-" + name + ".png";
    EXPECT_TRUE(shot.savePng((folder / file).string()));
}
