// The window's texts that carry numbers.
#include "ui/view/number_texts.h"

#include <cstdio>

#include "base/outside_text.h"
#include "base/texts.h"
#include "ui/view/questions.h"
#include "ui/view/view.h"

std::string appBadgeText(Game game) {
    return "STEAM APP " + std::to_string(steamAppID(game));
}

std::string serversMenuLabel(int64_t count) {
    return "HERNÉ SERVERY  ·  " + std::to_string(count);
}

std::string countPairText(int64_t first, int64_t second) {
    return std::to_string(first) + " / " + std::to_string(second);
}

std::string pingText(int64_t pingMS) {
    return std::to_string(pingMS) + " ms";
}

std::string averagePingText(int64_t pingMS) {
    return pingMS > 0 ? pingText(pingMS) : textNone;
}

std::string addressText(const std::string& host, int64_t port) {
    return host + ":" + std::to_string(port);
}

std::string playerTimeText(int64_t seconds) {
    const long long hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    char text[32];
    if (hours == 0) {
        std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest);
    }
    return text;
}

std::string compactOnlineText(const std::string& map, int64_t players, int64_t max,
                              int64_t pingMS) {
    return isolateOutsideText(map) + " · " + std::to_string(players) + "/" + std::to_string(max) + " hráčov · " +
           pingText(pingMS);
}

std::string waitingText(const std::string& name, int64_t players, int64_t max) {
    return "Čakám na voľné miesto: " + name + " (" + std::to_string(players) + "/" + std::to_string(max) + ")…";
}

std::string waitingOfflineText(const std::string& name) {
    return "Čakám na voľné miesto: " + name + " (" + textRowOffline + ")…";
}

std::string joiningText(const std::string& name) {
    return "Voľné miesto na " + name + " — pripájam…";
}

std::string waitExpiredText(const std::string& name) {
    return "Čakanie na " + name + " skončilo po " + std::to_string(slotWaitLimit.count()) + " minútach.";
}

std::string fullServerQuestion(const std::string& name, int64_t players, int64_t max) {
    return "Server " + name + " je plný (" + std::to_string(players) + "/" + std::to_string(max) + ").";
}
