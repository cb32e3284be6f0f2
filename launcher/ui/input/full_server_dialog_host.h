// Host twin of the full server's question: records each question and answers as the test chose.
#pragma once
#include <string>
#include <vector>

#include "ui/input/full_server_dialog.h"

// The questions asked since the last take.
std::vector<std::string> takeFullServerQuestions();
// The answer from now on (Cancel until set).
void setFullServerAnswer(FullServerChoice answer);
