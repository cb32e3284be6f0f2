// One update check from request to verdict, without touching the shared state.
#pragma once
#include <string>

#include "base/state.h"
#include "update/http.h"

// The verdict on a response: updateAvailable (a newer version with a safe download address) or
// updateUpToDate with the decoded manifest, or updateFailed with an empty one.
UpdateSnapshot judgeResponse(const HttpResponse& response);

// Starts the deadline, fetches url with fetch and judges the answer. The background check
// passes updateManifestURL; tests pass their own stand-ins.
UpdateSnapshot checkManifest(FetchFn fetch, const std::string& url);
