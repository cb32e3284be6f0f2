// The three pages of the content area and the server row they share; pure functions of the view.
#pragma once
#include "servers/catalogue.h"
#include "theme.h"
#include "view.h"

// Each page draws its footer line as its last step.
void drawOverview(DcHandle dc, const View& view);
void drawServers(DcHandle dc, const View& view);
void drawTools(DcHandle dc, const View& view);

// One server row with its top edge at top: detailed (servers page) or compact (overview).
void drawServerRow(DcHandle dc, const Server& server, const ServerStatus& status, int top,
                   bool detailed);
