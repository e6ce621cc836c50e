// A bound on how long a part of a test may take. A hang (a read that waits
// for ever, a loop that never ends) then fails the test at once, naming what
// did not finish, instead of holding the run until the test runner's limit:
// past the bound the test program ends with a failure. One at a time.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

class Deadline {
public:
    Deadline(const std::string& what, unsigned seconds) {
        snprintf(Message(), kMessageSize, "FAILED: %s did not finish within %u s\n", what.c_str(), seconds);
        struct sigaction action;
        memset(&action, 0, sizeof action);
        action.sa_handler = OnAlarm;
        sigaction(SIGALRM, &action, nullptr);
        alarm(seconds);
    }
    ~Deadline() { alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    static constexpr size_t kMessageSize = 512;
    static char* Message() {
        static char message[kMessageSize];
        return message;
    }
    static void OnAlarm(int) {
        const char* message = Message();
        ssize_t written = write(STDERR_FILENO, message, strlen(message));
        (void)written;
        _exit(1);
    }
};
