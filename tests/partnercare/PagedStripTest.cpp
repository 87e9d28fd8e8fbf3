/*
 * Checks a paged strip of nodes and the table that lays out one page of four, by node positions
 * and parents and by the page requests a test delegate notes. The fixture shows a filled strip in
 * the town and hooks the delegate to its scroll view. The tests then swipe with a scripted finger
 * or move the container directly. Time moves only as the tests step it, so a slide is caught
 * halfway or finished by choosing how long to run. The table test uses neither town nor delegate.
 */
#include "Controlls/EnlistScrollView.h"
#include "Controlls/EnlistTable.h"
#include "Controlls/EnlistView.h"
#include "Engine/Scene/Layer.h"
#include "tests/partnercare/PartnerFixture.h"
#include "tests/support/Screen.h"

#include <algorithm>

namespace {

using engine::Node;
using engine::Size;

// Four items with the gap of 10 that strip() sets take 4 x 205 + 3 x 10 = 850 points, so a full
// page fits this width.
constexpr Size kView{870, 330};
constexpr Size kItem{205, 330};

Node* item(Size size = kItem) {
    Node* node = engine::Layer::create();
    node->setContentSize(size);
    return node;
}

/// Nodes kept alive by the test, and the plain array that the strip takes.
struct Items {
    // The raw pointer is read back from the holder just filled, so kept[i] and nodes[i] are the
    // same node. The raw array is good only as long as this object lives, or something else holds
    // the nodes.
    explicit Items(int count, Size size = kItem) {
        for (int i = 0; i < count; ++i) {
            kept.emplace_back(item(size));
            nodes.push_back(kept.back());
        }
    }
    Node* operator[](size_t i) const { return nodes[i]; }
    std::vector<engine::Retained<Node>> kept;
    std::vector<Node*> nodes;
};

/// Pages of four plain nodes; it notes which way each page was asked for.
class Pages : public engine::Object, public EnlistScrollViewDelegate {
public:
    // The answer declares the far end reached in the direction asked: a previous page is also the
    // first, a next page also the last. It hands out the same four nodes on each request.
    std::vector<Node*> onEnlistScrollViewGetPageContent(bool toPrevious, bool* isFirst, bool* isLast) override {
        asked.push_back(toPrevious);
        *isFirst = toPrevious;
        *isLast = !toPrevious;
        return page.nodes;
    }
    Items page{4};
    std::vector<bool> asked;
};

class PagedStrip : public PartnerTest {
protected:
    EnlistView* strip(const Items& shown) {
        EnlistView* view = show(EnlistView::createWith(-50, kView, nullptr));
        view->setPosition(45, 150);
        view->setDistence(10);
        view->resetarr(&shown.nodes, false, false);
        // Hooked up after the first fill, so that fill cannot leave an entry in `asked`. The
        // scroll view gets a plain pointer; m_pages keeps the delegate alive through the test
        // body.
        view->getScrollView()->setPageDelegate(m_pages.get());
        Stage::frames(1);
        return view;
    }
    /// A swipe across the strip whose last step moves the finger `lastStep` points sideways.
    static void swipe(float lastStep) {
        screen::Finger finger;
        finger.down({500, 300});
        // The finger goes 30 points left before the last step. With a last step of 6 it ends at
        // 476, still left of 500, and yet the previous page is expected: the last step sets the
        // direction, not the whole path.
        finger.move({470, 300});
        finger.move({470 + lastStep, 300});
        finger.up();
        Stage::frames(1);
    }
    static Node* container(EnlistView* view) { return view->getScrollView()->getContainer(); }

    engine::Retained<Pages> m_pages = engine::make<Pages>();
};

TEST_F(PagedStrip, ARowStandsItsItemsAGapApartAndNewItemsPushOutEveryOldOne) {
    const Items first{4};
    EnlistView* view = strip(first);
    for (size_t i = 0; i < first.nodes.size(); ++i) {
        // The step is the item width plus the gap, 205 + 10 = 215, so the items stand at 0, 215,
        // 430 and 645.
        EXPECT_EQ(first[i]->getPosition(), engine::Point(215.0f * static_cast<float>(i), 0)) << i;
        EXPECT_EQ(first[i]->getParent(), container(view));
    }
    const Items second{4};
    view->resetarr(&second.nodes, false, false);
    // Four and not eight: a second fill replaces the first instead of adding to it.
    EXPECT_EQ(container(view)->getChildren().size(), 4u);
    for (Node* old : first.nodes) {
        EXPECT_EQ(old->getParent(), nullptr);
    }
    // Without an array nothing changes.
    view->resetarr(nullptr, false, true);
    EXPECT_EQ(second[3]->getParent(), container(view));
}

TEST_F(PagedStrip, AColumnThatDoesNotFillTheViewKeepsItsSizeAndStartsBelowTheTopMargin) {
    EnlistView* view = show(EnlistView::createWith(-50, kView, nullptr));
    view->settopDistence(12);
    view->setleftDistence(5);
    view->setDistence(4);
    const Items rows{2, {800, 100}};
    view->resetarr(&rows.nodes, true, true);
    // The margin, two rows and one gap need 12 + 100 + 4 + 100 = 216 of the 330 points, so the
    // container stays as high as the view.
    EXPECT_EQ(container(view)->getContentSize(), kView);
    // Positions count from the bottom, so a row's y is the view height less the margin and the
    // rows down to its own lower edge: 12 + 100 = 112, then 112 + 4 + 100 = 216.
    EXPECT_EQ(rows[0]->getPosition(), engine::Point(5, 330 - 112));
    EXPECT_EQ(rows[1]->getPosition(), engine::Point(5, 330 - 216));
}

TEST_F(PagedStrip, ASwipeTurnsThePageOnlyPastOnePointAndNotBeyondTheEnds) {
    EnlistView* view = strip(Items{4});
    struct Case {
        float lastStep;
        bool first;
        bool last;
        bool turns;
    };
    // A last step of exactly one point turns nothing either way. Six points turn the page, unless
    // that side has no page: leftward on the last page, rightward on the first.
    const Case cases[] = {
        {-1, false, false, false}, {1, false, false, false}, {-6, false, true, false},
        {6, true, false, false},   {-6, false, false, true}, {6, false, false, true},
    };
    for (const Case& c : cases) {
        m_pages->asked.clear();
        // The delegate marks an end whenever it answers, so both flags are set afresh before each
        // swipe; otherwise one case could decide the next.
        view->getScrollView()->setFirstPage(c.first);
        view->getScrollView()->setLastPage(c.last);
        swipe(c.lastStep);
        screen::seconds(1.2);
        EXPECT_EQ(m_pages->asked.size(), c.turns ? 1u : 0u) << c.lastStep << " " << c.first << c.last;
        if (c.turns) {
            // A leftward swipe asks for the next page, a rightward one for the previous.
            EXPECT_EQ(m_pages->asked[0], c.lastStep > 0);
            // Once the new page has slid in, the container rests at the origin again, ready for
            // the next swipe.
            EXPECT_EQ(container(view)->getPosition(), engine::Point(0, 0));
            EXPECT_EQ(m_pages->page[1]->getParent(), container(view));
            EXPECT_EQ(m_pages->page[1]->getPosition(), engine::Point(215, 0));
        }
        screen::seconds(1);
    }
}

TEST_F(PagedStrip, ASlideTakesItsShareOfHalfASecondFromWhereTheContainerStands) {
    EnlistView* view = strip(Items{4});
    container(view)->setPosition(-200, 0);
    // True stands for moving on to the next page here: the delegate is then asked with toPrevious
    // false.
    view->getScrollView()->moveOut(true);
    // (-200 + 870) / 870 x 0.5 s is about 0.385 s.
    screen::seconds(0.36);
    EXPECT_TRUE(m_pages->asked.empty());
    // 0.36 + 0.05 = 0.41 s is just past the end of the slide, so the request has been made while
    // the new page is still on its way in.
    screen::seconds(0.05);
    EXPECT_EQ(m_pages->asked, std::vector<bool>{false});
    // The new page comes in from the right.
    EXPECT_GT(container(view)->getPositionX(), 0);
}

TEST(EnlistTablePage, APageIsKeptWithinThePagesAndShowsItsFourInARow) {
    const Items nineItems{9};
    const std::vector<Node*>& nine = nineItems.nodes;
    engine::Retained<EnlistTable> table = EnlistTable::create(nine);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getChildren().size(), 4u);
    // The page number is passed in and written back. Nine nodes in fours make pages of 4, 4 and 1,
    // so 7 comes back as 3, and only nine[8] is left as a child.
    int page = 7;
    table->setTable(nine, &page);
    EXPECT_EQ(page, 3);
    ASSERT_EQ(table->getChildren().size(), 1u);
    EXPECT_EQ(table->getChildren()[0].get(), nine[8]);
    page = 2;
    table->setTable(nine, &page);
    // Page 2 holds nine[4] to nine[7], so nine[7] is the fourth in its row, at 3 x 215 = 645.
    EXPECT_EQ(nine[7]->getPosition(), engine::Point(3 * 215, 0));
}

} // namespace
