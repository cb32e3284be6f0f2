// Host twin of the full server's question: no dialog, the test's answer.
#include "ui/input/full_server_dialog_host.h"

namespace {

struct DialogRecord {
    std::vector<std::string> Questions;
    FullServerChoice Answer = FullServerChoice::Cancel;
};

DialogRecord& dialogRecord = *new DialogRecord;

} // namespace

FullServerChoice askFullServer(const std::string& question) {
    dialogRecord.Questions.push_back(question);
    return dialogRecord.Answer;
}

std::vector<std::string> takeFullServerQuestions() {
    std::vector<std::string> taken;
    taken.swap(dialogRecord.Questions);
    return taken;
}

void setFullServerAnswer(FullServerChoice answer) {
    dialogRecord.Answer = answer;
}
