// Host twin of fetchManifest: the native build has no HTTP client, so every fetch is a
// transport failure. Tests hand the check fetches of their own.
#include "update/http.h"

HttpResponse fetchManifest(const std::string&, Deadline) {
    return HttpResponse{};
}
