// The state-dependent texts of the window.
#include "ui/view/content.h"

#include "base/outside_text.h"
#include "base/settings.h"
#include "base/texts.h"
#include "ui/view/number_texts.h"
#include "update/version.h"

std::string updateLabel(const View& view) {
    std::string version = std::string("v") + appVersion;
    switch (view.Update) {
    case updateChecking:
        return textUpdateChecking;
    case updateUpToDate:
        return version + textUpdateUpToDate;
    case updateAvailable:
        // The manifest's text, cleaned as all outside text is before it is drawn or read, and
        // set apart from ours.
        return textUpdateAvailable + isolateOutsideText(cleanOutsideText(shownVersion(view.LatestVersion)));
    case updateFailed:
        return version + textUpdateFailed;
    case updateIdle:
        break;
    }
    return version + textUpdateIdle;
}

std::array<StatCard, statCardCount> statCards(const View& view) {
    const StatusSummary& summary = view.Summary;
    return {{
        {textStatServersLabel, countPairText(summary.Online, static_cast<int64_t>(view.Rows.size())),
         textStatServersNote},
        {textStatPlayersLabel, countPairText(summary.Players, summary.Max), textStatPlayersNote},
        {textStatPingLabel, averagePingText(summary.AveragePing), textStatPingNote},
    }};
}

RowColumns rowColumns(const ServerStatus& status) {
    switch (status.State) {
    case serverOnline:
        return {status.Map, countPairText(status.Players, status.Max), pingText(status.PingMS), true};
    case serverOffline:
        return {textRowOffline, textNone, textNone};
    case serverNotQueried:
        break;
    }
    return {textRowChecking, textNone, textNone};
}

std::string compactLine(const ServerStatus& status) {
    switch (status.State) {
    case serverOnline:
        return compactOnlineText(status.Map, status.Players, status.Max, status.PingMS);
    case serverOffline:
        return textRowOfflineLine;
    case serverNotQueried:
        break;
    }
    return textRowCheckingLine;
}

std::string footerText(const View& view) {
    const WaitNotice& notice = view.Notice;
    const std::string name = notice.Server >= 0 && static_cast<size_t>(notice.Server) < servers.size()
                                 ? servers[static_cast<size_t>(notice.Server)].Name
                                 : std::string();
    switch (notice.Kind) {
    case WaitNoticeKind::Waiting:
        return waitingText(name, notice.Players, notice.Max);
    case WaitNoticeKind::Offline:
        return waitingOfflineText(name);
    case WaitNoticeKind::Joining:
        return joiningText(name);
    case WaitNoticeKind::Expired:
        return waitExpiredText(name);
    case WaitNoticeKind::None:
        break;
    }
    return view.Refreshing ? textRefreshRunning : textRefreshIdle;
}

bool footerGood(const View& view) {
    switch (view.Notice.Kind) {
    case WaitNoticeKind::Joining:
        return true;
    case WaitNoticeKind::Waiting:
    case WaitNoticeKind::Offline:
    case WaitNoticeKind::Expired:
        return false;
    case WaitNoticeKind::None:
        break;
    }
    return !view.Refreshing;
}

std::vector<PlayerLine> playerCardLines(const PlayerList& list) {
    switch (list.State) {
    case DetailState::Answered:
        break;
    case DetailState::Unavailable:
        return {{textPlayersUnavailable, "", ""}};
    case DetailState::NotAsked:
    case DetailState::Loading:
        return {{textPlayersLoading, "", ""}};
    }
    if (list.Players.empty()) return {{textPlayersEmpty, "", ""}};
    std::vector<PlayerLine> lines;
    for (size_t i = 0; i < list.Players.size() && i < playerLinesShown; ++i) {
        const Player& p = list.Players[i];
        lines.push_back({p.Name, std::to_string(p.Score), playerTimeText(p.Seconds)});
    }
    if (list.Players.size() > playerLinesShown) {
        lines.push_back({textPlayersMore + std::to_string(list.Players.size() - playerLinesShown), "", ""});
    }
    return lines;
}

std::string rulesLine(const ServerRules& rules) {
    if (rules.State != DetailState::Answered) return "";
    std::string text;
    if (!rules.NextMap.empty()) text = textRulesNextMap + isolateOutsideText(rules.NextMap);
    if (!rules.TimeLeft.empty()) {
        if (!text.empty()) text += textRulesJoin;
        text += textRulesTimeLeft + isolateOutsideText(rules.TimeLeft);
    }
    return text;
}

bool gameFound(const View& view) {
    return !(view.SelectedGame == gameCS16 ? view.Paths.CS16 : view.Paths.CS2).empty();
}
