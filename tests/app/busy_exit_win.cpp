// A process that ends while eight threads allocate and free without pause, as the launcher may
// end while its background work runs. With "crt" it returns from main instead of ending itself
// (the CRT's exit), to show what the end is guarding against.
#include <windows.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/process_end.h"

int main(int argc, char** argv) {
    for (int i = 0; i < 8; ++i) {
        std::thread([] {
            for (;;) {
                std::vector<std::string> texts;
                for (int k = 0; k < 100; ++k) texts.emplace_back(std::string(100 + k, 'x'));
            }
        }).detach();
    }
    Sleep(50);
    if (argc > 1 && std::strcmp(argv[1], "crt") == 0) return 0;
    endThisProcess(0);
}
