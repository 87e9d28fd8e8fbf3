/*
 * Checks the scrolling controls and the text field by sending finger touches and reading offsets,
 * positions and visibility afterwards. The paged list is tested on its page index, its offset and
 * what its delegate hears; the row list on its layout, on hiding rows out of sight and on being
 * filled again. Positions count from the bottom left, so a list resting at its top has a negative
 * vertical offset that rises to 0 at its end. Animations need time, so many checks wait some
 * frames after a touch.
 */
#include "Controlls/KvButton.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvEditBox.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvListScrollViewPage.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvScrollDelegate.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/KvVertScrollView.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "tests/controlls/Touches.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr float kPage = 200;

struct PageWatcher : Object, KvScrollDelegate {
    // Both callbacks write to one list, so a test can check their order as well as their number.
    std::vector<std::string> heard;
    void scrollViewIndex(int index) override { heard.push_back("page " + std::to_string(index)); }
    void scrollToEnd() override { heard.emplace_back("end"); }
};

/// Five pages of 200 points in a window one page wide at (100, 100).
class Pages : public OnStage {
protected:
    void SetUp() override {
        OnStage::SetUp();
        list = KvListScrollView::create(0, 5, kPage, -10, {kPage, 100}, nullptr);
        // The container has to be as wide as all pages together, 5 * 200 = 1000 points, for the
        // later pages to be reachable.
        list->getContainer()->setContentSize({kPage * 5, 100});
        list->setDelegate(watcher);
        place(list, {100, 100});
        seconds(0.5);
    }
    /// A drag from the middle of the window, in steps of `step` points.
    void swipe(Point step, int steps = 4) {
        Point at{200, 150};
        finger.down(at);
        // The whole drag is steps times step: four steps of -15 make 60 points, and 26 steps of -5
        // make 130.
        for (int i = 0; i < steps; ++i) {
            at += step;
            finger.move(at);
        }
        finger.up();
        // Gives the page time to slide into place before a test reads the offset.
        seconds(0.5);
    }

    Retained<PageWatcher> watcher = make<PageWatcher>();
    KvListScrollView* list = nullptr;
};

} // namespace

TEST_F(Pages, ASwipeTurnsOnePageAndTheLastPageReportsTheEndAgainAndAgain) {
    // Jumping to a page by code is not reported to the watcher; what it hears below comes from the
    // swipes.
    list->setListIndex(3, false);
    // Sixty points are less than half a page of 200, yet the page turns: with steps of 15 the drag
    // counts as a quick swipe. The same holds for the swipe back at the end.
    swipe({-15, 0});
    EXPECT_EQ(list->getListIndex(), 4);
    EXPECT_FLOAT_EQ(list->getContentOffset().x, -4 * kPage);
    swipe({-15, 0});
    EXPECT_EQ(list->getListIndex(), 4);
    // The first swipe reaches the last page and reports the end before the page. The second has no
    // page to turn to and reports the end alone.
    EXPECT_THAT(watcher->heard, ElementsAre("end", "page 4", "end"));

    swipe({15, 0});
    EXPECT_EQ(list->getListIndex(), 3);
    EXPECT_FLOAT_EQ(list->getContentOffset().x, -3 * kPage);
}

TEST_F(Pages, ASlowDragSettlesOnTheNearestPageAndTheFirstPageStaysFirst) {
    // A quick swipe towards a page before the first one changes nothing and is not reported.
    swipe({15, 0});
    EXPECT_EQ(list->getListIndex(), 0);
    // 130 points slowly to the left: more than half a page.
    swipe({-5, 0}, 26);
    EXPECT_EQ(list->getListIndex(), 1);
    // Twenty steps of 2 make 40 slow points, under the half page of 100, so the list returns to
    // page 1 and does not report it a second time.
    swipe({-2, 0}, 20);
    EXPECT_EQ(list->getListIndex(), 1);
    EXPECT_FLOAT_EQ(list->getContentOffset().x, -kPage);
    EXPECT_THAT(watcher->heard, ElementsAre("page 1"));
}

TEST_F(Pages, ADragThatStartsUpwardsMovesNothingAndSnapsBack) {
    list->setListIndex(2, false);
    // Four steps give 48 points to the left and 80 upwards; as the drag is mainly vertical, the
    // paged list does not follow it.
    swipe({-12, 20});
    EXPECT_EQ(list->getListIndex(), 2);
    EXPECT_FLOAT_EQ(list->getContentOffset().x, -2 * kPage);
    EXPECT_TRUE(watcher->heard.empty());
}

TEST_F(Pages, TheDotsFollowThePage) {
    // The dots become a sibling of the list in its parent, so they stay still while the pages
    // move. The list must therefore already have a parent, which SetUp sees to.
    list->setScrollPage({200, 80}, nullptr);
    KvListScrollViewPage* dots = list->getScrollPage();
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->getParent(), scene.get());
    swipe({-15, 0});
    EXPECT_EQ(dots->getCurPageIndex(), 1);
    EXPECT_EQ(dots->getMark()->getPosition(), dots->getDots()[1]->getPosition());
}

TEST(PageDots, StandCentredOnTheOriginAndMarkOnlyPagesThatExist) {
    // Dots stand 36 points apart with their middle on 0. Dot i of n is at (i - (n - 1) / 2) * 36,
    // so the first of four is at -1.5 * 36 = -54.
    const std::vector<std::pair<int, std::vector<float>>> rows{
        {3, {-36, 0, 36}},
        {4, {-54, -18, 18, 54}},
        {1, {0}},
    };
    for (const auto& [count, expected] : rows) {
        KvListScrollViewPage* dots = KvListScrollViewPage::create(count);
        std::vector<float> xs;
        for (const auto& dot : dots->getDots()) {
            xs.push_back(dot->getPositionX());
        }
        EXPECT_EQ(xs, expected) << count << " pages";
        dots->setCurPageIndex(count - 1);
        // Indices run from 0 to count - 1; one past the end and a negative one are both ignored,
        // and the mark stays on the last page.
        dots->setCurPageIndex(count);
        dots->setCurPageIndex(-1);
        EXPECT_EQ(dots->getCurPageIndex(), count - 1);
    }
    // Fewer pages hide the spare dots rather than dropping them.
    KvListScrollViewPage* dots = KvListScrollViewPage::create(4);
    dots->setPageNum(2);
    ASSERT_EQ(dots->getDots().size(), 4U);
    EXPECT_TRUE(dots->getDots()[1]->isVisible());
    EXPECT_FALSE(dots->getDots()[2]->isVisible());
    // The dots still shown are centred afresh: the first of two is at -0.5 * 36 = -18, no longer
    // at -54.
    EXPECT_FLOAT_EQ(dots->getDots()[0]->getPositionX(), -18);
}

namespace {

/// Rows of 60 points in a list 300 wide and 200 high at (100, 100).
class Lists : public OnStage {
protected:
    Node* row(float height = 60) {
        Node* node = Node::create();
        node->setContentSize({300, height});
        return node;
    }
    KvListView* makeList(const std::vector<Node*>& rows, float gap, float margin) {
        KvListView* list = KvListView::createWith(-10, {300, 200}, nullptr);
        // The gap and the margins are set before resetarr, which uses them when it places the
        // rows.
        list->setDistence(gap);
        list->settopDistence(margin);
        list->setleftDistence(4);
        list->resetarr(rows, KvListView::Axis::Vertical, KvListView::Container::Drop);
        return place(list, {100, 100});
    }
};

} // namespace

TEST_F(Lists, AShortListFillsTheWindowAndStartsBelowItsTopMargin) {
    const std::vector<Node*> rows{row(), row()};
    KvListView* list = makeList(rows, 10, 5);
    // Two rows, one gap and two margins need 2 * 60 + 10 + 2 * 5 = 140 points; the container is
    // raised to the window's 200 so that the rows can hang from its top.
    EXPECT_EQ(list->getContainer()->getContentSize(), Size(300, 200));
    // A row's position is its lower left corner. The first lies one margin and one row below the
    // top, 5 + 60 = 65, and the second a gap and a row further down, 65 + 10 + 60 = 135.
    EXPECT_EQ(rows[0]->getPosition(), Point(4, 200 - 65));
    EXPECT_EQ(rows[1]->getPosition(), Point(4, 200 - 135));
}

TEST_F(Lists, ALongListStartsAtItsTopAndHidesRowsOutOfSight) {
    std::vector<Node*> rows;
    for (int i = 0; i < 6; ++i) {
        rows.push_back(row());
    }
    KvListView* list = makeList(rows, 10, 5);
    // 6 rows of 60 with 5 gaps of 10, and a margin at each end.
    EXPECT_EQ(list->getContainer()->getContentSize(), Size(300, 420));
    EXPECT_EQ(rows[0]->getPosition(), Point(4, 420 - 65));
    // An offset of -220 lines up the container's top edge with the window's top edge.
    EXPECT_FLOAT_EQ(list->getScrollView()->getContentOffset().y, 200 - 420);
    seconds(0.2);
    EXPECT_TRUE(rows[0]->isVisible());
    // The window shows heights 220 to 420 of the container. The third row spans 215 to 275, so it
    // is partly cut off and still counts as visible; the last spans 5 to 65 and is hidden.
    EXPECT_TRUE(rows[2]->isVisible());
    EXPECT_FALSE(rows[5]->isVisible());
}

TEST_F(Lists, AFingerScrollsTheRowsIntoSight) {
    std::vector<Node*> rows;
    for (int i = 0; i < 6; ++i) {
        rows.push_back(row());
    }
    KvListView* list = makeList(rows, 0, 0);
    seconds(0.2);
    ASSERT_FALSE(rows[5]->isVisible());
    // The rows are 360 points high in a window of 200, so the offset runs from -160 to 0. Nine
    // moves of 20 pull 180 points, 20 past the end, and the wait after the release lets the list
    // spring back to 0.
    finger.down({250, 150});
    for (int y = 170; y <= 330; y += 20) {
        finger.move({250, static_cast<float>(y)});
    }
    finger.up();
    seconds(2);
    EXPECT_FLOAT_EQ(list->getScrollView()->getContentOffset().y, 0) << "dragged to the end, it settles there";
    EXPECT_TRUE(rows[5]->isVisible());
    EXPECT_FALSE(rows[0]->isVisible());
}

TEST_F(Lists, KeepingTheContainerKeepsThePlaceAndDropsRowsNoLongerListed) {
    std::vector<Node*> rows;
    for (int i = 0; i < 6; ++i) {
        rows.push_back(row());
    }
    // Held here, so that a row the list lets go of can still be asked where it is.
    const std::vector<Retained<Node>> held(rows.begin(), rows.end());
    KvListView* list = makeList(rows, 0, 0);
    list->getScrollView()->setContentOffset({0, -60});
    KvContainLayer* container = list->getContainer();

    const std::vector<Node*> fewer{rows[0], rows[1], rows[2], rows[3], rows[4]};
    // Five rows are 300 points high, which allows offsets from -100 to 0, so the old -60 is still
    // a valid place and can be kept.
    list->resetarr(fewer, KvListView::Axis::Vertical, KvListView::Container::Keep);
    EXPECT_EQ(list->getContainer(), container);
    EXPECT_FLOAT_EQ(list->getScrollView()->getContentOffset().y, -60);
    EXPECT_EQ(rows[5]->getParent(), nullptr);
    EXPECT_EQ(container->getChildrenCount(), 5U);

    list->resetarr(fewer, KvListView::Axis::Vertical, KvListView::Container::Drop);
    EXPECT_NE(list->getContainer(), container);
}

TEST_F(Lists, AHorizontalListPlacesEqualItemsSideBySide) {
    KvListView* list = KvListView::createWith(-10, {300, 200}, nullptr);
    std::vector<Node*> cells;
    for (int i = 0; i < 4; ++i) {
        Node* cell = Node::create();
        cell->setContentSize({100, 100});
        cells.push_back(cell);
    }
    list->setDistence(20);
    list->settopDistence(10);
    list->resetarr(cells, KvListView::Axis::Horizontal, KvListView::Container::Drop);
    // In a horizontal list the top distance serves as the margin at both ends: 400 + 60 + 20 = 480
    // points wide, with the height of the window. The third cell starts after one margin and two
    // steps of 100 + 20, at 250.
    EXPECT_EQ(list->getContainer()->getContentSize(), Size(4 * 100 + 3 * 20 + 2 * 10, 200));
    EXPECT_EQ(cells[2]->getPosition(), Point(2 * 120 + 10, 0));
}

TEST_F(Lists, TheContainerSwallowsTouchesOnRowsScrolledOutOfSight) {
    Retained<Owner> owner = make<Owner>();
    // A lower priority number is asked first: the cell at -11, then the list at -10, then this
    // button at 0.
    KvButton* behind = KvButton::create("public/public_btn_red.png", 0);
    behind->setEndCallback({owner.get(), &Owner::onBegin});
    place(behind, {250, 60});

    KvButton* cell = KvButton::create("public/public_btn_red.png", -11);
    cell->setEndCallback({owner.get(), &Owner::onEnd});
    cell->setContentSize({140, 52});
    std::vector<Node*> rows{cell};
    for (int i = 0; i < 5; ++i) {
        rows.push_back(row());
    }
    makeList(rows, 0, 0);

    // The button behind shows below the window, where the last rows lie scrolled out of sight.
    finger.tap({250, 60});
    EXPECT_TRUE(owner->calls.empty());
    // A cell inside the window takes its touch.
    finger.tap({170, 274});
    // The cell is the top row, from (104, 248) to (244, 300), so the tap falls inside it and also
    // inside the window.
    EXPECT_EQ(owner->count("end"), 1U);
}

TEST_F(Lists, AVerticalListInsideAPagedOneLeavesSidewaysDragsAlone) {
    KvVertScrollView* view = KvVertScrollView::create(-10, {300, 200}, nullptr);
    view->getContainer()->setContentSize({300, 600});
    // Starts at the top of the content, at 200 - 600 = -400, which leaves the whole range for an
    // upward drag.
    view->setContentOffset(view->minContainerOffset());
    place(view, {100, 100});
    const float top = view->getContentOffset().y;

    // This drag goes 80 points sideways and 20 up, so the vertical view does not move. The second
    // one goes 10 sideways and 80 up and does scroll it.
    finger.down({200, 200});
    finger.move({240, 210});
    finger.move({280, 220});
    finger.up();
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top);

    finger.down({200, 150});
    finger.move({205, 190});
    finger.move({210, 230});
    finger.up();
    EXPECT_GT(view->getContentOffset().y, top);
}

TEST_F(Lists, TheTextFieldTakesTypedTextOverItsGreyPlaceholder) {
    KvEditBox* field = KvEditBox::create({300, 50}, Scale9Sprite::create("public/public_lbl_bg.png"), nullptr, nullptr);
    ASSERT_NE(field, nullptr);
    field->setPlaceHolder("请输入账号");
    place(field, {480, 320});
    EXPECT_EQ(field->getPosition(), Point(480, 320));
    EXPECT_EQ(field->boundingBox().center(), Point(480, 320)) << "placed by its centre";
    EXPECT_EQ(field->getDisplayedText(), "请输入账号");
    EXPECT_EQ(field->getLabel()->getColor(), KvEditBox::kPlaceholderColour);

    finger.tap({480, 320});
    EXPECT_TRUE(field->hasFocus());
    // Typing follows the tap that gave the field its focus. The placeholder is shown text and not
    // content, so the field holds just the typed characters afterwards.
    field->insertText("侠客");
    EXPECT_EQ(field->getText(), "侠客");
    EXPECT_EQ(field->getLabel()->getColor(), kWhite);
    EXPECT_EQ(field->getLabel()->getFontSize(), KvEditBox::kFontSize);
}

TEST_F(Lists, ATextFieldShowsItsHighlightedBackgroundWhileItHasTheKeyboard) {
    KvEditBox* field = KvEditBox::create({300, 50}, Scale9Sprite::create("public/public_lbl_bg.png"),
                                         Scale9Sprite::create("public/public_num_bg.png"), nullptr);
    place(field, {480, 320});
    EXPECT_TRUE(field->getNormalBackground()->isVisible());
    EXPECT_FALSE(field->getHighlightedBackground()->isVisible());
    finger.tap({480, 320});
    EXPECT_FALSE(field->getNormalBackground()->isVisible());
    EXPECT_TRUE(field->getHighlightedBackground()->isVisible());
    // The highlighted background is stretched to the field's size, so swapping the two does not
    // change how large the field looks.
    EXPECT_EQ(field->getHighlightedBackground()->getContentSize(), Size(300, 50));
    // Giving up the keyboard swaps the backgrounds back, which shows that the change follows the
    // focus and is not a lasting one.
    field->detachWithIME();
    EXPECT_TRUE(field->getNormalBackground()->isVisible());
    EXPECT_FALSE(field->getHighlightedBackground()->isVisible());
}
