// The exit code of a program the tests ran through system(): what it
// returned, or 128 + the signal that ended it, so that a runner killed from
// outside (or by a sanitizer's abort) never passes for one that returned 0.
#pragma once

#include <sys/wait.h>

inline int ExitCodeOf(int status) { return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status); }
