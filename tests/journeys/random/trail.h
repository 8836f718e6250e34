#pragma once

#include <cstdint>
#include <deque>
#include <string>

// The last things a player did. While one exists, whatever ends the process early prints it first.
class Trail {
public:
    explicit Trail(std::uint64_t seed);
    ~Trail();
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;

    void BeginAction() { ++actions; }
    int Actions() const { return actions; }
    void Note(const std::string& deed);

    // To standard error, with how to replay the run. It takes no memory, so a signal handler may call it.
    void Print() const;

private:
    const std::uint64_t seed;
    int actions = 0;
    std::deque<std::string> deeds;
};
