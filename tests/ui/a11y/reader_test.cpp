// What a screen reader is told: which elements are its children (their names and places are the
// element list's, tests/ui/view/elements_test.cpp), and which child a point or a focus names.
#include <gtest/gtest.h>

#include "../../support/views.h"
#include "ui/a11y/reader.h"
#include "ui/view/focus_order.h"

namespace {

using K = ActionKind;

Elements childrenOf(const View& view) {
    return readerChildren(elements(view));
}

// The mixed statuses with Steam and Counter-Strike 1.6 found and the version up to date.
ViewState detected(Game game, Page page) {
    ViewState s = mixed(game, page);
    s.Paths.Steam = "C:\\Steam";
    s.Paths.CS16 = "C:\\Steam\\steamapps\\common\\Half-Life";
    s.Update.State = updateUpToDate;
    return s;
}

// The reader hears exactly the shown Buttons and Texts, in the list's order: the header link
// (mouse only) and what the view hides are left out; the buttons are the Tab order's.
TEST(AccessibleChildren, theShownButtonsAndTextsOfTheList) {
    ViewState state = detected(gameCS16, pageServers);
    state.Focus = {K::Connect, 0};
    const Elements list = elements(viewOf(state));
    const Elements children = readerChildren(list);
    std::vector<Action> buttons;
    size_t next = 0;
    for (const Element& e : list) {
        bool heard = e.Shown && e.Role != ElementRole::MouseOnly;
        if (!heard) continue;
        ASSERT_LT(next, children.size());
        EXPECT_EQ(children[next].Name, e.Name);
        EXPECT_EQ(children[next].Area, e.Area) << e.Name;
        if (e.Role == ElementRole::Button) buttons.push_back(e.Does);
        ++next;
    }
    EXPECT_EQ(next, children.size());
    EXPECT_EQ(buttons, focusOrder(list));
    EXPECT_EQ(focusedChildId(children), childIdOf(children, {K::Connect, 0}));
    EXPECT_EQ(focusedChildId(readerChildren(elements(viewOf(detected(gameCS16, pageServers))))), 0)
        << "no focus";
    int row6 = childIdOf(children, {K::Connect, 6}) - 1;
    ASSERT_GT(row6, 0);
    EXPECT_EQ(children[static_cast<size_t>(row6) - 1].Area, rowBox(serverRowTop(6)))
        << "the row's text comes right before its button";
    EXPECT_EQ(children.front().Area, steamBox);
    EXPECT_EQ(children.back().Area, footerNotice);
}

TEST(AccessibleChildren, idsOfAFocusAndOfAPoint) {
    const Elements children = childrenOf(viewOf(detected(gameCS16, pageOverview)));
    struct Case {
        int X, Y;
        std::string Name; // empty: the client itself
    };
    const Case cases[] = {
        {1000, 490, "PRIPOJIŤ, Kavrin Public"},
        {500, 490, "Kavrin Public, de_dust2, 10 / 32, 12 ms"},
        {100, 200, "Counter-Strike 1.6"},
        {1000, 50, "STEAM KLIENT PRIPRAVENÝ"},
        {400, 370, "SERVERY ONLINE, 2 / 7, LIVE A2S stav"},
        {58, 50, ""},
        {600, 150, ""},
    };
    for (const Case& c : cases) {
        int id = childAt(children, c.X, c.Y);
        EXPECT_EQ(id == 0 ? "" : children[static_cast<size_t>(id) - 1].Name, c.Name)
            << c.X << ", " << c.Y;
    }
    EXPECT_EQ(childIdOf(children, {K::SelectCS16}), 2);
    EXPECT_EQ(childIdOf(children, {K::Connect, 0}), 15);
    EXPECT_EQ(childIdOf(children, {K::Refresh}), 0) << "not on the overview";
    EXPECT_EQ(childIdOf(children, {}), 0);
}

} // namespace
