#include "Config/GameData.h"
#include "tests/standin/StandInFixture.h"

#include <map>
#include <set>
#include <utility>

namespace {

constexpr uint16_t kGoods = 610;
constexpr uint16_t kBuy = 611;
constexpr uint16_t kReplace = 612;
constexpr uint16_t kAttributes = 600;
// Where the attribute reply holds the gold.
constexpr size_t kGoldAt = 8;

struct Good {
    uint32_t itemId;
    uint32_t count;
    uint32_t price;
    uint32_t sold;
};

/// The list of a 610 reply, or of a 612 reply after its gold word.
struct Goods {
    uint32_t seconds = 0;
    std::vector<Good> goods;
};

Goods readGoods(const std::vector<uint8_t>& body, size_t at) {
    Goods list;
    list.seconds = wordAt(body, at);
    const uint32_t count = wordAt(body, at + 4);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t good = at + 8 + i * 16;
        list.goods.push_back(
            {wordAt(body, good), wordAt(body, good + 4), wordAt(body, good + 8), wordAt(body, good + 12)});
    }
    EXPECT_EQ(body.size(), at + 8 + count * 16);
    return list;
}

class SecretShopCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        saves->now = [this] { return clock; };
        enter("pedlar", "贩");
    }

    Goods goods() {
        const GameClient::Frame reply = request(kGoods, {});
        EXPECT_EQ(reply.head.ret, 0u);
        return readGoods(reply.body, 0);
    }
    uint32_t attribute(size_t offset) { return wordAt(request(kAttributes, {}).body, offset); }

    int64_t clock = 1700000000;
};

// The goods that a level-1 hero may be offered, as the shop's table lists them for levels 1 to 5.
const std::map<uint32_t, std::pair<uint32_t, uint32_t>> kLowOffers = {
    {10001, {5, 400}}, {20001, {10, 400}}, {10002, {2, 800}},  {20002, {5, 150}}, {30001, {3, 500}},
    {40001, {1, 250}}, {40101, {1, 180}},  {60001, {1, 1500}}, {40002, {1, 800}}, {60002, {1, 3000}},
};

TEST_F(SecretShopCommandsTest, AVisitShowsSixDifferentGoodsOfTheTableUntilTheirTimeIsUp) {
    const Goods first = goods();
    ASSERT_EQ(first.goods.size(), 6u);
    EXPECT_GT(first.seconds, 0u);
    EXPECT_LE(first.seconds, 7200u);
    std::set<uint32_t> items;
    for (const Good& good : first.goods) {
        ASSERT_TRUE(kLowOffers.contains(good.itemId)) << good.itemId;
        EXPECT_EQ(std::make_pair(good.count, good.price), kLowOffers.at(good.itemId));
        EXPECT_EQ(good.sold, 0u);
        items.insert(good.itemId);
    }
    EXPECT_EQ(items.size(), 6u);

    clock += 600;
    const Goods later = goods();
    EXPECT_EQ(later.seconds, first.seconds - 600);
    ASSERT_EQ(later.goods.size(), first.goods.size());
    for (size_t i = 0; i < later.goods.size(); ++i) {
        EXPECT_EQ(later.goods[i].itemId, first.goods[i].itemId);
    }
    clock += first.seconds;
    EXPECT_EQ(goods().seconds, 7200u) << "a new list";
}

TEST_F(SecretShopCommandsTest, AGoodIsSoldOnceAtItsOwnPriceAndOnlyFromTheListShown) {
    const Goods list = goods();
    ASSERT_GE(list.goods.size(), 3u);
    const Good third = list.goods[2];
    EXPECT_EQ(request(kBuy, {0, third.price}).head.ret, 10009u);
    EXPECT_EQ(request(kBuy, {7, third.price}).head.ret, 10009u);
    EXPECT_EQ(request(kBuy, {3, third.price - 1}).head.ret, 10009u) << "the price the client was shown";
    EXPECT_EQ(attribute(0), Roles::kStartSilver);

    const GameClient::Frame bought = request(kBuy, {3, third.price});
    ASSERT_EQ(bought.head.ret, 0u);
    ASSERT_EQ(bought.body.size(), 12u);
    EXPECT_EQ(wordAt(bought.body, 8), third.price);
    EXPECT_EQ(attribute(0), Roles::kStartSilver - third.price);
    const GameClient::Frame counted = request(502, {1, third.itemId});
    EXPECT_EQ(wordAt(counted.body, 8), third.count);

    EXPECT_EQ(request(kBuy, {3, third.price}).head.ret, 10009u) << "sold already";
    EXPECT_EQ(goods().goods[2].sold, 1u);
    EXPECT_EQ(attribute(0), Roles::kStartSilver - third.price);
}

TEST_F(SecretShopCommandsTest, AGoodThatTheSilverOrTheBagCannotTakeIsRefused) {
    const Goods list = goods();
    std::optional<Roles::Role> role = saves->roles.load(roleId);
    role->silver = list.goods[0].price - 1;
    ASSERT_TRUE(saves->roles.save(*role));
    EXPECT_EQ(request(kBuy, {1, list.goods[0].price}).head.ret, 10008u);

    role->silver = list.goods[0].price;
    ASSERT_TRUE(saves->roles.save(*role));
    ASSERT_TRUE(saves->roles.addToBag(roleId, 40001, Roles::kStartBagCapacity, Roles::kStartBagCapacity));
    EXPECT_EQ(request(kBuy, {1, list.goods[0].price}).head.ret, 10016u);
    EXPECT_EQ(goods().goods[0].sold, 0u);
    EXPECT_EQ(attribute(0), list.goods[0].price) << "nothing charged";
}

TEST_F(SecretShopCommandsTest, ReplacingTheGoodsCosts30GoldAndNeedsThem) {
    ASSERT_EQ(request(kBuy, {1, goods().goods[0].price}).head.ret, 0u);
    clock += 100;
    const GameClient::Frame replaced = request(kReplace, {});
    ASSERT_EQ(replaced.head.ret, 0u);
    EXPECT_EQ(wordAt(replaced.body, 0), 30u);
    const Goods fresh = readGoods(replaced.body, 4);
    EXPECT_EQ(fresh.seconds, 7200u);
    EXPECT_EQ(fresh.goods.size(), 6u);
    EXPECT_EQ(fresh.goods[0].sold, 0u);
    EXPECT_EQ(attribute(kGoldAt), Roles::kStartGold - 30);

    std::optional<Roles::Role> role = saves->roles.load(roleId);
    role->gold = 29;
    ASSERT_TRUE(saves->roles.save(*role));
    EXPECT_EQ(request(kReplace, {}).head.ret, 10013u);
    EXPECT_EQ(attribute(kGoldAt), 29u);
}

} // namespace
