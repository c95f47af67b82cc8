// A process id that no process holds, for the tests of what a file writer leaves behind when its
// process is gone.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gusherton::testing {

// The id of a process that has ended and been reaped.
inline pid_t GonePid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

}  // namespace gusherton::testing
