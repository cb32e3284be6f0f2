// Manifest decoding through nlohmann/json's SAX reader (no exceptions: errors arrive as calls).
#include "manifest.h"

#include <nlohmann/json.hpp>

#include "base/outside_text.h"
#include "base/white_space.h"

namespace {

using json = nlohmann::json;

struct Field {
    const char* Key;
    std::string UpdateManifest::*Text; // null for the one boolean
};

constexpr Field fields[] = {
    {"product", &UpdateManifest::Product},
    {"channel", &UpdateManifest::Channel},
    {"latest_version", &UpdateManifest::LatestVersion},
    {"setup_version", &UpdateManifest::SetupVersion},
    {"download_url", &UpdateManifest::DownloadURL},
    {"launcher_url", &UpdateManifest::LauncherURL},
    {"setup_url", &UpdateManifest::SetupURL},
    {"launcher_sha256", &UpdateManifest::LauncherSHA256},
    {"setup_sha256", &UpdateManifest::SetupSHA256},
    {"published_at", &UpdateManifest::PublishedAt},
    {"signed", nullptr},
};

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

const Field* findField(std::string_view key) {
    for (const Field& f : fields) {
        if (key == f.Key) return &f;
    }
    for (const Field& f : fields) {
        if (equalsIgnoringCase(key, f.Key)) return &f;
    }
    return nullptr;
}

// Receives the parser's events in document order. Depth 1 is the top-level object; anything
// deeper belongs to an unknown key and is only counted. Returning false stops the parse.
struct ManifestReader {
    UpdateManifest Manifest;
    int Depth = 0;
    const Field* Target = nullptr; // the field the next depth-1 value goes to

    bool atField() const { return Depth == 1 && Target != nullptr; }

    bool scalar(bool typeFits) {
        if (Depth == 0) return false; // top level is not an object
        bool ok = !atField() || typeFits;
        Target = nullptr;
        return ok;
    }
    bool text(std::string& value) {
        if (atField() && Target->Text != nullptr) Manifest.*(Target->Text) = value;
        return scalar(Target == nullptr || Target->Text != nullptr);
    }
    bool flag(bool value) {
        if (atField() && Target->Text == nullptr) Manifest.Signed = value;
        return scalar(Target == nullptr || Target->Text == nullptr);
    }
    bool open(bool isObject) {
        if (Depth == 0 && !isObject) return false;
        if (atField()) return false; // a container where a text or boolean belongs
        ++Depth;
        return true;
    }

    bool null() { return scalar(true); }
    bool boolean(bool value) { return flag(value); }
    bool number_integer(json::number_integer_t) { return scalar(false); }
    bool number_unsigned(json::number_unsigned_t) { return scalar(false); }
    bool number_float(json::number_float_t, const json::string_t&) { return scalar(false); }
    bool string(json::string_t& value) { return text(value); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& name) {
        if (Depth == 1) Target = findField(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

    bool close() {
        --Depth;
        Target = nullptr;
        return true;
    }
};

} // namespace

std::optional<UpdateManifest> decodeManifest(std::string_view body) {
    ManifestReader reader;
    // strict = false: the parser stops after the first complete value and never looks further.
    bool ok = json::sax_parse(body.begin(), body.end(), &reader, json::input_format_t::json, false);
    if (!ok) return std::nullopt;
    return reader.Manifest;
}

bool isSafeDownloadURL(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size() || !equalsIgnoringCase(url.substr(0, scheme.size()), scheme)) {
        return false;
    }
    // At every byte, not only at character starts: the shell turns invalid UTF-8 into U+FFFD
    // and reads a space or control that follows a stray byte as what it is. An invisible
    // character (a bidirectional control, a zero width) would make the address read as another.
    for (size_t i = 0; i < url.size(); ++i) {
        std::string_view rest = url.substr(i);
        if (controlAtStart(rest) > 0 || whiteSpaceAtStart(rest) > 0 ||
            defaultIgnorableAtStart(rest) > 0) {
            return false;
        }
    }
    std::string_view authority = url.substr(scheme.size());
    authority = authority.substr(0, authority.find_first_of("/?#"));
    size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (!host.empty() && host[0] == '[') {
        size_t end = host.find(']');
        return end != std::string_view::npos && end > 1;
    }
    return !host.empty() && host[0] != ':';
}
