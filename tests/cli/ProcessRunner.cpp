/*
 * Starts a child program, collects what it writes to standard output and standard error, and
 * reports how it ended. RunProcess opens two pipes and forks; the child points its output at the
 * write ends and execs, while the parent closes its own write ends, lets Drain read until both
 * pipes reach end of file and only then waits for the child. If a pipe or the fork fails,
 * ExitStatus stays -1.
 */
#include "ProcessRunner.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
// Reads both pipes together, so a child that fills one never blocks on it.
void Drain(int outFd, int errFd, std::string& out, std::string& err) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = 2;
    char chunk[4096];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                sinks[i]->append(chunk, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                // poll ignores an entry whose descriptor is negative, so the finished pipe no
                // longer wakes the loop.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}
}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& command,
                         const EnvironmentOverrides& environment) {
    ProcessResult result{-1, {}, {}};
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0) return result;
    if (pipe(errPipe) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return result;
    }
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(outPipe[1]);
        close(errPipe[0]);
        close(errPipe[1]);
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        execvp(argv[0], argv.data());
        const char* reason = std::strerror(errno);
        (void)!write(STDERR_FILENO, reason, std::strlen(reason));
        // _exit leaves out the atexit handlers and stdio buffers that fork copied from the parent;
        // 127 is also the shell's status for a command not found.
        _exit(127);
    }
    // If the parent kept a write end open, read could not report end of file and Drain would wait
    // forever.
    close(outPipe[1]);
    close(errPipe[1]);
    Drain(outPipe[0], errPipe[0], result.Out, result.Err);
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid)
        result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}
