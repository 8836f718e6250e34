/*
 * Reads a script line by line and turns each command into a call on the player. SplitWord cuts off
 * the command's name, the map from MakeCommands gives its handler, and the handler reads the rest
 * of the line through Argument. An unknown name or a bad argument is thrown as Failure and caught
 * around that one line, so the lines after it still run. Answers go out as JSON on one stream,
 * complaints on another.
 */
#include "drive/script.h"

#include <charconv>
#include <istream>
#include <map>
#include <ostream>

#include "engine/base/format.h"

namespace drive {
namespace {
using engine::Format;
using engine::Json;

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    // Blanks alone give npos, which substr would throw on, so they give empty text instead.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The first word, and all after the blank that ends it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // For blanks alone the search gives npos, and the min cuts that to the length, the most that
    // remove_prefix may take.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    const auto end = text.find_first_of(kBlanks);
    // Only one blank is dropped: "type  hi" with two blanks leaves " hi".
    return {text.substr(0, end), end == std::string_view::npos ? "" : text.substr(end + 1)};
}

std::optional<double> ParseNumber(std::string_view text) {
    constexpr double kLargest = 1e9;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "1.5x" is refused. The bound is negated so that NaN,
    // which from_chars can read and which fails every comparison, is refused too.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(number) <= kLargest))
        return std::nullopt;
    return number;
}

// What follows a command's name. Each reading throws Failure when it is something else.
struct Argument {
    std::string Text() const {
        if (Trimmed(raw).empty()) throw Failure("something must follow the command");
        return std::string(Trimmed(raw));
    }

    void None() const {
        if (!Trimmed(raw).empty()) throw Failure("nothing may follow the command");
    }

    double Seconds() const {
        const auto seconds = ParseNumber(Trimmed(raw));
        if (!seconds || *seconds < 0) throw Failure("a number of seconds must follow");
        return *seconds;
    }

    // "10 20" is a position; "10" or "10 20 30" is taken whole as a target's text. With nothing
    // given, Text throws.
    Point AsPoint() const {
        const auto [first, rest] = SplitWord(raw);
        const auto x = ParseNumber(first), y = ParseNumber(Trimmed(rest));
        return x && y ? Point(engine::Vector2(*x, *y)) : Point(Text());
    }

    bool Either(std::string_view yes, std::string_view no) const {
        if (Trimmed(raw) != yes && Trimmed(raw) != no) throw Failure(Format("'{}' or '{}' must follow", yes, no));
        return Trimmed(raw) == yes;
    }

    // A view into the line that RunScript holds, with its blanks kept, so it is valid only while
    // the handler runs.
    std::string_view raw;
};

using Commands = std::map<std::string_view, std::function<void(Argument)>>;

// The handlers refer to the player and the stream, so both must outlive the map.
Commands MakeCommands(Driver& player, std::ostream& answers) {
    const auto answer = [&answers](const Json& json) { answers << json.Dump() << std::endl; };
    // None throws before the action runs, so "back 2" does nothing but complain.
    const auto bare = [](const engine::Action& action) {
        return [action](Argument argument) {
            argument.None();
            action();
        };
    };
    return {
        {"tap", [&](Argument point) { player.Tap(point.AsPoint()); }},
        {"press", [&](Argument point) { player.Press(point.AsPoint()); }},
        {"move", [&](Argument point) { player.Move(point.AsPoint()); }},
        {"release", bare([&] { player.Release(); })},
        {"type", [&](Argument text) { player.Type(text.raw); }},
        {"back", bare([&] { player.Back(); })},
        {"away", [&](Argument time) { player.Away(time.Seconds()); }},
        {"wait", [&](Argument time) { player.Wait(time.Seconds()); }},
        {"until", [&](Argument target) { player.Until(target.Text()); }},
        {"pick", [&](Argument file) { file.Text() == "cancel" ? player.CancelPick() : player.Pick(file.Text()); }},
        {"permission", [&](Argument word) { player.GrantPermissions(word.Either("grant", "refuse")); }},
        {"ads", [&](Argument word) { player.FillAds(word.Either("fill", "empty")); }},
        {"shot", [&](Argument file) { player.Shot(file.Text()); }},
        {"list", bare([answer] { answer(ListInterface()); })},
        {"store",
         [answer](Argument key) {
             // A key without a value is answered with a default Json and is not a failure.
             const auto value = Driver::Store(key.Text());
             answer(value ? Json(*value) : Json());
         }},
    };
}

}  // namespace

bool RunScript(Driver& player, std::istream& script, std::ostream& answers, std::ostream& complaints) {
    const Commands commands = MakeCommands(player, answers);
    bool allDone = true;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counted before any line is skipped, so that complaints give the line's place in the
        // script.
        ++number;
        // getline leaves the '\r' of a CRLF ending, and kBlanks lacks it, so "back\r" would be an
        // unknown name.
        if (line.ends_with('\r')) line.pop_back();
        const auto [name, rest] = SplitWord(line);
        if (name.empty() || name.starts_with('#')) continue;
        try {
            const auto command = commands.find(name);
            if (command == commands.end()) throw Failure("there is no such command");
            command->second({rest});
        } catch (const std::runtime_error& failure) {
            // Other runtime errors than Failure are reported here as well.
            complaints << Format("line {}: {}: {}\n", number, line, failure.what());
            allDone = false;
        }
    }
    return allDone;
}

}  // namespace drive
