// The three pages of the content area and the server row they share.
#pragma once
#include <cstdint>

#include "theme.h"

// Each page draws its footer line as its last step.
void drawOverview(DcHandle dc);
void drawServers(DcHandle dc);
void drawTools(DcHandle dc);

// One server row with its top edge at top: detailed (servers page) or compact (overview).
// The caller holds the read lock of statusLock; index is a valid catalogue position.
void drawServerRow(DcHandle dc, int64_t index, int top, bool detailed);
