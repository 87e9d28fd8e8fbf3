/*
 * Checks the parts of the engine that need no scene: callbacks, notifications, asset files, XML,
 * UTF-8 and random numbers. A listener counts its calls and can run a reaction in the middle of
 * one, which lets a test remove, destroy or add observers while a post is under way. The
 * notification centre, the shared file utilities and the random seed belong to the whole program,
 * so what a test sets there can reach the next one.
 */
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Core/Xml.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

#include <set>
#include <vector>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Listener : Object {
    std::function<void()> reaction;
    int calls = 0;

    void hear() {
        ++calls;
        if (reaction) {
            reaction();
        }
    }
};

Retained<Listener> listenTo(std::string_view name) {
    Retained<Listener> listener = make<Listener>();
    // Leaves the returned pointer as the only owner, so a reset in a test really destroys the
    // listener. Registration does not keep it alive, so a caller has to hold the result.
    drainAutoreleasePool();
    NotificationCenter::sharedInstance()->addObserver(name, {listener.get(), &Listener::hear});
    return listener;
}

} // namespace

TEST(Callback, HoldsItsTargetForTheCallAndIsSilentAfterwards) {
    Retained<Listener> owner = listenTo("unused");
    const Weak<Listener> watcher = owner.get();
    // The callback passes an int but hear takes nothing; the argument is dropped.
    const Callback<int> callback(owner.get(), &Listener::hear);
    int survivedCalls = 0;
    owner->reaction = [&] {
        // Gives up the last outside reference in the middle of the call. The listener, and this
        // closure stored in it, live on only because the callback holds its target until the call
        // returns.
        owner.reset();
        survivedCalls += watcher != nullptr;
    };

    callback(1);
    // The target is gone by now, so this call does nothing and the count of survived calls stays
    // at 1.
    callback(2);

    EXPECT_EQ(survivedCalls, 1);
    EXPECT_EQ(watcher.get(), nullptr);
    EXPECT_FALSE(callback);
}

TEST(Notifications, ObserversAddedRemovedOrDestroyedDuringAPostAreNotCalledByIt) {
    const Retained<Listener> first = listenTo("changed");
    const Retained<Listener> removed = listenTo("changed");
    Retained<Listener> destroyed = listenTo("changed");
    const Retained<Listener> last = listenTo("changed");
    std::vector<Retained<Listener>> added;
    destroyed->reaction = [] { FAIL(); };
    first->reaction = [&] {
        NotificationCenter::sharedInstance()->removeAllObservers(removed);
        destroyed.reset();
        for (int i = 0; i < 20; ++i) {
            added.push_back(listenTo("changed"));
        }
    };

    postNotification("changed");

    EXPECT_EQ(removed->calls, 0);
    EXPECT_EQ(added.front()->calls, 0);
    // Two observers ahead of this one went away during the post, and it must be neither skipped
    // nor called twice.
    EXPECT_EQ(last->calls, 1);
}

TEST(Notifications, NestAndRunInRegistrationOrder) {
    std::string order;
    const Retained<Listener> a = listenTo("outer");
    const Retained<Listener> b = listenTo("outer");
    const Retained<Listener> inner = listenTo("inner");
    a->reaction = [&] {
        order += 'a';
        // A post runs its observers before it returns, so 'i' falls between 'a' and 'b'.
        postNotification("inner");
    };
    b->reaction = [&] { order += 'b'; };
    inner->reaction = [&] { order += 'i'; };

    postNotification("outer");

    EXPECT_EQ(order, "aib");
}

TEST(FileUtils, AnAssetNameCannotLeaveTheAssetFolder) {
    const TempFolder folder;
    const std::string secret = folder.write("secret.txt", "secret");
    folder.write("assets/a/b.txt", "b");
    FileUtils files;
    files.setAssetRoot(folder.path() + "/assets");
    const CapturedLog log;

    // Dots in a name are allowed as long as the resolved path stays under the root: this one comes
    // out as a/b.txt.
    EXPECT_EQ(files.readAsset("a/../a/b.txt"), "b");
    // Two names climb out with dots, one of them after first going down into a folder, and the
    // third is a full path. Each must be refused and named in the log.
    for (const std::string& name : {std::string("../secret.txt"), std::string("a/../../secret.txt"), secret}) {
        EXPECT_FALSE(files.readAsset(name)) << name;
        EXPECT_TRUE(log.contains(name));
    }
}

TEST(Xml, ReportsTheLineOfAFaultAndNeverReadsOtherFiles) {
    const TempFolder folder;
    const std::string secret = folder.write("secret.txt", "secret");
    folder.write("cut.xml", "<a>\n<b x='1'");
    FileUtils::sharedInstance()->setAssetRoot(folder.path());
    const CapturedLog log;

    EXPECT_FALSE(XmlDocument::load("cut.xml"));
    EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("cut.xml: line 2")));

    // The entity points to a file that exists and can be read, so an empty text shows that it was
    // not fetched. The built-in &amp; is still decoded.
    const auto document =
        XmlDocument::parse("<!DOCTYPE a [<!ENTITY e SYSTEM '" + secret + "'>]><a x='1&amp;2'>&e;</a>");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->root().text(), "");
    EXPECT_STREQ(document->root().attribute("x"), "1&2");
}

TEST(Utf8, CutsAtCharacterBoundariesAndStepsOverBrokenBytes) {
    // The letter takes 1 byte and the others 3 each. Six bytes would split the last character, so
    // the cut falls back to 1 + 3 = 4 bytes.
    EXPECT_EQ(utf8::cutToBytes("a侠客", 6), "a侠");
    EXPECT_EQ(utf8::prefix("é侠😀z", 3), "é侠😀");
    // Broken bytes count one each: E4, BE, a, C0 and 80 make 5. The literal is in two pieces
    // because the letter a after \xBE would be read as another hex digit.
    EXPECT_EQ(utf8::length("\xE4\xBE"
                           "a\xC0\x80"),
              5u);

    std::string text;
    for (const char32_t code : {U'a', U'é', U'侠', U'😀'}) {
        utf8::append(text, code);
    }
    EXPECT_EQ(text, "aé侠😀");
}

TEST(Random, CosmeticDrawsLeaveTheSeededStreamAsItWasAndRepeatWithTheSeed) {
    constexpr int kDraws = 8;
    engine::pinRandomSeed(7);
    engine::seedRandom();
    std::vector<int32_t> seeded;
    for (int i = 0; i < kDraws; ++i) {
        seeded.push_back(engine::nextRandom());
    }
    engine::seedRandom();
    std::vector<int32_t> interleaved;
    std::vector<int32_t> cosmetic;
    for (int i = 0; i < kDraws; ++i) {
        // If cosmetic draws took from the seeded stream, the draw below would get only every
        // second number and the lists would differ.
        cosmetic.push_back(engine::nextCosmeticRandom());
        interleaved.push_back(engine::nextRandom());
    }
    EXPECT_EQ(interleaved, seeded);
    // The second stream is no copy of the first, and the same seed gives it again.
    EXPECT_NE(cosmetic, seeded);
    engine::seedRandom();
    for (const int32_t value : cosmetic) {
        EXPECT_EQ(engine::nextCosmeticRandom(), value);
    }

    // A choice of three made on it reaches every choice over a few seeds, as a player's calendar time would.
    std::set<int32_t> picks;
    for (int seed = 1; seed <= 30; ++seed) {
        engine::pinRandomSeed(seed);
        engine::seedRandom();
        picks.insert(engine::nextCosmeticRandom() % 3);
    }
    EXPECT_EQ(picks, (std::set<int32_t>{0, 1, 2}));
    // Takes the pin off again, so that later tests do not run on the seed of the last round.
    engine::pinRandomSeed(std::nullopt);
}
