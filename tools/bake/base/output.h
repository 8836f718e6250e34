#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "bake/base/files.h"

namespace bake {

// A folder of baked files, with a ledger of what each was made from. Safe to fill from many threads.
class Output {
public:
    Output(fs::path folder, fs::path ledger);

    // Calls `make` for the bytes only if the file is missing or was made from another `key`.
    void Put(const std::string& path, const std::string& key, const std::function<std::string()>& make);
    void Put(const std::string& path, const std::string& bytes);

    // Removes what earlier bakes made and this one did not.
    void Finish();

    int Written() const { return written; }

private:
    fs::path folder;
    fs::path ledger;
    std::map<std::string, std::string> earlier;
    std::map<std::string, std::string> current;
    std::mutex mutex;
    int written = 0;
};

}  // namespace bake
