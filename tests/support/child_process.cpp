/*
 * Starts a program with a socket on each of its standard streams and talks to it from one thread.
 * All waiting goes through ReadSome, which watches output and errors together, so a program that
 * fills one while the caller waits for the other does not get stuck. A descriptor of -1 means
 * closed and an id of 0 means already reaped, and cleaning up relies on both.
 */
#include "support/child_process.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <utility>

namespace {

void Close(int& file) {
    // Setting -1 makes a second call harmless; the number may by then belong to another file.
    if (file >= 0) close(std::exchange(file, -1));
}

void ReadInto(int& file, std::string& text) {
    char buffer[4096];
    const ssize_t count = read(file, buffer, sizeof buffer);
    // Zero is the end of the stream and a negative count an error; both close it for good.
    if (count <= 0) return Close(file);
    text.append(buffer, count);
}

}  // namespace

std::string ProgramPath(const std::string& name) {
    // From /build/tests, the name "tool" gives /build/tool.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(std::vector<std::string> command) {
    // Sockets stand for pipes, so that writing to a program that has ended raises no signal.
    int* const ours[] = {&inputPipe, &outputPipe, &errorPipe};
    int theirs[3] = {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int stream = 0; stream < 3; ++stream) {
        int ends[2] = {-1, -1};
        // Close-on-exec keeps our ends out of the child; holding its own input open, it would
        // never see that input end. The copies made by dup2 lose the flag and stay.
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
        *ours[stream] = ends[0];
        theirs[stream] = ends[1];
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    }

    // The extra element stays null and ends the argument list.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With these left open here, reading would never reach an end after the program has gone.
    for (int& file : theirs) Close(file);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
    if (id != 0) {
        kill(id, SIGKILL);
        Reap();
    }
    for (int* file : {&inputPipe, &outputPipe, &errorPipe}) Close(*file);
}

void ChildProcess::Write(std::string_view input) {
    send(inputPipe, input.data(), input.size(), MSG_NOSIGNAL);
}

int ChildProcess::Finish() {
    Close(inputPipe);
    while (ReadSome()) {
    }
    // A stream still open means that ReadSome gave up on a silent program. Killing it keeps Reap
    // from waiting forever, and the result is then 128 + 9 = 137.
    if (outputPipe >= 0 || errorPipe >= 0) kill(id, SIGKILL);
    return Reap();
}

bool ChildProcess::Await(const std::string& stream, std::string_view text) {
    // Searches from the beginning each time, so text that came earlier counts, and so does text
    // split between two reads.
    while (stream.find(text) == std::string::npos) {
        if (!ReadSome()) return false;
    }
    return true;
}

bool ChildProcess::AwaitOutputLines(std::size_t count) {
    while (static_cast<std::size_t>(std::ranges::count(output, '\n')) < count) {
        if (!ReadSome()) return false;
    }
    return true;
}

bool ChildProcess::ReadSome() {
    constexpr int kPatienceMilliseconds = 60'000;
    // poll skips negative descriptors, so a closed stream can stay in the list.
    pollfd streams[] = {{outputPipe, POLLIN, 0}, {errorPipe, POLLIN, 0}};
    if ((outputPipe < 0 && errorPipe < 0) || poll(streams, 2, kPatienceMilliseconds) <= 0) return false;
    if (streams[0].revents) ReadInto(outputPipe, output);
    if (streams[1].revents) ReadInto(errorPipe, errors);
    return true;
}

int ChildProcess::Reap() {
    int status = 0;
    // Clearing id keeps the destructor from killing a process that has since been given the same
    // number.
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
