/*
 * Checks the scrolling list that serves many items with few rows: where items are placed, how
 * large the content becomes, and which rows are refilled as the content moves. MakeList builds a
 * viewport, content, rows and an owning screen, and runs the list's Init. A test then sets the
 * item count, moves the content and steps frames. The list asks RowOwner to fill a row, and
 * RowOwner records the request as a pair of row and item, which the tests compare in order.
 * TestRow gets its position back from the list, so both sides of that exchange are covered.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/interface/UIButton.h"
#include "platform/interface/UIImage.h"
#include "platform/interface/UIScrollRect.h"
#include "view/interface/IScrollGrowItem.h"
#include "view/interface/IViewGroup.h"
#include "view/interface/KiroEventTrigger.h"
#include "view/interface/ScrollGrowItems.h"
#include "view/interface/ScrollGrowItemsOld.h"
#include "view/interface/UIButtonControl.h"
#include "view/interface/UIPanelControl.h"
#include "view/tests/ViewWidgetFixture.h"

namespace Kiro::Testing {
namespace {

using Platform::Vector2;
using View::IScrollGrowItem;
using View::ScrollGrowItems;
using View::ScrollGrowSettings;

// A row of a test list: it places itself where its list says and counts its set-ups.
class TestRow final : public View::Contol::UIPanelControl, public View::IScrollGrowItem {
public:
    int Inits = 0;

    void Init_Inner() override { ++Inits; }
    ScrollGrowItems* Parent() const override { return _parent; }
    void Parent(ScrollGrowItems* parent) override { _parent = parent; }
    Vector2 Size() const override { return _size; }
    void SetSize(Vector2 size) override { _size = size; }
    int32_t Index() const override { return _index; }
    void SetIndex(int32_t index) override { _index = index; }
    void EnsureValidFont() override {}
    // The position comes from the list's layout, so the parent must be set before this is called;
    // it is used without a check. The row's own z is kept because the layout has just two
    // coordinates.
    void MovePositionByIndex(int32_t index) override {
        const Vector2 at = _parent->ScrollItemLocalPosition(index);
        SetLocalPosition({at.X, at.Y, LocalPosition().Z});
        _index = index;
    }
    void SetDefaultData(ScrollGrowItems* parent, Vector2 size) override {
        _parent = parent;
        _size = size;
    }

private:
    ScrollGrowItems* _parent = nullptr;
    Vector2 _size;
    // A row that has not been placed yet has index -1, which is no valid item.
    int32_t _index = -1;
};

// The screen that owns a list: it notes which row it was asked to fill with which item.
class RowOwner final : public View::IViewGroup {
public:
    // Rows are held in order of creation, and a row's place in this vector is the number used in
    // Fills.
    std::vector<IScrollGrowItem*> Rows;
    std::vector<std::pair<int, int>> Fills;

    bool IsInit() override { return true; }
    ::Kiro::View::ViewGroupOverride ViewGroupOverride() override {
        return ::Kiro::View::ViewGroupOverride::Nothing;
    }
    K::View::ViewGroup::E ViewGroupKind() override { return K::View::ViewGroup::E::GameResult; }
    void Kiro_Spawn() override {}
    void Init(std::any, std::any, std::any, std::any) override {}
    void ViewViewGroup() override {}
    void UpdateScrollGrowItem(View::IScrollGrowItem* item, int32_t index) override {
        // The row is found by comparing pointers. An item that is not in Rows ends the search at
        // the size of the vector, so with eight rows it would be recorded as row 8 and fail the
        // comparison.
        int row = 0;
        while (row < static_cast<int>(Rows.size()) && Rows[static_cast<size_t>(row)] != item) ++row;
        Fills.emplace_back(row, index);
    }
    // Handing the record over and leaving an empty one lets each assertion cover just the fills
    // since the previous call.
    std::vector<std::pair<int, int>> TakeFills() { return std::exchange(Fills, {}); }
};

class ScrollGrowItemsTest : public ViewWidgetTest {
protected:
    // A viewport of 600 x 700 with its pivot at its top left, the content in it
    // anchored there, the list on the content with `rows` rows, owned by a screen.
    ScrollGrowItems* MakeList(int rows, const ScrollGrowSettings& settings) {
        Platform::GameObject* canvas = MakeCanvas();
        _viewport = Box(canvas, "Viewport", {15, 1000}, {600, 700});
        _viewport->Transform().SetPivot({0, 1});
        Platform::GameObject* content = Platform::GameObject::Create("Content", _viewport);
        content->Transform().SetAnchorMin({0, 1});
        content->Transform().SetAnchorMax({0, 1});
        content->Transform().SetPivot({0, 1});
        // The height of 1 is a recognisable starting value: the sizing tests expect it to survive
        // wherever the list must leave the height alone.
        content->Transform().SetSizeDelta({600, 1});
        _scrollRect = _viewport->AddComponent<Platform::UIScrollRect>();
        _scrollRect->SetContent(content);
        _scrollRect->SetHorizontal(false);
        // With unrestricted movement the scroll view does not pull the content back to its bounds,
        // so positions set by a test stay exactly as written.
        _scrollRect->SetMovementType(Platform::ScrollMovementType::Unrestricted);
        // Each call builds a new screen, and the members point at the latest one. A test that
        // makes several lists in a loop therefore reads the rows and fills of the current list.
        Owner = Platform::GameObject::Create("GameResult__VG")->AddComponent<RowOwner>();
        for (int k = 0; k < rows; ++k) {
            auto* row =
                Platform::GameObject::Create("Row" + std::to_string(k), content)->AddComponent<TestRow>();
            Owner->Rows.push_back(row);
        }
        ScrollGrowItems* list = content->AddComponent<ScrollGrowItems>();
        // Settings, references and the parent of each row are all in place before Init runs, since
        // Init collects and sets up the rows from them.
        list->_Inner_Settings() = settings;
        list->SetContents(&content->Transform());
        list->SetViewport(&_viewport->Transform());
        list->SetScrollRect(_scrollRect);
        list->SetViewGroupOwner(Owner);
        for (IScrollGrowItem* row : Owner->Rows) row->Parent(list);
        list->Init();
        return list;
    }

    // The gap is applied on both sides of an item, so neighbouring lines lie the item height plus
    // twice the gap apart: 100 and a gap of 5 give 110.
    static ScrollGrowSettings Vertical(int perLine, float itemHeight, float top = 0, float gap = 0) {
        ScrollGrowSettings s;
        s.PerLineCount = perLine;
        s.ItemSize = {200, itemHeight};
        s.StartTopSpace = top;
        s.TopBottomEmptySpace = gap;
        return s;
    }

    // A horizontal list of items 100 x 80, 10 from the left and 10 apart.
    static ScrollGrowSettings Across() {
        ScrollGrowSettings s;
        s.IsLeftRigthScroll = true;
        s.ItemSize = {100, 80};
        s.StartLeftSpace = 10;
        s.LeftRightEmptySpace = 5;
        return s;
    }

    // This writes the content's position directly, without any pointer event. A larger y means
    // further down the list, and the refills that follow from it come with the next Step.
    static void ScrollTo(ScrollGrowItems& list, float y) {
        list.Contents()->SetAnchoredPosition({list.Contents()->AnchoredPosition().X, y});
    }

    // The cast gives a TestRow for each entry because MakeList puts nothing else into Rows.
    std::vector<bool> RowsActive() const {
        std::vector<bool> active;
        for (IScrollGrowItem* row : Owner->Rows)
            active.push_back(dynamic_cast<TestRow*>(row)->Owner().ActiveSelf());
        return active;
    }

    RowOwner* Owner = nullptr;
    Platform::GameObject* _viewport = nullptr;
    Platform::UIScrollRect* _scrollRect = nullptr;
};

TEST_F(ScrollGrowItemsTest, ItemsAreLaidOutInLinesFromTheContentsCorner) {
    struct Case {
        const char* name;
        ScrollGrowSettings settings;
        int items;
        int index;
        Vector2 expected;
    };
    ScrollGrowSettings grid = Vertical(2, 100, 10, 5);
    grid.StartLeftSpace = 10;
    grid.LeftRightEmptySpace = 5;
    // Here the middle of the item is counted along x: item 2 lies at 10 + 2 * 110 + 50 = 280, and
    // the top space of 30 becomes y unchanged.
    ScrollGrowSettings across = Across();
    across.StartTopSpace = 30;
    // Two items on a line meant for three are centred by the number really present: with 110 from
    // one to the next they lie at -55 and 55.
    ScrollGrowSettings centredLine = Vertical(3, 80);
    centredLine.IsAlignCenterScroll = true;
    centredLine.ItemSize.X = 100;
    centredLine.LeftRightEmptySpace = 5;
    // Three items of 100 are shorter than the viewport of 700, so the list is centred in it and
    // the middle item lands at half its height, 350.
    ScrollGrowSettings centredList = Vertical(1, 100);
    centredList.IsAlignCenterScroll = true;
    const std::vector<Case> cases = {
        {"a grid cell", grid, 7, 3, {220, -170}},
        {"a simple list", Vertical(1, 100), 20, 4, {0, -450}},
        {"a horizontal list", across, 6, 2, {280, 30}},
        {"a short line centred on 0, left", centredLine, 2, 0, {-55, -40}},
        {"a short line centred on 0, right", centredLine, 2, 1, {55, -40}},
        {"a short list centred in the viewport", centredList, 3, 1, {0, 350}},
        {"no items per line", Vertical(0, 100), 5, 3, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollGrowItems* list = MakeList(4, c.settings);
        // The item count has to be set first, since the centred cases depend on how many items
        // there are.
        list->SetContentSizeByItemCount(c.items);
        EXPECT_EQ(list->ScrollItemLocalPosition(c.index), c.expected);
    }
}

TEST_F(ScrollGrowItemsTest, TheContentIsSizedToItsItems) {
    struct Case {
        const char* name;
        ScrollGrowSettings settings;
        int items;
        Vector2 size;
        float normPos;
    };
    // Two items need just 200, but a centred list takes at least the viewport's 700 so that there
    // is room to centre in.
    ScrollGrowSettings centred = Vertical(1, 100);
    centred.IsAlignCenterScroll = true;
    const ScrollGrowSettings across = Across();
    const std::vector<Case> cases = {
        {"two per line", Vertical(2, 100, 10, 5), 7, {600, 450}, 120},
        {"a simple list", Vertical(1, 100), 20, {600, 2000}, 100},
        {"a short centred list fills the viewport", centred, 2, {600, 700}, 100},
        {"a horizontal list", across, 3, {340, 1}, -120},
        {"no items per line keeps the size", Vertical(0, 100), 7, {600, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollGrowItems* list = MakeList(8, c.settings);
        // Seven items at two per line make four lines, the last one half full: 10 + 4 * 110 = 450.
        // The horizontal case gives 10 + 3 * 110 = 340 and leaves the height at 1.
        list->SetContentSizeByItemCount(c.items);
        EXPECT_EQ(list->Contents()->SizeDelta(), c.size);
        // The value is the start space plus one line with its gaps, 10 + 110 = 120, and is
        // negative for a horizontal list because its content moves to the left.
        EXPECT_EQ(list->NormPos(), c.normPos);
        EXPECT_EQ(list->ItemCount(), c.items);
    }
}

// Eight rows over twenty items: a scroll by one line refills one row, a jump
// refills every row (those past the last item take the first items again), a
// resting list does nothing, and a line back refills the line that came back.
TEST_F(ScrollGrowItemsTest, ScrollingRefillsTheRowsThatComeIntoView) {
    StartAppAndSettle();
    // The viewport of 700 shows seven lines of 100, and the eighth row covers the line that is
    // partly visible while scrolling.
    ScrollGrowItems* list = MakeList(8, Vertical(1, 100));
    list->SetContentSizeByItemCount(20);
    list->ForceUpdateIfShowings();
    EXPECT_EQ(Owner->TakeFills(), (std::vector<std::pair<int, int>>{
                                      {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}));
    Step(2);
    EXPECT_TRUE(Owner->TakeFills().empty());

    ScrollTo(*list, 150);
    Step();
    EXPECT_EQ(list->LastStartDisplayIndex(), 1);
    // The first visible item is now 150 / 100 = 1, so items 1 to 8 are needed. Row 0 has left at
    // the top and is the one free to take item 8, whose middle lies at -(8 * 100 + 50) = -850.
    EXPECT_EQ(Owner->TakeFills(), (std::vector<std::pair<int, int>>{{0, 8}}));
    EXPECT_EQ(dynamic_cast<TestRow*>(Owner->Rows[0])->LocalPosition().Y, -850);

    ScrollTo(*list, 1300);
    Step();
    EXPECT_EQ(list->LastStartDisplayIndex(), 13);
    // Items 13 to 20 are needed now. The row is the item number modulo the eight rows, so 13 goes
    // to row 5 and 16 to row 0; number 20 goes to row 4 and, past the twenty items, starts again
    // at item 0.
    EXPECT_EQ(Owner->TakeFills(),
              (std::vector<std::pair<int, int>>{
                  {5, 13}, {6, 14}, {7, 15}, {0, 16}, {1, 17}, {2, 18}, {3, 19}, {4, 0}}));

    // A shift of 0.005 is too small to count as movement, so nothing is refilled over three
    // frames.
    ScrollTo(*list, 1300.005f);
    Step(3);
    EXPECT_TRUE(Owner->TakeFills().empty());

    ScrollTo(*list, 1200);
    Step();
    // Going back to item 12 needs items 12 to 19, and seven of those are still in their rows. Just
    // row 4, which held the repeated item 0, is refilled, since 12 modulo 8 is 4.
    EXPECT_EQ(Owner->TakeFills(), (std::vector<std::pair<int, int>>{{4, 12}}));
}

TEST_F(ScrollGrowItemsTest, AListOfFewItemsHidesItsSpareRowsAndTracksNothing) {
    StartAppAndSettle();
    for (int items : {5, 0}) {
        SCOPED_TRACE(items);
        ScrollGrowItems* list = MakeList(8, Vertical(1, 100));
        list->SetContentSizeByItemCount(items);
        std::vector<bool> active(8, false);
        // One row is active for each item from the front, so five items leave rows 5 to 7 inactive
        // and an empty list hides all eight.
        for (int k = 0; k < items; ++k) active[static_cast<size_t>(k)] = true;
        EXPECT_EQ(RowsActive(), active);
        list->ForceUpdateIfShowings();
        // The forced update may record fills of its own; they are dropped so that the check below
        // covers scrolling alone.
        Owner->TakeFills();
        ScrollTo(*list, 250);
        Step(2);
        EXPECT_TRUE(Owner->TakeFills().empty());
        // A position of 250 would make item 2 the first one in a tracked list. Here the index
        // stays 0, as the rows already hold the whole list.
        EXPECT_EQ(list->LastStartDisplayIndex(), 0);
    }
}

// A list with no items per line, or no items, has nothing to divide by: every
// operation does nothing, also while its content moves.
TEST_F(ScrollGrowItemsTest, ListsWithoutItemsPerLineOrItemsDoNothing) {
    StartAppAndSettle();
    struct Case {
        const char* name;
        int perLine;
        int items;
    };
    for (const Case& c :
         std::vector<Case>{{"no items per line", 0, 20}, {"negative", -2, 20}, {"no items", 1, 0}}) {
        SCOPED_TRACE(c.name);
        ScrollGrowSettings settings = Vertical(c.perLine, 100);
        // The line count is zeroed and centring switched on as well, so that these paths also run
        // with nothing to divide by.
        settings.DisplayLineCount = 0;
        settings.IsAlignCenterScroll = true;
        ScrollGrowItems* list = MakeList(4, settings);
        list->SetContentSizeByItemCount(c.items);
        list->ForceUpdateIfShowings();
        for (int i : {0, 3, 7}) list->ForceUpdateIfShowing(i);
        EXPECT_EQ(list->ScrollItemLocalPosition(5), (Vector2{0, 0}));
        list->MoveToIndex(9);
        // The content goes down, further down and back up, so both scrolling directions are run.
        for (float y : {150.0f, 900.0f, 100.0f}) {
            ScrollTo(*list, y);
            Step();
        }
        EXPECT_TRUE(Owner->TakeFills().empty());
    }
}

TEST_F(ScrollGrowItemsTest, ScrollingByProgramMovesTheContentOnItsAxis) {
    struct Case {
        const char* name;
        ScrollGrowSettings settings;
        std::function<void(ScrollGrowItems&)> move;
        Vector2 expected;
    };
    const ScrollGrowSettings across = Across();
    const std::vector<Case> cases = {
        {"to an index", Vertical(1, 100, 10, 5), [](ScrollGrowItems& l) { l.MoveToIndex(3); }, {7, 340}},
        {"to an index of a grid",
         Vertical(2, 100, 10, 5),
         [](ScrollGrowItems& l) { l.MoveToIndex(5); },
         {7, 230}},
        {"to a negative index",
         Vertical(1, 100, 10, 5),
         [](ScrollGrowItems& l) { l.MoveToIndex(-3); },
         {7, 10}},
        {"across", across, [](ScrollGrowItems& l) { l.MoveToIndex(2); }, {-230, 9}},
        {"to the top", Vertical(1, 100), [](ScrollGrowItems& l) { l.MoveToTop(); }, {7, 0}},
        {"to the bottom", Vertical(1, 100), [](ScrollGrowItems& l) { l.MoveToBottom(); }, {7, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollGrowItems* list = MakeList(4, c.settings);
        list->SetContentSizeByItemCount(10);
        // Both coordinates start at values other than zero, so that a move which touches the other
        // axis shows: 7 must survive a vertical move and 9 a horizontal one.
        list->Contents()->SetAnchoredPosition({7, 9});
        c.move(*list);
        EXPECT_EQ(list->Contents()->AnchoredPosition(), c.expected);
    }
}

// The rows are the list's children, collected once; the controls among them are set up once.
TEST_F(ScrollGrowItemsTest, RowsAreCollectedOnceAndSetUp) {
    ScrollGrowItems* list = MakeList(3, Vertical(1, 100));
    // MakeList has already run Init, so this child arrives after the rows were collected. It is no
    // scroll item either, and the second Init must neither add it nor set up the rows again.
    Platform::GameObject::Create("Decoration", &list->Owner());
    list->Init();
    const std::vector<IScrollGrowItem*>& rows = list->Childes();
    ASSERT_EQ(rows.size(), 3u);
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k], Owner->Rows[k]);
        EXPECT_EQ(dynamic_cast<TestRow*>(rows[k])->Inits, 1);
    }
    EXPECT_EQ(list->Validity(App::ValidMode::Check), App::ValidResult::Success);
}

// A press on a row's button inside the list is reported, and the drag that
// follows it scrolls the list: the row's trigger hands drags to the list's
// scroll view.
TEST_F(ScrollGrowItemsTest, DragsThatStartOnARowButtonScrollTheList) {
    ScrollGrowItems* list = MakeList(1, Vertical(1, 100));
    list->SetContentSizeByItemCount(10);
    auto* row = dynamic_cast<TestRow*>(Owner->Rows[0]);
    Platform::GameObject& object = row->Owner();
    object.Transform().SetSizeDelta({200, 100});
    object.AddComponent<Platform::UIImage>();
    object.AddComponent<Platform::UIButton>();
    // The row's trigger needs to know its list; without that link a drag that begins on the button
    // would have no scroll view to go to.
    object.AddComponent<View::KiroEventTrigger>()->SetScrollGrowItems(list);
    auto* button = object.AddComponent<View::Contol::UIButtonControl>();
    std::vector<K::View::UIButtonEvent::E> reports;
    button->Init_Inner();
    // The callback refers to the local vector, so it is valid just as long as this test runs.
    button->ExternCallBack = [&](K::View::UIButtonEvent::E kind, int32_t) { reports.push_back(kind); };
    list->ForceUpdateIfShowings();
    // The centre is read after the list has been sized and updated, because the pointer has to
    // land on the row's final place.
    const Platform::Vector3 centre = object.Transform().Position();
    const Vector2 at{centre.X, centre.Y};

    Pointer(Platform::PointerEventKind::Down, at);
    Pointer(Platform::PointerEventKind::Move, at + Vector2{0, 30});
    Pointer(Platform::PointerEventKind::Move, at + Vector2{0, 60});
    Pointer(Platform::PointerEventKind::Up, at + Vector2{0, 60});

    using Event = K::View::UIButtonEvent::E;
    EXPECT_EQ(reports, (std::vector<Event>{Event::Press, Event::Up}));
    // The pointer moved 60 in total over two steps, and the content must follow by that full
    // distance. The small tolerance allows for rounding in the change of coordinates.
    EXPECT_NEAR(list->Contents()->AnchoredPosition().Y, 60, 1e-3);
}

// The older list computes with the same layout code, on the parent of its own
// object and the nearest scroll view above that.
TEST_F(ScrollGrowItemsTest, TheOlderListSizesItsContentAlike) {
    ScrollGrowItems* list = MakeList(2, Vertical(2, 100, 10, 5));
    // The older list sits one level below the content, so its parent is the very content that the
    // newer list uses, and the results can be read through that list.
    auto* old =
        Platform::GameObject::Create("Templete", &list->Owner())->AddComponent<View::ScrollGrowItemsOld>();
    // The cast limits the assignment to the settings part of the older list and leaves its other
    // fields untouched.
    static_cast<ScrollGrowSettings&>(*old) = Vertical(2, 100, 10, 5);
    EXPECT_EQ(old->NormPos, 100);
    old->SetContentSizeByItemCount(7);
    // The newer list was not given an item count here, so this size can come from the older list
    // alone.
    EXPECT_EQ(list->Contents()->SizeDelta(), (Vector2{600, 450}));
    EXPECT_EQ(old->NormPos, 120);
    // The content is 450 high and the viewport 700, so it does not need to scroll.
    EXPECT_FALSE(old->IsContentsLargeThanViewport());
}

}  // namespace
}  // namespace Kiro::Testing
