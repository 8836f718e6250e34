// Bubble text: what a player types, pastes or composes into the field, and what the canvas stores and reads back.
#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"
#include "text_play.h"

namespace {
using namespace std::string_literals;

void WriteSeeds(const std::string& folder) {
    const std::string end(1, fuzz::text_play::kStepEnd);
    // The s suffix keeps the leading zero byte. The nine values are the indexes of kKeys, so
    // together they press each key once.
    const std::string acute = "\u0301", keys = "\x00\x01\x02\x03\x04\x05\x06\x07\x08"s;
    // Each seed opens with the field's flags: 0 is one line with the limit, 1 several lines with
    // it, 2 one line without it.
    const std::pair<const char*, std::string> seeds[] = {
        {"typed",
         "\x00"s + "\x00Hi 안녕 e\u0301 👨‍👩‍👧‍👦🇯🇵" + end + "\x02" + keys + end + "\x00!"},
        {"flood", "\x00"s + "\x05\x3f" + "e" + acute + acute + acute + end + "\x04\x80\x80" + end + "\x02\x00\x02"},
        {"lines", "\x01"s + "\x00one\ntwo\r\nthree\tfour" + end + "\x02\x04\x04\x05\x06\x07" + end + "\x03" + "x"},
        {"composed", "\x02"s + "\x01하" + end + "\x01한" + end + "\x06" + end + "\x00" + "مرحبا עולם สวัสดี"},
        {"broken", "\x00"s + "\x00\xc3\x28\xe2\x82\x01\xf0\x9f\x98" + end + "\x04\x10\xf0"},
    };
    for (const auto& [name, bytes] : seeds) fuzz::WriteSeed(folder, std::string("seed-") + name, bytes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Must outlive PlayText, which stores the text in its progress store.
    const fuzz::FreshApp app;
    const std::vector<std::string> faults = fuzz::PlayText(fuzz::Bytes(data, size));
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    // The abort makes a fault count as a crash, so that the fuzzer keeps the input; the faults are
    // printed before it.
    if (!faults.empty()) std::abort();
    return 0;
}
