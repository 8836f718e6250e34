/*
 * Wraps one run of the game in its command line, folder checks and error reporting. The option
 * callbacks write straight into one Options object while the line is being parsed, and that object
 * then goes to `run`. Anything thrown on the way, by a callback, the checks or the game itself,
 * ends in the catch clauses of Launch, which choose the exit status.
 */
#include "host/launch/launch.h"

#include <sysexits.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <filesystem>
#include <iostream>
#include <regex>

#include "engine/base/format.h"
#include "host/launch/data_lock.h"
#include "host/phone/phone.h"

namespace host {
namespace {
namespace fs = std::filesystem;

constexpr int kShortestSide = 128, kLongestSide = 4096;

// Builds a check in CLI11's sense: an empty answer accepts the value, and any other text is the
// error message. The whole value has to match. The pattern is kept as a bare pointer, so it must
// outlive the validator, as a string literal does.
CLI::Validator Matches(const char* pattern, std::string expected) {
    const auto check = [pattern, expected](const std::string& value) {
        return std::regex_match(value, std::regex(pattern)) ? "" : engine::Format("'{}' is not {}", value, expected);
    };
    return {check, ""};
}

// Expects text that has passed the --screen pattern. The first stoi stops at the "x", so
// "1080x1920" gives 1080 and then 1920, and six digits at most cannot overflow an int.
engine::Vector2Int ParseScreen(const std::string& text) {
    const engine::Vector2Int size(std::stoi(text), std::stoi(text.substr(text.find('x') + 1)));
    if (std::min(size.x, size.y) < kShortestSide || std::max(size.x, size.y) > kLongestSide)
        throw CLI::ValidationError("--screen",
                                   engine::Format("each side must be {} to {}", kShortestSide, kLongestSide));
    return size;
}

void DeclareOptions(CLI::App& app, Options& options) {
    const auto add = [&app](const char* name, const char* valueName, const char* help, const CLI::Validator& check,
                            const std::function<void(const std::string&)>& take) {
        // If an option is given twice, the last one counts. `take` runs inside app.parse, after
        // the check has accepted the value.
        app.add_option_function(name, take, help)->type_name(valueName)->check(check)->take_last();
    };
    const CLI::Validator folder([](const std::string& value) { return value.empty() ? "a folder is needed" : ""; }, "");

    add("--data", "DIR", "Keep the saved game here, and the cache under it", folder, [&](const std::string& value) {
        // Made absolute at once, so a later change of the working folder does not move it. This
        // also sets the cache: "--data /tmp/run" puts it in /tmp/run/cache.
        options.data = fs::absolute(value);
        options.cache = fs::absolute(value) / "cache";
    });
    add("--pictures", "DIR", "Pick photos from this folder and save pictures into it", folder,
        [&](const std::string& value) { options.pictures = fs::absolute(value); });
    add("--screen", "WxH", "The phone's screen in pixels (1242x2208)",
        Matches(R"(\d{1,6}x\d{1,6})", "a size such as 1080x1920"),
        [&](const std::string& value) { options.screen = ParseScreen(value); });
    add("--language", "CODE", "The phone's language, such as en, ko or zh-TW (the desktop's)",
        Matches(R"([A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8}){0,3})", "a language code such as en, ko or zh-TW"),
        [&](const std::string& value) { options.language = value; });
    add("--region", "CC", "The phone's country, such as US, KR or DE (the desktop's)",
        Matches("[A-Za-z]{2}", "a country code such as US, KR or DE"), [&](const std::string& value) {
            options.region = value;
            // The pattern lets through ASCII letters only, so no negative char reaches toupper.
            // "kr" becomes "KR".
            for (char& letter : options.region) letter = static_cast<char>(std::toupper(letter));
        });
    // Nineteen digits are the most that fit whatever they are: 9999999999999999999 is below the
    // 64-bit limit of 18446744073709551615, so stoull cannot overflow.
    add("--seed", "N", "Start the random numbers from here, to repeat a run",
        Matches(R"(\d{1,19})", "a whole number of up to 19 digits"),
        [&](const std::string& value) { options.seed = std::stoull(value); });
}

}  // namespace

int Launch(int argc, char** argv, const std::string& description, Options defaults,
           const std::function<int(const Options&)>& run) {
    const std::string program = fs::path(argv[0]).filename();
    // Declared outside the try block and before the app, because the callbacks hold references to
    // it.
    Options options = std::move(defaults);
    CLI::App app(description, program);
    DeclareOptions(app, options);
    try {
        app.parse(argc, argv);
        // Comes after parsing, so --help works without the assets.
        if (!fs::is_directory(AssetsFolder()))
            throw std::runtime_error("the assets are missing from " + AssetsFolder());
        // Taken once --data has had its say, and held until `run` has returned or thrown.
        const DataLock lock(options.data);
        return run(options);
    } catch (const CLI::Success& help) {
        // CLI11 throws a Success for --help. It derives from ParseError, which in turn derives
        // from std::exception, so the clauses must stay in this order or help would be reported as
        // a mistake.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << program << ": " << error.what() << " (see --help)\n";
        return EX_USAGE;
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

void PrintLogLine(const engine::LogLine& line) {
    // Indexed by the number of the line's type, so the labels must stay in the order of that enum,
    // and a new type needs a label here.
    constexpr std::string_view kLabels[] = {"log", "warning", "assert", "error", "exception"};
    std::cerr << engine::Format("[{}] {}\n{}", kLabels[static_cast<int>(line.type)], line.message, line.stackTrace);
}

}  // namespace host
