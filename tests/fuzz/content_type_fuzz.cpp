// Fuzz target: the media type a manifest must come with. The input is the Content-Type header.
#include <string>

#include "fuzz_support.h"
#include "update/check.h"

namespace {

constexpr const char* manifestBody =
    R"({"latest_version":"99.0","download_url":"https://localhost:8443/na-stiahnutie"})";

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return lower;
}

std::string asciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    return upper;
}

UpdateState verdictWith(const std::string& contentType) {
    return judgeResponse(HttpResponse{true, 200, contentType, manifestBody}).Verdict.State;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string contentType(asText(data, size));
    // The rule as written for the header: lower-cased, it contains "application/json".
    const bool json = asciiLower(contentType).find("application/json") != std::string::npos;
    const UpdateState verdict = verdictWith(contentType);
    require(verdict == (json ? updateAvailable : updateFailed),
            "a manifest is read exactly when its media type contains application/json, in any case");
    require(verdictWith(asciiUpper(contentType)) == verdict, "letter case never changes the verdict");
    require(verdictWith("application/json; " + contentType) == updateAvailable,
            "parameters after application/json are never read");
    return 0;
}
