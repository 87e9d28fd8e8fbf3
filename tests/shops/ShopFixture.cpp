/*
 * Turns a body or a message into a whole received frame and passes it to the connection's
 * dispatcher, then runs one frame so that the scene can react. bagReply() fills a bag message for
 * the message overload of reply(), which writes it out and ends in the overload that builds the
 * frame.
 */
#include "tests/shops/ShopFixture.h"

#include "Network/OnlineManager.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/ProtoHead.h"
#include "Player/UserData.h"

#include <cstring>

ShopTest::ShopTest() {
    UserData::sharedInstance()->bagCapacity = 60;
}

void ShopTest::reply(uint16_t command, const Bytes& body, uint32_t result) {
    cli_proto_head_t head;
    // The length in the head counts the head too, while the dispatcher is given the body's length
    // alone.
    head.len = kProtoHeadLength + body.size();
    head.cmd = command;
    head.ret = result;
    std::vector<uint8_t> frame(head.len);
    head.encode(frame.data());
    // An empty body may have no data pointer to copy from.
    if (body.size() > 0) {
        std::memcpy(frame.data() + kProtoHeadLength, body.data(), body.size());
    }
    OnlineManager::sharedManager()->process_Online_CMD(frame.data(), static_cast<int>(body.size()));
    Stage::frames(1);
}

void ShopTest::reply(uint16_t command, const Cmessage& body) {
    byte_array_t writer;
    body.write_to_buf(writer);
    Bytes bytes;
    // Copies up to the write position, which is the part the message filled.
    for (uint32_t i = 0; i < writer.get_pos(); ++i) {
        bytes.u8(static_cast<uint8_t>(writer.get_data()[i]));
    }
    reply(command, bytes);
}

void ShopTest::bagReply(uint32_t used, uint32_t capacity, const std::vector<package_item_t>& items,
                        const std::vector<package_item_t>& materials, const std::vector<package_equipment_t>& pieces) {
    cli_user_get_package_out out;
    out.bag_used = used;
    out.bag_capacity = capacity;
    out.items.assign(items.begin(), items.end());
    out.materials.assign(materials.begin(), materials.end());
    out.equipment.assign(pieces.begin(), pieces.end());
    reply(501, out);
}
