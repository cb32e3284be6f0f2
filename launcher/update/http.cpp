// The request's fixed headers, shared by every twin of fetchManifest.
#include "http.h"

#include "base/settings.h"

std::vector<HttpHeader> manifestRequestHeaders() {
    return {
        {"User-Agent", std::string("Kavrin-GameLauncher/") + appVersion},
        {"Accept", "application/json"},
        {"Cache-Control", "no-cache"},
    };
}
