// One update check from request to verdict, without touching the shared state.
#pragma once
#include <string>

#include "base/state.h"
#include "update/http.h"

// The verdict on a response: updateAvailable (a newer version with a safe download address) or
// updateUpToDate with the decoded manifest, or updateFailed with an empty one; and why, for the
// check's diagnostic line.
struct Judgement {
    UpdateSnapshot Verdict;
    std::string Reason;
};
Judgement judgeResponse(const HttpResponse& response);
