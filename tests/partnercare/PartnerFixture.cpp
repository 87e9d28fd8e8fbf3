/*
 * Sets up the player that the partner tests start from, stands in for the server's partner list
 * and takes pictures for the looks tests. The player is a shared object, so the partners are
 * emptied before and after each test, and a test adds what it needs with carry(). A looks test
 * sizes the phone in SetUp and puts it back in the destructor.
 */
#include "tests/partnercare/PartnerFixture.h"

#include "Config/GameData.h"
#include "Engine/Services/UserDefault.h"
#include "Global.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/render/ScreenShot.h"
#include "tests/support/PhoneScreen.h"

#include <string>

namespace {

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
    // EXPECT_NE records the failure but does not stop, so a partner that could not be made has to
    // be turned away here.
    if (!partner) {
        return nullptr;
    }
    partner->setExp(GameData::getLVExp(level));
    partner->setSeat(seat);
    UserData* user = UserData::sharedInstance();
    // The reserve is a list and takes the same partner more than once. A battle seat holds one, so
    // a second partner carried to that seat replaces the first.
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
    // Gives the page a frame to act on the reply before the test looks at it.
    Stage::frames(1);
}

PartnerLooks::PartnerLooks() = default;

PartnerLooks::~PartnerLooks() {
    // Runs after a skipped test as well, where SetUp returned before the phone was changed.
    phone::restore();
}

void PartnerLooks::SetUp() {
    // The skip returns from SetUp at once and the test body is not run, so nothing is drawn
    // without a context.
    if (!screen_shot::ready()) {
        GTEST_SKIP() << "no GL ES 2 context here";
    }
    phone::use(GetParam());
}

void PartnerLooks::shoot(const std::string& name) {
    const engine::Size frame = GetParam();
    // A 960 x 640 run named "recall-list" gives "960x640-recall-list".
    screen_shot::take(std::to_string(static_cast<int>(frame.width)) + "x" +
                          std::to_string(static_cast<int>(frame.height)) + "-" + name,
                      {24, 18, 12, 255});
}
