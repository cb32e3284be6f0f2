// Placeholders until the update check lands.
#include "update.h"

void startUpdateCheck() {}
void handleUpdateClick() {}
