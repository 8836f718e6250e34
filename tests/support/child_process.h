#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the built program of that name lies.
std::string ProgramPath(const std::string& name);

// A running program, with pipes to its three streams. It is killed if it is still running when this goes.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    int Id() const { return id; }
    void Write(std::string_view input);

    // Read on until the stream holds that text. False if the program ends or falls silent for a minute first.
    bool AwaitOutput(std::string_view text) { return Await(output, text); }
    bool AwaitError(std::string_view text) { return Await(errors, text); }
    // Read on until the output holds that many whole lines; false as above.
    bool AwaitOutputLines(std::size_t count);
    // Ends its input and reads to the end. Returns its exit status, or 128 plus the signal that ended it.
    int Finish();

    std::string output, errors;

private:
    bool Await(const std::string& stream, std::string_view text);
    bool ReadSome();
    int Reap();

    int id = 0;
    int inputPipe = -1, outputPipe = -1, errorPipe = -1;
};
