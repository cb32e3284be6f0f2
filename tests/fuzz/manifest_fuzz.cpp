// Fuzz target: the manifest decoder, the download-address gate and the verdict on a response.
// The input is the response body.
#include <nlohmann/json.hpp>

#include <string>

#include "base/settings.h"
#include "fuzz_support.h"
#include "update/check.h"
#include "update/manifest.h"
#include "update/version.h"

namespace {

// The manifest written back as JSON, its keys in upper case when shout is set.
std::string encode(const UpdateManifest& m, bool shout) {
    nlohmann::ordered_json j = {
        {"product", m.Product},
        {"channel", m.Channel},
        {"latest_version", m.LatestVersion},
        {"setup_version", m.SetupVersion},
        {"download_url", m.DownloadURL},
        {"launcher_url", m.LauncherURL},
        {"setup_url", m.SetupURL},
        {"launcher_sha256", m.LauncherSHA256},
        {"setup_sha256", m.SetupSHA256},
        {"published_at", m.PublishedAt},
        {"signed", m.Signed},
    };
    if (!shout) return j.dump();
    nlohmann::ordered_json shouted;
    for (auto& [key, value] : j.items()) {
        std::string upper = key;
        for (char& c : upper) c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        shouted[upper] = value;
    }
    return shouted.dump();
}

bool startsWithHttpsModel(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i] >= 'A' && url[i] <= 'Z' ? char(url[i] - 'A' + 'a') : url[i];
        if (c != scheme[i]) return false;
    }
    return true;
}

bool holdsSpaceModel(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (spaceAtStartModel(text.substr(i)) > 0) return true;
    }
    return false;
}

void checkURLGate(std::string_view url) {
    bool safe = isSafeDownloadURL(url);
    if (!startsWithHttpsModel(url) || holdsSpaceModel(url) || holdsControlModel(url)) {
        require(!safe, "only https:// addresses free of white space and controls are safe");
    }
    if (!safe) return;
    // The host follows the user information ("user:password@"), if any, up to the path.
    std::string_view authority = url.substr(8, url.find_first_of("/?#", 8) - 8);
    std::string_view host = authority.substr(authority.rfind('@') + 1);
    require(!host.empty() && host[0] != ':', "a safe address names a host");
}

// The other way: an https:// address of visible ASCII alone is safe exactly when it names a
// host (after any "user:password@", up to the path; a bracketed one holds something), so a
// gate that refused every address fails. Made from the input's visible ASCII bytes, so every
// run meets such addresses.
void checkSafeURLIsOpened(std::string_view input) {
    std::string url = "https://";
    for (char c : input) {
        if (c > ' ' && c < 0x7F) url += c;
    }
    std::string_view authority = std::string_view(url).substr(8);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    std::string_view host = authority.substr(authority.rfind('@') + 1);
    const bool namesHost = host.starts_with('[') ? host.find(']') != std::string_view::npos && host.find(']') > 1
                                                 : !host.empty() && host[0] != ':';
    require(isSafeDownloadURL(url) == namesHost, "an https:// address of visible ASCII is safe when it names a host");
}

void checkFailed(const UpdateSnapshot& verdict, const char* what) {
    require(verdict.State == updateFailed, what);
    require(verdict.Manifest == UpdateManifest{}, "a failed check keeps no manifest");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(asText(data, size));
    checkURLGate(body);
    checkSafeURLIsOpened(body);

    std::optional<UpdateManifest> manifest = decodeManifest(body);
    if (manifest) {
        require(decodeManifest(body + "}{\"signed\":\"x\"} <html>") == manifest,
                "text after the first value is ignored");
        require(decodeManifest(encode(*manifest, false)) == manifest, "a manifest reads back");
        require(decodeManifest(encode(*manifest, true)) == manifest, "keys match in any case");
        checkURLGate(manifest->DownloadURL);
    }

    UpdateSnapshot verdict = judgeResponse(HttpResponse{true, 200, "application/json", body}).Verdict;
    if (!manifest) checkFailed(verdict, "a body that does not decode fails the check");
    if (verdict.State == updateFailed) {
        require(verdict.Manifest == UpdateManifest{}, "a failed check keeps no manifest");
    } else {
        require(verdict.State == updateAvailable || verdict.State == updateUpToDate,
                "a check ends available, up to date or failed");
        require(manifest.has_value(), "a verdict comes from a decoded manifest");
        UpdateManifest kept = *manifest;
        kept.LatestVersion = verdict.Manifest.LatestVersion;
        require(verdict.Manifest == kept, "the verdict keeps the decoded manifest, but for its version");
        require(!manifest->LatestVersion.empty() && !manifest->DownloadURL.empty(),
                "a verdict needs a version and an address");
        const std::string_view label = shownVersion(verdict.Manifest.LatestVersion);
        require(label.size() <= 32 && verdict.Manifest.LatestVersion.size() <= 33,
                "only the version's label is kept, at most 32 bytes");
        require(!holdsControlModel(label), "the version label holds no control character");
        // The manifest's own text against ours, by the independent model of the version rules.
        bool newer = newerModel(partsModel(manifest->LatestVersion), partsModel(appVersion));
        require(newer == (verdict.State == updateAvailable), "available exactly when newer");
        if (newer) require(isSafeDownloadURL(manifest->DownloadURL), "only a safe address is offered");
    }

    checkFailed(judgeResponse(HttpResponse{false, 200, "application/json", body}).Verdict,
                "a transport failure fails the check");
    checkFailed(judgeResponse(HttpResponse{true, 404, "application/json", body}).Verdict, "only 200 is read");
    checkFailed(judgeResponse(HttpResponse{true, 200, "text/html", body}).Verdict, "only JSON is read");
    return 0;
}
