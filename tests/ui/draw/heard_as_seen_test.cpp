// Heard as seen: in every kind of view, the texts the frame draws are, in drawing order, the
// lines of its shown elements in list order, each drawn at its line's place inside its
// element's rectangle, nothing else; and what a reader hears of an element is made of exactly
// the texts drawn in it.
#include "draw_lines.h"

#include "ui/a11y/reader.h"

namespace {

using namespace lines;

struct DrawnText {
    Rect Area;
    std::string Text;

    bool operator==(const DrawnText&) const = default;
};

void PrintTo(const DrawnText& t, std::ostream* out) {
    *out << rect(t.Area.Left, t.Area.Top, t.Area.Right, t.Area.Bottom) << " \"" << t.Text << "\"";
}

bool inside(const Rect& r, const Rect& area) {
    return area.Left <= r.Left && r.Right <= area.Right && area.Top <= r.Top && r.Bottom <= area.Bottom;
}

// What a reader must hear of element i, built from the texts drawn in it: each in drawing
// order, a player's score and time said as such, a map or a player's name set apart from the
// rest, and a row's PRIPOJIŤ followed by the first text drawn in the row it lies on.
std::string heardFrom(const Elements& list, size_t i, const std::vector<std::vector<DrawnText>>& drawn) {
    std::string name;
    auto append = [&name](const std::string& part) { name += name.empty() ? part : ", " + part; };
    const Element& e = list[i];
    for (size_t k = 0; k < drawn[i].size(); ++k) {
        const LineRole role = e.Lines[k].Role;
        const std::string& text = drawn[i][k].Text;
        if (e.Lines[k].Outside) {
            append(isolated(text));
            continue;
        }
        append(role == LineRole::Score ? "skóre " + text : role == LineRole::PlayTime ? "čas " + text : text);
    }
    if (e.Kind == ElementKind::ConnectButton) {
        for (size_t row = i; row-- > 0;) {
            if (list[row].Kind == ElementKind::ServerRow && inside(e.Area, list[row].Area)) {
                if (!drawn[row].empty()) append(drawn[row][0].Text);
                break;
            }
        }
    }
    return name;
}

void checkView(const View& view) {
    drawLog().clear();
    drawFrameOf(view);
    std::vector<DrawnText> texts;
    for (const DrawCall& c : drawLog()) {
        if (c.Op == "drawText") texts.push_back({{c.Left, c.Top, c.Right, c.Bottom}, c.Text});
    }
    drawLog().clear();
    const Elements list = elements(view);
    // Each shown element takes the next texts drawn, as many as it has lines.
    std::vector<std::vector<DrawnText>> drawn(list.size());
    size_t next = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const Element& e = list[i];
        if (!e.Shown) continue;
        for (const Line& line : e.Lines) {
            ASSERT_LT(next, texts.size()) << "element " << i << " draws less than its lines";
            const DrawnText& text = texts[next++];
            EXPECT_EQ(text, (DrawnText{line.Area, line.Text})) << "element " << i << " kind " << static_cast<int>(e.Kind);
            EXPECT_TRUE(inside(text.Area, e.Area)) << "\"" << text.Text << "\" outside element " << i;
            drawn[i].push_back(text);
        }
    }
    EXPECT_EQ(next, texts.size()) << "drawn in no element: \"" << (next < texts.size() ? texts[next].Text : "") << "\"";
    const ReaderChildren children = readerChildren(list);
    size_t child = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const Element& e = list[i];
        if (!e.Shown || (e.Role != ElementRole::Button && e.Role != ElementRole::Text)) continue;
        ASSERT_LT(child, children.size());
        const std::string heard = heardFrom(list, i, drawn);
        EXPECT_FALSE(heard.empty()) << "element " << i << " is heard as nothing";
        EXPECT_EQ(children[child].Name, heard) << "element " << i;
        ++child;
    }
    EXPECT_EQ(child, children.size());
}

std::vector<Player> players(int count) {
    std::vector<Player> out;
    for (int i = 0; i < count; ++i) out.push_back({"hráč " + std::to_string(i), 40 - i, 75 * i});
    return out;
}

// Both games, the three pages, the statuses of every kind of server (not asked, online with a
// map, with none, with a long one, offline), a refresh running or not, every state of the
// update button, a slot wait for every server with each of the footer's notices, and the player
// card in each of its states on every shown row, with and without its rules line.
TEST(HeardAsSeen, everyViewDrawsItsElementsLinesAndIsHeardByThem) {
    std::vector<ServerStatus> online16(servers.size());
    for (size_t i = 0; i < online16.size(); ++i) {
        online16[i] = online(i == 2 ? "de_a_very_long_map_name_that_does_not_fit_v2" : i == 4 ? "—" : "de_dust2",
                             static_cast<int64_t>(3 * i), 32, static_cast<int64_t>(4 + i));
    }
    const std::vector<std::vector<ServerStatus>> tables = {
        std::vector<ServerStatus>(servers.size()), mixed(cs16, ov).Table,
        std::vector<ServerStatus>(servers.size(), offline(40)), online16};
    const std::vector<PlayerList> cards = {
        {DetailState::NotAsked, {}, {}},       {DetailState::Loading, {}, {}},
        {DetailState::Unavailable, {}, {}},    {DetailState::Answered, {}, {}},
        {DetailState::Answered, players(3), {}}, {DetailState::Answered, players(13), {}},
    };
    const std::vector<ServerRules> rules = {
        {DetailState::NotAsked, "", "", {}},         {DetailState::Answered, "de_nuke", "12:34", {}},
        {DetailState::Answered, "de_nuke", "", {}},  {DetailState::Answered, "", "0:05", {}},
        {DetailState::Loading, "", "", {}},          {DetailState::Unavailable, "", "", {}},
    };
    const UpdateState updates[] = {updateIdle, updateChecking, updateUpToDate, updateAvailable, updateFailed};
    int views = 0;
    for (Game game : {cs16, cs2}) {
        for (Page page : {ov, sv, tl}) {
            for (size_t t = 0; t < tables.size(); ++t) {
                ViewState s{.SelectedGame = game, .ActivePage = page, .Refreshing = t % 2 == 1,
                            .Table = tables[t]};
                s.Paths = t == 3 ? DetectedPaths{"C:\\Steam", "C:\\HL", "C:\\CS2"} : DetectedPaths{};
                s.Update = {updates[(t + static_cast<size_t>(page)) % 5], UpdateManifest{}};
                s.Update.Manifest.LatestVersion = "1.9.0";
                SCOPED_TRACE(testing::Message() << "game " << static_cast<int>(game) << " page "
                                                << static_cast<int>(page) << " table " << t);
                checkView(viewOf(s));
                ++views;
                // A slot wait for each of the game's servers, its footer in each of its states.
                const WaitNoticeKind notices[] = {WaitNoticeKind::Waiting, WaitNoticeKind::Offline,
                                                  WaitNoticeKind::Joining, WaitNoticeKind::Expired};
                for (int64_t server : viewOf(s).Rows) {
                    View view = viewOf(s);
                    const WaitNoticeKind kind = notices[static_cast<size_t>(server) % 4];
                    const bool runs = kind == WaitNoticeKind::Waiting || kind == WaitNoticeKind::Offline;
                    view.WaitServer = runs ? server : -1;
                    view.Notice = {kind, server, 32, 32};
                    SCOPED_TRACE(testing::Message() << "wait " << server << " notice " << static_cast<int>(kind));
                    checkView(view);
                    ++views;
                }
                if (t != 1 && t != 3) continue; // a card needs an online server
                const View plain = viewOf(s);
                for (int64_t server : plain.Rows) {
                    for (size_t c = 0; c < cards.size(); ++c) {
                        const PlayerList& card = cards[c];
                        View view = plain;
                        view.CardServer = server;
                        view.Card.Players = card;
                        // Every list state meets every rules state across the rows.
                        view.Card.Rules = rules[(c + static_cast<size_t>(server)) % rules.size()];
                        SCOPED_TRACE(testing::Message() << "card " << server << " list "
                                                        << static_cast<int>(card.State) << " of "
                                                        << card.Players.size() << " rules "
                                                        << static_cast<int>(view.Card.Rules.State) << " "
                                                        << view.Card.Rules.NextMap);
                        checkView(view);
                        ++views;
                    }
                }
            }
        }
    }
    EXPECT_EQ(views, 3 * (4 + 4 * 7 + 2 * 7 * 6) + 3 * (4 + 4 * 1 + 2 * 1 * 6));
}

} // namespace
