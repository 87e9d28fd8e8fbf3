/*
 * Sets up a playable scene around a recorded connection, so road tests can check what is sent and
 * feed replies back. Outgoing messages are serialised as for a real socket and kept as a command
 * with its 32-bit body words. Replies take the opposite way: encoded into a frame with a header
 * and passed to the online manager's dispatcher. The fixture works on process-wide singletons, so
 * its constructor resets the player state that the tests depend on and its destructor detaches
 * them again.
 */
#include "tests/road/RoadFixture.h"

#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/FileUtils.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/ProtoHead.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/ResourcesManager.h"
#include "tests/support/Folders.h"

#include <cstring>

int RoadLine::sendDataToOnline(int, uint16_t cmd, const Cmessage* message, uint32_t) {
    Sent frame{cmd, {}};
    byte_array_t writer;
    if (message) {
        message->write_to_buf(writer);
        const char* bytes = writer.get_data();
        // Whole words only: a body of 10 bytes gives two words and its last 2 bytes are left out.
        for (uint32_t at = 0; at + 4 <= writer.get_pos(); at += 4) {
            uint32_t word = 0;
            std::memcpy(&word, bytes + at, sizeof word);
            frame.words.push_back(word);
        }
    }
    sent.push_back(std::move(frame));
    return 1;
}

void RoadTest::replied(uint16_t cmd, const Cmessage* message) {
    byte_array_t body;
    if (message) {
        message->write_to_buf(body);
    }
    cli_proto_head_t head;
    // The header's length counts itself and the body, while the dispatcher below is given the
    // body's length alone.
    head.len = kProtoHeadLength + body.get_pos();
    head.cmd = cmd;
    std::vector<uint8_t> frame(head.len);
    head.encode(frame.data());
    std::memcpy(frame.data() + kProtoHeadLength, body.get_data(), body.get_pos());
    OnlineManager::sharedManager()->process_Online_CMD(frame.data(), static_cast<int>(body.get_pos()));
}

std::vector<uint16_t> RoadLine::commands() const {
    std::vector<uint16_t> commands;
    for (const Sent& frame : sent) {
        commands.push_back(frame.cmd);
    }
    return commands;
}

RoadTest::RoadTest() {
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    // Runs once per process; later fixtures reuse the tables and the stored result.
    static const bool loaded = GameData::loadAllConf() && ResourcesManager::sharedInstance()->initResources();
    EXPECT_TRUE(loaded);
    Global::_ui_width = 960;
    Global::_ui_heigth = 640;
    Global::_ui_middle = {480, 320};
    OnlineManager::sharedManager()->setTransport(&m_line);
    m_stage.scene->addChild(KvTopLayer::getInstance(), GameManager::kTopOverlayZOrder);
    m_town = RecordingTown::create();
    m_stage.scene->addChild(m_town);
    GameManager::sharedInstance()->setCommunityLayer(m_town);
    UserData::sharedInstance()->communityId = 1;
    UserDataEx::shareInstance()->tasks.clear();
    UserDataEx::shareInstance()->setCurTask(UserDataEx::kNone);
    Stage::frames(1);
}

RoadTest::~RoadTest() {
    // Panels leave while the town and connection are still registered, and the manager is purged
    // before its transport m_line is destroyed.
    m_stage.scene->removeAllChildren();
    GameManager::sharedInstance()->setCommunityLayer(nullptr);
    UserDataEx::shareInstance()->tasks.clear();
    OnlineManager::purgeManager();
    engine::drainAutoreleasePool();
}
