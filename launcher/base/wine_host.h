// Host twin of runningUnderWine, for tests of what the launcher does under Wine.
#pragma once

// What runningUnderWine() answers from now on (false until set).
void setUnderWine(bool underWine);
