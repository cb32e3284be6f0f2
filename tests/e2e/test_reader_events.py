"""What a screen reader is told, heard as NVDA and JAWS hear it: an out-of-context WinEvent hook
on the launcher's process from another process (standins/win/winevent_log.exe). A status
refresh tells of the children whose names it changed and of no other: with equal results the
footer's alone; one server's new map, that row's; a Tab move is one focus event.

The refresh timer's own refresh (every 30 s) may land inside a stage: it tells the footer and
nothing else, so the footer's events are counted apart from the others'."""

import harness
from harness import GREEN, Session, footer_is, read_children, start_a2s

# The Counter-Strike 1.6 servers answer at once, all but one with garbage (an offline row, the
# same every time); AWP is online, its row the one whose map changes.
COMMUNITY = [f"{port} garbage" for port in (27015, 27016, 27017, 27019, 27020, 27021)] + [
    "27018 source map=awp_map players=3 max=16",
    "27022 garbage",
]

AT_REST = "● Automatické obnovenie serverov je aktívne"
REFRESHING = "● Obnovujem LIVE stav serverov…"
LOGGER = harness.STANDINS / "winevent_log.exe"


def children(session, name):
    """The reader's children as {child id: name}."""
    code, rows = read_children(session, name=name)
    assert code == 0, rows
    return {str(i): row[1] for i, row in enumerate(rows) if i > 0}


def events_while(session, app, until, *keys, name):
    """The events the hook hears while the keys are pressed, until an event's name begins with
    until (30 s at most), as (event, child id, name); kept as build/e2e/shots/NAME.txt."""
    watcher = session.background(["wine", LOGGER, 30, until], ready="watching")
    app.keys(*keys, settle=0.1)
    lines = session.output(watcher, timeout=40)
    harness.SHOTS.mkdir(parents=True, exist_ok=True)
    (harness.SHOTS / f"{name}.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")
    events = [tuple(line.split("\t")) for line in lines if line and line != "watching"]
    assert any(len(e) > 2 and e[2].startswith(until) for e in events), (until, events)
    return events


def refresh_heard(session, app, name):
    """F5 heard: the child ids whose names the refresh changed, as the events say, beside those
    whose names differ between the reader's readings before and after it; and the footer's id."""
    before = children(session, f"{name}-before")
    events = events_while(session, app, AT_REST, "F5", name=name)
    after = children(session, f"{name}-after")
    assert not [e for e in events if e[0] in ("reorder", "show", "focus")], events
    footer = next(i for i, n in after.items() if n.startswith(AT_REST))
    told = [e[1] for e in events if e[0] == "name"]
    differ = sorted(i for i in after if before.get(i) != after[i])
    return told, differ, footer, after


def test_a_reader_hears_what_changed():
    with Session("reader-events") as s:
        control = s.dir / "a2s-control"
        start_a2s(s, *COMMUNITY, control=control)
        app = s.launch()
        app.wait_for(footer_is(GREEN), "events-start", timeout=8)
        app.click(*harness.MENU_SERVERS)
        app.wait_for(lambda sh: sh.pixel(*harness.FILL_SERVERS) == harness.BLUE, "events-servers",
                     what="the servers page")

        # Results equal to the last ones: the footer (running, then at rest), only the online
        # row besides when its ping moved.
        told, differ, footer, _ = refresh_heard(s, app, "events-unchanged")
        assert footer in told, told
        assert sorted(t for t in told if t != footer) == differ, (told, differ)
        assert len(differ) <= 1, differ

        # AWP's map changed: its row is told, with the footer; no other child.
        harness.set_a2s(control, "27018 map=de_aztec")
        told, differ, footer, after = refresh_heard(s, app, "events-map")
        awp = [i for i in differ if after[i].startswith("Kavrin AWP, localhost:27018, \u2068de_aztec\u2069")]
        assert len(awp) == 1 and differ == awp, (differ, after)
        assert footer in told, told
        assert sorted(t for t in told if t != footer) == awp, (told, differ)

        # A Tab move: one focus event, on the target after the servers button (the click gave
        # it the focus), and nothing else.
        moved = events_while(s, app, "SLOVENČINA + TAB", "Tab", name="events-tab")
        others = [e for e in moved if not (e[0] == "name" and e[1] == footer)]
        tools = next(i for i, n in after.items() if n == "SLOVENČINA + TAB")
        assert others == [("focus", tools, "SLOVENČINA + TAB")], moved
        app.close()
